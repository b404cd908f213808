#include "core/editor_hooks.h"
#include "elements/level.h"

namespace zephlin {
namespace {

/// The editor's room with one element in it.
class Bench : public Level {
 public:
  explicit Bench(Kind kind, BuildPage page = BuildPage::elements) {
    game.editor.LEBuild = page;
    enterAs(r_leveleditor, fmt::format("place {} 64 64\n", kind.text()));
  }

  void clickElement(MouseButton button = MouseButton::left) { click({80, 76}, button); }
};

TEST(Editing, AMiddleClickPicksTheCatalogueNumberOnTheElementsOwnPage) {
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
    EXPECT_EQ(bench.game.count(exactly(to)), 1) << from.text() << " with " << tool;
  }
}

TEST(Editing, TheEraserTakesOnlyWhatIsOnThePage) {
  using enum BuildPage;
  for (const auto& [kind, own] : {std::pair{o_redblock, elements},
                                  {o_specialcoin, elements},
                                  {o_torch, elements},
                                  {o_redblockbackground, background},
                                  {o_lava, liquids}}) {
    for (BuildPage page : {elements, background, liquids}) {
      Bench bench(kind, page);
      static_cast<Placeable&>(bench.the(kind)).touchedByEraser(bench.game);
      EXPECT_EQ(bench.game.exists(kind), page != own) << kind.text();
      EXPECT_EQ(bench.game.exists(o_deleteblockanimation), page == own && kind == o_redblock) << kind.text();
    }
  }
}

TEST(Editing, LiveCopiesMadeAtTheOriginVanishSilently) {
  Bench bench(o_ladder);
  bench.game.editor.LEMode = EditorMode::play;
  for (Kind kind : {o_reditem, o_bluespiral, o_speed5, o_specialcoin, o_box, o_torch, o_key, o_redblockbreakable})
    EXPECT_FALSE(bench.game.create(kind).alive()) << kind.text();
  EXPECT_TRUE(bench.game.create(o_redblock).alive());
  EXPECT_THAT(bench.game.audio.voices(), testing::IsEmpty());
}

TEST(Editing, SlopesRaiseTheFormatAndShareOneOrientation) {
  Bench bench(o_redblockbackgroundslope, BuildPage::background);
  EXPECT_EQ(bench.game.editor.leveleditorversion, 2);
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
  EXPECT_EQ(bench.the(o_door).sprite_index, s_lockeddoor);
}

}  // namespace
}  // namespace zephlin
