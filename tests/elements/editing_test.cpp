/*
 * Drives the level editor through simulated pointer input and checks what becomes of a single
 * placed element. Most tests build a fresh Bench for each case, pick a tool or page, click or
 * erase, and then read the editor's state, the instances and the sounds. The selected page matters
 * throughout, because it decides which catalogue numbers apply and what the eraser may take. Some
 * tests go on to the editor's play mode, where live copies and a carried torch follow rules of
 * their own.
 */
#include "support/level.h"

namespace zephlin {
namespace {

/// The editor's room with one element in it.
class Bench : public Level {
 public:
  // The page is chosen before the room is entered, so the element is placed with that page already
  // selected.
  explicit Bench(Kind kind, BuildPage page = BuildPage::elements) {
    game.editor.LEBuild = page;
    enter(r_leveleditor, fmt::format("place {} 64 64\n", kind.text()));
  }

  // The element sits at 64, 64, so this point falls inside its 32-pixel cell.
  void clickElement(MouseButton button = MouseButton::left) { click({80, 76}, button); }
  /// The eraser lasts while the right button is held.
  void erase(Vec2 at = {80, 78}) {
    game.input.pointer = at;
    // The button has to be down before the eraser is there, or the eraser would have nothing to
    // keep it.
    game.input.set(MouseButton::right, true);
    game.ensure(o_deleteblock);
    move(at);
  }
};

TEST(Editing, AMiddleClickPicksTheCatalogueNumberOnTheElementsOwnPage) {
  // Zero is expected where a kind has no number on this page. o_boxbackground, for one, gives 0
  // here but 7 on the background page below, and o_blueblock gives 4 here but 0 there.
  const std::pair<Kind, int> elements[] = {
      {o_blueblock, 4},           {o_spikeright, 12},          {o_weirdspike, 11},         {o_invspiketop, 18},
      {o_portalpurpleclosed, 41}, {o_whitepassblock, 46},      {o_onewayleftblock, 52},    {o_speedlimit15, 69},
      {o_unlockedblock, 71},      {o_invisiblegreenblock, 84}, {o_blueblockbreakable, 90}, {o_greenblockmove, 37},
      {o_redblockbreakable, 0},   {o_onewayupblock, 0},        {o_boxbackground, 0}};
  for (const auto& [kind, number] : elements) {
    Bench bench(kind);
    bench.clickElement(MouseButton::middle);
    EXPECT_EQ(bench.game.editor.LES, number) << kind.text();
  }
  for (const auto& [kind, number] : {std::pair{o_boxbackground, 7},
                                     {o_iceblockbackgroundslope, 13},
                                     {o_spikebackgroundhorizontal, 18},
                                     {o_blueblock, 0}}) {
    Bench bench(kind, BuildPage::background);
    bench.clickElement(MouseButton::middle);
    EXPECT_EQ(bench.game.editor.LES, number) << kind.text();
  }
}

TEST(Editing, AClickWithTheRightToolChangesTheKindWithinItsFamily) {
  struct Case {
    Kind from;
    int tool;
    Kind to;
  };
  // Rows whose two kinds are equal are tools without a counterpart in that family. Tool 10 turns
  // the invisible blue block white, for example, but leaves the red pass block as it was.
  for (const auto& [from, tool, to] : {Case{o_redblock, 8, o_greenblock},
                                       {o_invisibleblueblock, 10, o_invisiblewhiteblock},
                                       {o_whitepassblock, 9, o_bluepassblock},
                                       {o_redpassblock, 10, o_redpassblock},
                                       {o_yellowblockbreakable, 8, o_greenblockbreakable},
                                       {o_yellowblockbreakable, 6, o_yellowblockbreakable},
                                       {o_redblockbreakable, 7, o_redblockbreakable},
                                       {o_box, 59, o_boxwithinfiniteammo},
                                       {o_boxwithammo, 61, o_box}}) {
    Bench bench(from);
    bench.game.editor.LES = tool;
    bench.clickElement();
    // Kinds can count as members of other kinds, so the count is narrowed to this very one.
    EXPECT_EQ(bench.game.count(exactly(to)), 1) << from.text() << " with " << tool;
  }
}

TEST(Editing, TheEraserTakesEveryStoredKindOnItsOwnPageOnly) {
  using enum BuildPage;
  const Kinds& kinds = sharedContent().kinds;
  // The kinds come from the shared content rather than from a list here, so a kind added to one of
  // these groups is tested without touching this loop.
  for (Kind group : {o_leveleditorloadplacement, o_anyitem, o_movingplatforms})
    for (int member : kinds[kinds.indexOf(group)].members) {
      const Kind kind = kinds[member].name;
      // The background group is asked first, then the liquids, and whatever is in neither belongs
      // to the elements page.
      const BuildPage own = kinds.countsAs(kind, o_anybackgroundblock) ? background
                            : kinds.countsAs(kind, o_allliquids)       ? liquids
                                                                       : elements;
      for (BuildPage page : {elements, background, liquids}) {
        Bench bench(kind, page);
        bench.erase();
        // The fog is stored with the level, but only its button takes it away.
        const bool stays = kind == o_fog || (page != own && kind != o_doublejumpitem);
        EXPECT_EQ(bench.game.exists(kind), stays) << kind.text();
      }
    }
}

TEST(Editing, WhatIsErasedLeavesItsOwnTrace) {
  struct Case {
    Kind kind;
    Sound sound;
    Kind trace;
  };
  for (const auto& [kind, sound, trace] : {Case{o_redblock, snd_shooter, o_deleteblockanimation},
                                           {o_box, snd_shooter, {}},
                                           {o_key, snd_key, {}},
                                           {o_specialcoin, snd_coin, o_itemstar},
                                           {o_portalpurpleopen, snd_portal, o_itemstar},
                                           {o_bluespiral, snd_pickup, o_bluepickup},
                                           {o_torch, snd_torch, o_yellowpickup},
                                           {o_player, snd_dead, o_playerdeadLE}}) {
    Bench bench(kind);
    bench.game.settings.itempar = false;
    bench.erase();
    EXPECT_FALSE(bench.game.exists(kind)) << kind.text();
    EXPECT_TRUE(bench.game.audio.playing(sound)) << kind.text();
    // One instance is allowed for because erase itself creates o_deleteblock, so anything beyond
    // that has to be the trace.
    EXPECT_EQ(bench.game.instanceCount() > 1, bool(trace)) << kind.text();
    EXPECT_TRUE(!trace || bench.game.exists(trace)) << kind.text();
    // Erasing o_player plays the death sound but must not be counted as a death.
    EXPECT_EQ(bench.game.run.deaths, 0);
  }
}

TEST(Editing, TheEraserFindsAOneWayBlockThatThePlayerHasSwitchedOff) {
  Bench bench(o_onewayupblock);
  bench.game.create(o_player, 200, 200);
  bench.wait();
  // This makes sure the block really is switched off, as otherwise the erasure below would prove
  // nothing about finding such blocks.
  ASSERT_FALSE(bench.the(o_onewayupblock).collidable);
  bench.erase();
  EXPECT_FALSE(bench.game.exists(o_onewayupblock));
}

TEST(Editing, ATorchTakenInThePlayTestIsCarriedUntilWater) {
  Level level;
  level.enter(r_leveleditor, "place o_water 192 0 size 64 64\ngrid\n........\nP!......\nWWWWWWWW\n");
  // The torch lies one cell to the right and the water starts at x 192, so 20 frames reach the
  // first but not yet the second.
  level.tap(vk_right, 20);
  EXPECT_EQ(level.the(o_torchLEfollow).position(), level.player().position() + (Vec2{13, 4}));
  EXPECT_EQ(level.player().torchcount, 1);
  level.tap(vk_right, 30);
  level.wait(45);
  EXPECT_EQ(level.player().torchcount, 0);
  EXPECT_FALSE(level.game.exists(o_torchLEfollow));
}

TEST(Editing, LiveCopiesMadeAtTheOriginVanishSilently) {
  Bench bench(o_ladder);
  bench.game.editor.LEMode = EditorMode::play;
  for (Kind kind : {o_reditem, o_bluespiral, o_speed5, o_specialcoin, o_box, o_torch, o_key, o_redblockbreakable})
    EXPECT_FALSE(bench.game.create(kind).alive()) << kind.text();
  // The plain block is the counterexample: it survives at the same place, so creation as such is
  // not what fails.
  EXPECT_TRUE(bench.game.create(o_redblock).alive());
  EXPECT_THAT(bench.game.audio.voices(), testing::IsEmpty());
}

TEST(Editing, SlopesRaiseTheFormatAndShareOneOrientation) {
  Bench bench(o_redblockbackgroundslope, BuildPage::background);
  EXPECT_EQ(bench.game.editor.leveleditorversion, 2);
  // Five clicks run through the four orientations and wrap round after 3. They end at 1, which the
  // slope of another colour created below must then take over.
  for (int orientation : {1, 2, 3, 0, 1}) {
    bench.clickElement();
    EXPECT_EQ(bench.the(o_redblockbackgroundslope).image_index, orientation);
  }
  EXPECT_EQ(bench.game.create(o_blueblockbackgroundslope).image_index, 1);
}

TEST(Editing, TheDoorOnlyLooksShut) {
  Bench bench(o_door);
  bench.game.create(o_key, 200, 200);
  bench.wait();
  // Even with a key in the room the instance is still an o_door that merely shows the locked
  // sprite, whereas in play an o_lockeddoor stands there until the last key is taken.
  EXPECT_EQ(bench.the(o_door).sprite_index, s_lockeddoor);
}

}  // namespace
}  // namespace zephlin
