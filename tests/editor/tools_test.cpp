/*
 * Drives the level editor through simulated mouse, wheel and key input, then checks the game
 * state, the live instances and the text or shapes drawn. Most work goes through EditorRun, whose
 * helpers choose a page or entry, place it on a cell and switch between building and playing;
 * where the editor's own start or workshop play matters, a plain Level is used instead. Tests
 * build fresh runs, so selection, armed tools and scenery do not leak from one to the next. Input
 * acts within the game's frames, so a wait stands before a check whose effect comes a frame or
 * more later.
 */
#include <gmock/gmock.h>

#include "editor_run.h"

namespace zephlin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The expected numbers fit (digit - 1) * last / 9 rounded down, with 0 counting as the tenth
// digit. The last index here is 93, so 4 gives 3 * 93 / 9 = 31 and 9 gives 8 * 93 / 9 = 82.67, cut
// to 82.
TEST(EditorSelector, TheWheelAndArrowsStopAtTheEndsAndTheDigitsJumpByTenths) {
  EditorRun run;
  run.wheel(-1);
  EXPECT_EQ(run.game.editor.LES, 0);
  const std::pair<int, int> elements[] = {{'1', 0}, {'2', 10}, {'4', 31}, {'9', 82}, {'0', 93}};
  for (const auto& [key, number] : elements) {
    run.tap(key);
    EXPECT_EQ(run.game.editor.LES, number) << char(key);
  }
  run.wheel(1);
  EXPECT_EQ(run.game.editor.LES, 93);
  // The background page ends at index 18, so 5 lands on 4 * 18 / 9 = 8. The text on screen counts
  // from one, which makes index 18 read 19 / 19.
  run.choosePage(BuildPage::background);
  run.tap(vk_numpad0 + 5);
  EXPECT_EQ(run.game.editor.LES, 8);
  run.tap('0');
  EXPECT_TRUE(run.shows("19 / 19"));
  run.switchMode();
  run.tap('3');
  EXPECT_EQ(run.game.editor.LES, 4) << "page 2 follows the digits in Play Mode too";
  run.switchMode();
  // With two entries, a second step right must stay at index 1. By the rule of the other pages 5
  // would give 4 * 1 / 9 = 0, so staying at 1 shows that the digits leave this page alone.
  run.choosePage(BuildPage::liquids);
  run.tap(vk_right);
  run.tap(vk_right);
  EXPECT_EQ(run.game.editor.LES, 1);
  run.tap('5');
  EXPECT_EQ(run.game.editor.LES, 1);
  EXPECT_TRUE(run.shows("2 / 2"));
  EXPECT_TRUE(run.shows("Lava"));
}

TEST(EditorSelector, TheOldLookOfGravityAndSpeedShowsInIconsAndNewMarkers) {
  EditorRun run;
  run.game.settings.oldGSsettings = true;
  for (const auto& [number, icon] :
       {std::pair{21, s_gravity01_o}, {28, s_speed15_o}, {62, s_gravitylimit01_o}, {29, s_redspiral}}) {
    run.choose(BuildPage::elements, number);
    EXPECT_EQ(run.the(o_leveleditorselect).sprite_index, icon) << number;
  }
  run.place(25, EditorRun::cell(3, 3));
  EXPECT_EQ(run.the(o_speed5LE).sprite_index, s_speed5_o);
  // The marker was made while the old look was on. The frame after the change gives it the chance
  // to switch pictures; without that wait the second check would prove nothing.
  run.game.settings.oldGSsettings = false;
  run.wait();
  EXPECT_EQ(run.the(o_speed5LE).sprite_index, s_speed5_o) << "a marker keeps the look it was made with";
}

TEST(EditorSelector, TheItemMenuHoldsThePagesEntriesAndEscClosesItAlone) {
  EditorRun run;
  // The elements page needs 94 cells because its indices run from 0 to 93.
  for (const auto& [page, cells] :
       {std::pair{BuildPage::elements, 94}, {BuildPage::background, 19}, {BuildPage::liquids, 2}}) {
    run.choosePage(page);
    run.tap('I');
    run.wait();
    EXPECT_EQ(run.game.count(o_itemmenuselectLE), cells);
    run.tap(vk_escape);
    EXPECT_FALSE(run.game.exists(o_itemmenuLE));
    EXPECT_FALSE(run.game.exists(o_leveleditorleaveask));
  }
  run.hold(vk_enter);
  run.tap('I');
  EXPECT_FALSE(run.game.exists(o_itemmenuLE));
}

TEST(EditorLiquids, TwoCornersInEitherOrderMakeOneLiquidOfTheChosenKind) {
  for (bool backwards : {false, true}) {
    EditorRun run;
    run.choosePage(BuildPage::liquids);
    // The corners lie off the 32 pixel grid, so equal bounds in both orders show that the
    // rectangle is sorted and also kept to the pixel.
    const Vec2 a{100, 300}, b{420, 532};
    run.put(backwards ? b : a);
    // The kind is read at the second corner: changing the selection after the first still gives
    // lava.
    run.tap(vk_right);
    run.put(backwards ? a : b);
    ASSERT_EQ(run.placed(o_lava), 1) << "lava chosen between the corners";
    EXPECT_EQ(run.game.bounds(run.the(o_lava)), (Rect{100, 300, 420, 532}));
    EXPECT_EQ(run.game.editor.leveleditorversion, 2);
    run.put({600, 300});
    run.put({700, 400});
    EXPECT_EQ(run.game.count(o_allliquids), 1) << "one liquid to each arming";
  }
}

TEST(EditorLiquids, ACornerIsRefusedOnTheToolbarInsideALiquidOrInLineWithTheFirst) {
  EditorRun run;
  run.choosePage(BuildPage::liquids);
  run.put({100, 300});
  run.put({300, 400});
  // Finishing the first liquid disarmed the tool, so the page is chosen again. Of the next points,
  // (640, 40) is on the toolbar and (200, 350) inside that liquid; had either been taken as a
  // corner, x1liquid would not be 500 below.
  run.choosePage(BuildPage::liquids);
  for (Vec2 refused : {Vec2{640, 40}, {200, 350}}) run.put(refused);
  run.put({500, 200});
  // The outline tells a corner that it would take from one that it refuses: shaded from blue to purple over a
  // rectangle of grey and white corners, or all red.
  const auto shades = [&](Vec2 pointer) {
    // A frame has to be drawn at the new pointer position before the picture is searched. Paints
    // of all polygons are gathered, so the checks ask which colours are present or absent, not for
    // an exact list.
    run.move(pointer);
    run.wait();
    std::vector<Color> seen;
    for (const draw::Polygon& shape : run.picture.all<draw::Polygon>())
      for (const draw::Paint& paint : shape.paints) seen.push_back(paint.color);
    return seen;
  };
  EXPECT_THAT(shades({700, 300}), IsSupersetOf({c_blue, c_purple, c_gray, c_white}));
  EXPECT_THAT(shades({700, 200}), AllOf(Contains(c_red), Not(Contains(c_blue)), Not(Contains(c_gray))));
  // Against the first corner (500, 200), the point (500, 500) shares its x and (700, 200) its y,
  // so neither encloses an area; (250, 380) lies in the first liquid. A refusal keeps the first
  // corner, which is why (700, 280) can still complete the rectangle.
  for (Vec2 refused : {Vec2{500, 500}, {700, 200}, {250, 380}}) run.put(refused);
  EXPECT_EQ(run.game.count(o_allliquids), 1);
  EXPECT_EQ(run.game.editor.x1liquid, 500);
  run.put({700, 280});
  EXPECT_EQ(run.game.count(o_allliquids), 2);
}

TEST(EditorLiquids, TheToolDisarmsOnTheEraserAnotherPageOrTheModeSwitch) {
  const std::function<void(EditorRun&)> disarms[] = {
      [](EditorRun& run) {
        run.erase({600, 600});
      },
      [](EditorRun& run) { run.choosePage(BuildPage::elements); },
      [](EditorRun& run) { run.switchMode(); },
  };
  for (const auto& disarm : disarms) {
    EditorRun run;
    run.choosePage(BuildPage::liquids);
    run.put({100, 300});
    // One corner is set at this point, so the outline of a half-made liquid is what has to vanish.
    disarm(run);
    EXPECT_FALSE(run.game.exists(o_waterleveleditorline));
  }
}

TEST(EditorTutorial, SixSlidesAreClickedThroughAndHelpBringsThemBack) {
  EditorRun run(true);
  const Vec2 slide{512, 384};
  // image_index is the slide, 0 to 5. The sixth click removes the tutorial instead of wrapping
  // round to slide 0.
  for (int shown = 0; shown < 6; ++shown) {
    EXPECT_EQ(run.the(o_LETutorial).image_index, shown);
    run.click(slide);
  }
  EXPECT_FALSE(run.game.exists(o_LETutorial));
  run.click({393, 31});
  EXPECT_EQ(run.the(o_LETutorial).image_index, 0);
  EXPECT_EQ(run.the(o_LETutorial).image_xscale, 2);
  // Pressing help while the tutorial stands must not stack a second one on it.
  run.click({393, 31});
  EXPECT_EQ(run.game.count(o_LETutorial), 1);
  run.tap('R');
  EXPECT_FALSE(run.game.exists(o_LETutorial));

  // The setting must be off before the editor is entered, so this part walks in from the game mode
  // room.
  Level off;
  off.game.settings.leveleditortutorialsettings = false;
  off.game.enterRoom(r_gamemode);
  off.wait();
  off.click(o_leveleditor);
  EXPECT_FALSE(off.game.exists(o_LETutorial));
}

TEST(EditorScenery, ThreePressesCycleBackToNoneAndFogComesAndGoes) {
  EditorRun run;
  run.click({287, 31});
  EXPECT_EQ(run.placed(o_fog), 1);
  run.click({287, 31});
  EXPECT_EQ(run.placed(o_fog), 0);
  // Turns the toolbar to its other page; the 30 frames let the buttons come to rest before one is
  // clicked by position.
  run.click({146, 35});
  run.wait(30);
  const Vec2 scenery{181, 31};
  run.click(scenery);
  EXPECT_EQ(run.game.editor.LEBackground, Scenery::lightBeams);
  EXPECT_TRUE(run.game.exists(o_lightbeamspawner));
  run.click(scenery);
  EXPECT_TRUE(run.game.exists(o_towerbackground));
  EXPECT_FALSE(run.game.exists(o_lightbeamspawner));
  run.click(scenery);
  EXPECT_EQ(run.game.editor.LEBackground, Scenery::none);
  EXPECT_FALSE(run.game.exists(o_allbackgrounds));
}

TEST(EditorScenery, TheStarDialogTurnsWrapsRoundsAndHoldsTheOtherTools) {
  EditorRun run;
  run.click({146, 35});
  run.wait(30);
  const Vec2 stars{234, 31};
  run.click(stars);
  ASSERT_TRUE(run.game.exists(o_customstarchangingLE));
  run.click(stars);
  EXPECT_EQ(run.game.count(o_customstarchangingLE), 1) << "opened once";
  // With the dialog open, an attempt to place must leave neither a block nor an item menu behind.
  run.place(1, EditorRun::cell(5, 5));
  EXPECT_EQ(run.placed(o_redblock), 0);
  EXPECT_FALSE(run.game.exists(o_itemmenuLE));
  run.tap(vk_left);
  EXPECT_GT(run.game.editor.LEStarRotation, 358);
  // From 44.2, a one-frame step and the closing end on exactly 45, so the angle is made whole on
  // the way. Rounding 44.2 alone would give 44, so the step has to count too.
  run.game.editor.LEStarRotation = 44.2;
  run.tap(vk_right, 1);
  EXPECT_EQ(run.game.editor.LES, 0) << "the arrows belong to the dialog";
  run.tap(vk_escape);
  EXPECT_FALSE(run.game.exists(o_customstarchangingLE));
  EXPECT_FALSE(run.game.exists(o_leveleditorleaveask)) << "Esc closed the dialog only";
  EXPECT_EQ(run.game.editor.LEStarRotation, 45);
}

TEST(EditorMarkers, WhatMovesStartsAfreshWithEachLifeAndTheTroopOncePerLife) {
  EditorRun run;
  run.layFloor(5);
  run.place(38, EditorRun::cell(20, 15));
  run.place(48, EditorRun::cell(25, 20));
  ASSERT_TRUE(run.startPlaying());
  run.wait();
  ASSERT_EQ(run.placed(o_blueblockmove), 1);
  ASSERT_EQ(run.placed(o_enemyplayer), 1);
  run.wait(30);
  // Proves that the platform has left its marker before the death; otherwise finding it there
  // afterwards would show nothing.
  const double drifted = run.the(o_blueblockmove).x;
  EXPECT_LT(drifted, EditorRun::corner(20, 15).x);
  run.tap('R');
  EXPECT_TRUE(run.waitUntil([&] { return !run.alive(); }, 5));
  run.wait();
  EXPECT_EQ(run.placed(o_blueblockmove), 0);
  ASSERT_TRUE(run.waitUntil([&] { return run.alive(); }, 120));
  run.wait();
  EXPECT_NEAR(run.the(o_blueblockmove).x, EditorRun::corner(20, 15).x, 2) << "back at its marker, not at " << drifted;
  EXPECT_EQ(run.placed(o_enemyplayer), 1);
  run.wait(60);
  EXPECT_EQ(run.placed(o_enemyplayer), 1) << "one troop to a life";
}

TEST(EditorMarkers, WhatIsUsedUpReturnsOnlyWhileThePlayerIsDead) {
  EditorRun run;
  run.layFloor(5);
  run.place(34, EditorRun::cell(4, 20));
  ASSERT_TRUE(run.startPlaying());
  run.hold(vk_right);
  EXPECT_TRUE(run.waitUntil([&] { return !run.game.exists(o_specialcoin); }, 120));
  run.release(vk_right);
  run.wait(30);
  EXPECT_FALSE(run.game.exists(o_specialcoin)) << "gone for the rest of the life";
  run.tap('R');
  EXPECT_TRUE(run.waitUntil([&] { return run.game.exists(o_specialcoin); }, 10));
  EXPECT_EQ(run.game.stats.totalcoins, 0) << "the editor's play-test counts no statistics";
}

TEST(EditorMarkers, InWorkshopPlayEachBecomesItsElementAFrameLater) {
  Level run;
  run.game.mode.workshop = true;
  run.enter(r_customlevelworkshop,
            "place o_keyLE 64 96\nplace o_redblockmoveLE 128 96\nplace o_enemyplayerLE 192 96\n");
  // Right after entering, the three markers stand and no key exists. Two frames later the roles
  // are reversed, with the key at its marker's own (64, 96).
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), 3);
  EXPECT_FALSE(run.game.exists(o_key));
  run.wait(2);
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), 0);
  for (Kind live : {o_key, o_redblockmove, o_enemyplayer}) EXPECT_TRUE(run.game.exists(live)) << live;
  EXPECT_EQ(run.the(o_key).position(), (Vec2{64, 96}));
}

TEST(EditorMarkers, EveryEntryStandsAndPlaysWithoutAPlayer) {
  EditorRun run;
  // The markers are created directly, with an empty row between the filled ones: 1 goes to column
  // 1 of row 0, 33 to column 1 of row 2 and 93 to column 29 of row 4.
  for (int number = 1; number <= 93; ++number) {
    const CatalogueEntry& entry = *catalogueEntry(BuildPage::elements, number);
    run.game.create(entry.kind, EditorRun::corner(number % 32, 2 * (number / 32)));
  }
  run.tap('K');
  run.wait(30);
  run.switchMode();
  // Longer than the 120 frames allowed for a respawn elsewhere, so a player who was going to
  // appear would have done so.
  run.wait(200);
  EXPECT_FALSE(run.alive());
  EXPECT_TRUE(run.game.exists(o_reditem)) << "what is used up stands in a level without a start";
  EXPECT_FALSE(run.game.exists(o_redblockmove)) << "what moves waits for a player who never comes";
  run.switchMode();
  run.wait(30);
  EXPECT_FALSE(run.game.exists(o_reditem));
}

TEST(EditorScenery, TheFogFollowsThePointerAndIsStoredWithTheLevel) {
  EditorRun run;
  run.click({287, 31});
  run.move({500, 400});
  EXPECT_EQ(run.the(o_fog).position(), (Vec2{500, 400}));
  // The fog itself is a member of the placement group, so it is the one counted.
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), 1);
}

}  // namespace
}  // namespace zephlin
