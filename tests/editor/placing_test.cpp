/*
 * Drives the level editor through simulated mouse and keyboard input and checks what ends up in
 * the level. A test picks a catalogue page and entry, puts or drags it over cells, and then counts
 * instances by kind or reads the editor's fields. A fresh harness in each test holds the running
 * game, so nothing carries over between tests, but inside a test later steps build on what earlier
 * ones left. The edit rules covered are taken cells, unique elements, repainting, turning and
 * erasing by page, together with the verified flag that edits clear and a played-through level
 * sets.
 */
#include "editor_run.h"

namespace zephlin {
namespace {

/// The live element that each marker brings into the play-test, where the player's first life can find it.
struct LiveOf {
  Kind marker;
  Kind live;
};

TEST(EditorPlacing, ALevelOfEveryEntryOnEachPagePlaysInPlaceAndIsVerified) {
  EditorRun run;
  // Lays the entries out 32 to a row on rows 1, 3 and 5, with a free row between them. Entry 93,
  // for example, lands in column 29 of row 5, since 93 % 32 is 29 and 1 + 2 * (93 / 32) is 5.
  const auto spot = [](int number) { return EditorRun::cell(number % 32, 1 + 2 * (number / 32)); };
  for (int number = 0; number <= 93; ++number) {
    run.choose(BuildPage::elements, number);
    run.put(spot(number));
  }
  // Counting waits until the whole page is down, so an entry that pushed out or replaced an
  // earlier one would show up here.
  for (int number = 0; number <= 93; ++number) {
    const CatalogueEntry& entry = *catalogueEntry(BuildPage::elements, number);
    EXPECT_EQ(run.placed(entry.kind), 1) << number << " " << entry.kind;
  }
  EXPECT_EQ(run.placed(o_blockcheck2), 4);
  for (int number = 0; number <= 18; ++number) {
    run.choose(BuildPage::background, number);
    run.put(EditorRun::cell(number, 8));
  }
  for (int number = 0; number <= 18; ++number)
    EXPECT_EQ(run.placed(catalogueEntry(BuildPage::background, number)->kind), 1) << number;
  run.choosePage(BuildPage::liquids);
  // One body of liquid takes two presses, one for each corner. The helper line must be gone once
  // the second press has made the water.
  run.put(EditorRun::cell(2, 12));
  run.put(EditorRun::cell(6, 14));
  EXPECT_EQ(run.placed(o_water), 1);
  EXPECT_FALSE(run.game.exists(o_waterleveleditorline));

  run.switchMode();
  run.wait();
  // In play the marker stays in the level but turns fully transparent, while exactly one live
  // element appears for it.
  for (const auto& [marker, live] : {LiveOf{o_reditemLE, o_reditem},
                                     {o_gunLE, o_gun},
                                     {o_torchLE, o_torch},
                                     {o_redblockbreakableLE, o_redblockbreakable},
                                     {o_specialcoinLE, o_specialcoin}}) {
    EXPECT_EQ(run.placed(live), 1) << live;
    EXPECT_EQ(run.the(marker).image_alpha, 0) << marker;
  }
  // The moving elements are counted only after the player is alive and time has gone on, so they
  // must still be there once play is under way.
  ASSERT_TRUE(run.waitUntil([&] { return run.alive(); }, 10));
  run.wait();
  for (Kind moving : {o_redblockmove, o_spikemovingleftright, o_Hspikemovingup})
    EXPECT_EQ(run.placed(moving), 1) << moving;

  // Going back to build mode must take away what the play-test brought in, or the next play-test
  // would add to the leftovers.
  run.switchMode();
  run.wait();
  for (Kind live : {o_reditem, o_gun, o_redblockmove, o_enemyplayer, o_torch, o_key})
    EXPECT_EQ(run.placed(live), 0) << live;

  // A white floor under all of it, and a door to walk to.
  run.layFloor(5, 1);
  run.move(EditorRun::cell(14, 20));
  run.tap('E');
  ASSERT_TRUE(run.startPlaying());
  // Verification is earned here by walking right to the door, not by setting the flag. The erase
  // that follows shows that a single edit takes it away again.
  run.hold(vk_right);
  EXPECT_TRUE(run.waitUntil([&] { return run.game.editor.LEVerified; }, 600));
  run.release(vk_right);
  run.erase(EditorRun::cell(20, 20));
  EXPECT_FALSE(run.game.editor.LEVerified);
}

TEST(EditorPlacing, HoldingTheButtonFillsEachCellOnceAndMovesWhatIsUnique) {
  EditorRun run;
  run.choose(BuildPage::elements, 4);
  // Both ends of a drag count, so columns 2 to 9 give 8 blocks.
  run.drag(EditorRun::cell(2, 5), EditorRun::cell(9, 5));
  EXPECT_EQ(run.placed(o_blueblock), 8);
  run.drag(EditorRun::cell(2, 5), EditorRun::cell(9, 5));
  EXPECT_EQ(run.placed(o_blueblock), 8) << "taken cells refuse";
  // These three entries may exist once in a level, so the drag carries the one instance along and
  // leaves it in the last cell, column 9.
  for (int entry : {0, 40, 41}) {
    run.choose(BuildPage::elements, entry);
    run.drag(EditorRun::cell(2, 10), EditorRun::cell(9, 10));
    const Kind kind = catalogueEntry(BuildPage::elements, entry)->kind;
    ASSERT_EQ(run.placed(kind), 1) << kind;
    EXPECT_EQ(run.the(kind).position(), EditorRun::corner(9, 10)) << kind;
    // Clears the cell in which the next entry's drag has to end.
    run.erase(EditorRun::cell(9, 10));
  }
}

TEST(EditorPlacing, NothingGoesUnderTheToolbarOrOutsideTheRoom) {
  EditorRun run;
  run.place(1, {300, 40});
  run.put({300, 80});
  EXPECT_EQ(run.placed(o_redblock), 1);
  EXPECT_FALSE(run.game.inRect(o_anyblock, {288, 0, 320, 64}));
  // The door's corner lies one cell above the cell under the cursor. At y 79 that cell starts at
  // 64, which would put the door at 32, inside the toolbar. At y 112 it starts at 96, and the door
  // fits at 64.
  run.move({300, 79});
  run.tap('E');
  EXPECT_FALSE(run.game.exists(o_door)) << "the door would reach into the toolbar";
  run.move({300, 112});
  run.tap('E');
  EXPECT_EQ(run.the(o_door).position(), (Vec2{288, 64}));
  run.move({300, 50});
  run.tap('K');
  EXPECT_EQ(run.placed(o_keyLE), 0);
  run.move({300, 70});
  run.tap('K');
  // Set by hand, because the second key on the same cell leaves the count at 1 and only the
  // cleared flag shows that the press was handled.
  run.game.editor.LEVerified = true;
  run.tap('K');
  EXPECT_EQ(run.placed(o_keyLE), 1);
  EXPECT_FALSE(run.game.editor.LEVerified) << "a key on a key still counts as an edit";
}

TEST(EditorPlacing, APickupColourRepaintsAlongTheDragWithoutClearingTheVerification) {
  EditorRun run;
  run.choose(BuildPage::elements, 1);
  run.drag(EditorRun::cell(2, 5), EditorRun::cell(5, 5));
  run.place(42, EditorRun::cell(6, 5));
  run.place(0, EditorRun::cell(7, 5));
  run.game.editor.LEVerified = true;
  run.choose(BuildPage::elements, 8);
  // The cell is taken, yet the preview must say that placing is possible, because this entry
  // repaints what it finds.
  run.move(EditorRun::cell(3, 5));
  EXPECT_EQ(run.the(o_animatedLEicon).sprite_index, s_canplace);
  // The drag crosses four blocks, the pass block in column 6 and entry 0 in column 7. It repaints
  // the first five and sets the default colour, but leaves no pickup behind and keeps the
  // verification.
  run.drag(EditorRun::cell(2, 5), EditorRun::cell(7, 5));
  EXPECT_EQ(run.placed(o_greenblock), 4);
  EXPECT_EQ(run.placed(o_greenpassblock), 1);
  EXPECT_EQ(run.game.editor.defaultcolorLE, ColorCode::green);
  EXPECT_EQ(run.placed(o_greenitemLE), 0);
  EXPECT_TRUE(run.game.editor.LEVerified);
  run.choose(BuildPage::elements, 10);
  run.drag(EditorRun::cell(6, 5), EditorRun::cell(7, 5));
  EXPECT_EQ(run.placed(o_greenpassblock), 1) << "white paints no pass block";
  EXPECT_EQ(run.game.editor.defaultcolorLE, ColorCode::white);
}

TEST(EditorPlacing, ASlopeTurnsThroughItsFourDirections) {
  EditorRun run;
  run.choose(BuildPage::background, 9);
  run.put(EditorRun::cell(4, 4));
  EXPECT_EQ(run.game.editor.leveleditorversion, 2);
  // A put on an existing slope turns it instead of being refused. The first put gave direction 0,
  // so four more go through 1, 2, 3 and back to 0.
  for (int direction : {1, 2, 3, 0}) {
    run.put(EditorRun::cell(4, 4));
    EXPECT_EQ(run.the(o_yellowblockbackgroundslope).image_index, direction);
    EXPECT_EQ(run.game.editor.LEBlockBackgroundRotation, direction);
  }
  // One more turn brings the remembered direction to 1, which the slope placed next must start
  // with.
  run.put(EditorRun::cell(4, 4));
  run.put(EditorRun::cell(5, 4));
  EXPECT_EQ(run.game.all(o_yellowblockbackgroundslope).back()->image_index, 1) << "new slopes follow";
}

TEST(EditorPlacing, TheEraserTakesOnlyItsOwnPageAlongTheDrag) {
  EditorRun run;
  run.choose(BuildPage::elements, 11);
  run.drag(EditorRun::cell(1, 6), EditorRun::cell(6, 6));
  run.place(50, EditorRun::cell(8, 6));
  run.choose(BuildPage::background, 0);
  // Backgrounds may share a cell with spikes, so columns 1 to 7 fill, but the one-way block in
  // column 8 refuses its cell.
  run.drag(EditorRun::cell(1, 6), EditorRun::cell(8, 6));
  EXPECT_EQ(run.placed(o_redblockbackground), 7) << "not behind the one-way block";
  run.choosePage(BuildPage::liquids);
  run.put(EditorRun::corner(1, 10) + Vec2{1, 1});
  run.put(EditorRun::corner(9, 12));

  run.drag(EditorRun::cell(0, 6), EditorRun::cell(9, 6), MouseButton::right);
  EXPECT_EQ(run.placed(o_spike), 6) << "page 3 leaves the elements";
  EXPECT_EQ(run.placed(o_redblockbackground), 7);
  // The water spans rows 10 and 11, so a drag along row 11 crosses it without touching either
  // corner that was pressed.
  run.drag(EditorRun::cell(0, 11), EditorRun::cell(9, 11), MouseButton::right);
  EXPECT_EQ(run.placed(o_water), 0);

  run.choosePage(BuildPage::background);
  // Columns 1 to 4 lose their background, which leaves 3 of the 7, while the spikes in the same
  // cells stay.
  run.drag(EditorRun::cell(0, 6), EditorRun::cell(4, 6), MouseButton::right);
  EXPECT_EQ(run.placed(o_redblockbackground), 3);
  EXPECT_EQ(run.placed(o_spike), 6);
  run.choosePage(BuildPage::elements);
  run.drag(EditorRun::cell(0, 6), EditorRun::cell(9, 6), MouseButton::right);
  EXPECT_EQ(run.placed(o_spike), 0);
  EXPECT_EQ(run.placed(o_onewayrightblock) + run.placed(o_blockcheck2), 0);
  EXPECT_EQ(run.placed(o_redblockbackground), 3);
  EXPECT_TRUE(run.game.exists(o_placeblock));
  EXPECT_FALSE(run.game.exists(o_deleteblock));
}

TEST(EditorPlacing, AOneWayBlocksCellStaysTakenAndItsMarkerPicksTheBlock) {
  EditorRun run;
  run.place(51, EditorRun::cell(3, 3));
  run.place(1, EditorRun::cell(3, 3));
  EXPECT_EQ(run.placed(o_redblock), 0);
  run.click(EditorRun::cell(3, 3), MouseButton::middle);
  EXPECT_EQ(run.game.editor.LES, 51);
}

TEST(EditorPlacing, BoxMarkersTakeTheirContentsFromTheChosenEntry) {
  EditorRun run;
  run.place(61, EditorRun::cell(3, 3));
  // Each put changes the one box in the cell rather than adding another. Entry 56 comes after 59
  // and leaves the infinite ammo as it was, and 61 turns the box back into the plain one.
  for (const auto& [entry, kind] :
       {std::pair{58, o_boxwithammoLE}, {59, o_boxwithinfiniteammoLE}, {56, o_boxwithinfiniteammoLE}, {61, o_boxLE}}) {
    run.choose(BuildPage::elements, entry);
    run.put(EditorRun::cell(3, 3));
    EXPECT_EQ(run.placed(kind), 1) << entry;
    EXPECT_EQ(run.game.count(o_leveleditorloadplacement), 1);
  }
  run.place(58, EditorRun::cell(3, 3));
  // Picking from a filled box selects the box entry, 61, and not the entry that gave the contents.
  run.click(EditorRun::cell(3, 3), MouseButton::middle);
  EXPECT_EQ(run.game.editor.LES, 61);
}

TEST(EditorPlacing, APressThatClosesTheTutorialOrAMenuPlacesNothing) {
  EditorRun run(true);
  run.choosePage(BuildPage::elements);
  // Six clicks go through the slides and close the tutorial. The last one must not reach the cell
  // underneath, although an element page is chosen.
  for (int slide = 0; slide < 6; ++slide) run.click(EditorRun::cell(10, 8));
  EXPECT_FALSE(run.game.exists(o_LETutorial));
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), 0);
  run.tap('I');
  run.click(EditorRun::cell(4, 5));
  EXPECT_EQ(run.game.editor.LES, 0) << "a click beside the cells";
  // The point (176, 196) lies on the cell of entry 1. The click selects that entry and closes the
  // menu without placing the entry behind it.
  run.click({96 + 64 * 1 + 16, 180 + 16});
  EXPECT_EQ(run.game.editor.LES, 1);
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), 0);
}

}  // namespace
}  // namespace zephlin
