/*
 * Tests the level editor as a player meets it: its entry, the switch between build and play mode,
 * the toolbar, the quit prompt and the counters. EditorRun steers the mouse and keys, and results
 * are read from game.editor, from the objects in the room and from the texts drawn. Some play
 * tests run on a small level of floor, start, key and door. LEVerified is the state to watch:
 * reaching the door sets it and an edit clears it.
 */
#include "editor_run.h"

namespace zephlin {
namespace {

/// A floor of red blocks with the start on its left and the door, opened by one key, on its right.
void buildKeyLevel(EditorRun& run) {
  run.layFloor(1);
  // The letter keys put their element at the pointer, so the move has to come before the tap. The
  // key at column 7 lies between the start at column 2 and the door at column 12.
  run.move(EditorRun::cell(12, 20));
  run.tap('E');
  run.move(EditorRun::cell(7, 20));
  run.tap('K');
}

TEST(EditorEntry, TheButtonStartsAFreshUnnamedLevelOfOneScreen) {
  // A plain Level is used because EditorRun would enter the editor in its constructor, before the
  // leftovers of an earlier session could be set.
  Level before;
  before.game.editor.levelname = "Old";
  before.game.editor.LEMode = EditorMode::play;
  before.game.editor.LEVerified = true;
  before.game.editor.LELevelWidthBlocks = 80;
  before.game.editor.LEbuttonpage = 2;
  before.game.editor.LEBuild = BuildPage::liquids;
  before.game.editor.defaultcolorLE = ColorCode::blue;
  // The room itself is enlarged as well; entry must bring it back to 32 blocks of 32 pixels, 1024
  // wide.
  RoomLayout larger = before.game.layoutOf(r_leveleditor);
  larger.size = {2560, 1024};
  before.game.defineRoom(std::move(larger));
  before.game.enterRoom(r_gamemode);
  before.wait();
  before.click(o_leveleditor);
  const EditorState& editor = before.game.editor;
  EXPECT_EQ(before.game.room(), r_leveleditor);
  EXPECT_EQ(editor.levelname, "");
  EXPECT_EQ(editor.LEMode, EditorMode::build);
  EXPECT_FALSE(editor.LEVerified);
  EXPECT_EQ(editor.LELevelWidthBlocks, 32);
  EXPECT_EQ(before.game.roomSize(), (Vec2{1024, 768}));
  EXPECT_EQ(editor.LEbuttonpage, 1);
  EXPECT_EQ(editor.LEBuild, BuildPage::elements);
  EXPECT_EQ(editor.defaultcolorLE, ColorCode::red);
  EXPECT_EQ(before.tracks(), std::vector{m_leveleditor});
  EXPECT_EQ(before.game.presence().status().details, "Making a Level");
  EXPECT_TRUE(before.game.exists(o_LETutorial));
}

TEST(EditorModes, APlayTestThatReachesTheDoorVerifiesTheLevelUntilTheNextEdit) {
  for (int rate : {60, 150}) {
    EditorRun run;
    run.setRate(rate);
    buildKeyLevel(run);
    run.switchMode();
    ASSERT_EQ(run.game.editor.LEMode, EditorMode::play);
    EXPECT_TRUE(run.game.exists(o_time));
    ASSERT_TRUE(run.waitUntil([&] { return run.alive(); }, 10));
    EXPECT_TRUE(run.game.exists(o_key));
    // Walking right takes him over the key and on to the door, so holding one key plays the level
    // through.
    run.hold(vk_right);
    ASSERT_TRUE(run.waitUntil([&] { return run.game.editor.LEVerified; }, 1000)) << rate;
    run.release(vk_right);
    EXPECT_EQ(run.game.editor.LEMode, EditorMode::build);
    EXPECT_FALSE(run.alive());
    EXPECT_FALSE(run.game.exists(o_time));
    EXPECT_GT(run.game.editor.LESavedWinTime, 0);
    EXPECT_EQ(run.the(o_savedandloaded).image_index, 2);
    run.wait();
    EXPECT_FALSE(run.game.exists(o_key)) << "the markers take their live elements back";
    EXPECT_EQ(run.the(o_LEMode).image_index, 0);

    run.choose(BuildPage::elements, 3);
    EXPECT_TRUE(run.game.editor.LEVerified) << "choosing is no edit";
    run.put(EditorRun::cell(20, 10));
    EXPECT_FALSE(run.game.editor.LEVerified);
  }
}

TEST(EditorModes, TheDoorStaysShutWhileAKeyIsLeftAndTheKeyReturnsAfterADeath) {
  EditorRun run;
  buildKeyLevel(run);
  // The spike at column 10 stands between the key and the door, so the player dies with the key
  // already taken.
  run.place(11, EditorRun::cell(10, 20));
  ASSERT_TRUE(run.startPlaying());
  run.hold(vk_right);
  ASSERT_TRUE(run.waitUntil([&] { return !run.game.exists(o_key); }, 200));
  // The wait ends when the player dies, and the level must not count as verified by then.
  EXPECT_FALSE(run.waitUntil([&] { return !run.alive(); }, 200) && run.game.editor.LEVerified);
  run.release(vk_right);
  EXPECT_EQ(run.game.run.deaths, 1) << "the spike before the door";
  EXPECT_TRUE(run.waitUntil([&] { return run.game.exists(o_key); }, 5)) << "back while the player is dead";
  EXPECT_TRUE(run.waitUntil([&] { return run.alive(); }, 120));
  EXPECT_FALSE(run.game.editor.LEVerified);
}

TEST(EditorModes, SwitchingBackKeepsTheDeathsAndClearsTheClocks) {
  EditorRun run;
  run.switchMode();
  run.game.run.deaths = 3;
  run.wait(30);
  EXPECT_GT(run.game.run.time, 0);
  // Leaving play mode resets the time but keeps the deaths, which are cleared when play mode is
  // entered again.
  run.switchMode();
  EXPECT_EQ(run.game.run.deaths, 3);
  EXPECT_EQ(run.game.run.time, 0);
  EXPECT_EQ(run.game.editor.LESavedWinTime, 0);
  EXPECT_FALSE(run.game.exists(o_deathcounter));
  run.switchMode();
  EXPECT_EQ(run.game.run.deaths, 0);
}

TEST(EditorModes, PlayModeHidesTheToolsAndRefusesToBuild) {
  EditorRun run;
  run.tap('G');
  EXPECT_TRUE(run.the(o_LEgrid).visible);
  run.switchMode();
  EXPECT_TRUE(run.shows("Can't Build in 'Play Mode'"));
  EXPECT_FALSE(run.shows("/ 94"));
  EXPECT_FALSE(run.the(o_LEgrid).visible);
  run.place(1, EditorRun::cell(5, 5));
  EXPECT_EQ(run.placed(o_redblock), 0);
  run.tap('G');
  EXPECT_FALSE(run.the(o_LEgrid).visible);
  run.switchMode();
  EXPECT_FALSE(run.the(o_LEgrid).visible) << "the grid stays off";
  EXPECT_TRUE(run.shows("1 / 94"));
}

TEST(EditorToolbar, PagesTurnBothWaysAndTheirButtonsSlideAway) {
  EditorRun run;
  const auto arrow = [&](bool left) { run.click(left ? Vec2{146, 35} : Vec2{539, 35}); };
  // There are two pages, so left from page 1 and right from page 2 both wrap round.
  arrow(true);
  EXPECT_EQ(run.game.editor.LEbuttonpage, 2);
  arrow(false);
  EXPECT_EQ(run.game.editor.LEbuttonpage, 1);
  arrow(false);
  EXPECT_EQ(run.game.editor.LEbuttonpage, 2);
  // The slide takes time. Afterwards the Help button has left its place, so a click there must not
  // open the tutorial.
  run.wait(40);
  EXPECT_LT(run.the(o_LEHelp).y, -51);
  EXPECT_NEAR(run.the(o_LESceneryChange).y, 9, 0.5);
  run.click({393, 31});
  EXPECT_FALSE(run.game.exists(o_LETutorial)) << "the hidden Help button";
}

TEST(EditorToolbar, AnotherBuildPageForgetsTheChoiceAndTheSamePageKeepsIt) {
  EditorRun run;
  run.choose(BuildPage::elements, 40);
  run.choosePage(BuildPage::elements);
  EXPECT_EQ(run.game.editor.LES, 40);
  run.choosePage(BuildPage::background);
  EXPECT_EQ(run.game.editor.LES, 0);
  EXPECT_EQ(run.game.editor.LEBuild, BuildPage::background);
}

TEST(EditorQuitPrompt, EscAndReturnAskOnceAndYesLeavesWithoutSaving) {
  EditorRun run;
  run.tap(vk_escape);
  ASSERT_EQ(run.game.count(o_leveleditorleaveask), 1);
  // Choosing and clicking go on as usual here; while the prompt is open nothing may reach the
  // level, and the return button may not open a second prompt.
  run.place(1, EditorRun::cell(4, 4));
  EXPECT_EQ(run.placed(o_redblock), 0) << "the prompt silences the tools";
  run.click(o_returnbutton);
  EXPECT_EQ(run.game.count(o_leveleditorleaveask), 1);
  run.tap('N');
  EXPECT_FALSE(run.game.exists(o_leveleditorleaveask));
  run.click(o_returnbutton);
  ASSERT_TRUE(run.game.exists(o_leveleditorleaveask));
  run.tap('Y');
  EXPECT_EQ(run.game.room(), r_mainmenu);
  EXPECT_EQ(run.game.editor.LES, 0);
}

TEST(EditorCounter, ShowsTheEntryInFiveLanguagesAndEnglishForTheRest) {
  const std::pair<Language, std::string_view> captions[] = {
      {Language::english, "One Way Left Block"},
      {Language::german, "Linker Einwegsblock"},
      {Language::french, "Bloc à sens-unique vert la gauche"},
      {Language::italian, "Blocco Unidirezionale a Sinistra"},
      {Language::spanish, "Bloque undireccional hacia la izquierda"},
      {Language::hungarian, "One Way Left Block"}};
  for (const auto& [language, caption] : captions) {
    // The language is set before the editor is entered, so EditorRun, which enters at once, does
    // not fit here. Hungarian has no caption of its own and gets the English one.
    Level run;
    run.game.settings.language = language;
    run.game.enterRoom(r_gamemode);
    run.wait();
    run.click(o_leveleditor);
    run.tap('S');
    run.tap('0');
    run.tap(vk_left);
    EXPECT_TRUE(run.shows("93 / 94"));
    for (int step = 0; step < 40; ++step) run.tap(vk_left);
    run.tap('6');
    run.tap(vk_right);
    EXPECT_TRUE(run.shows(caption)) << caption;
  }
}

TEST(EditorCounter, CountsTheStoredObjectsInColoursByTheirNumber) {
  // The limits sit at 1500 and 3000: 1500 is still white, 1501 to 3000 yellow, and 3001 red.
  for (const auto& [count, color] : {std::pair{1500, c_white}, {1501, c_yellow}, {3000, c_yellow}, {3001, c_red}}) {
    EditorRun run;
    run.game.settings.objcountersettings = true;
    // The counter object does not exist when the setting is off, so the room starts again after it
    // is turned on.
    run.game.restartRoom();
    run.wait();
    // Thirty-two ladders fill a row: index 33 lands at x 32, y 128.
    for (int i = 0; i < count; ++i) run.game.create(o_ladder, 32.0 * (i % 32), 96 + 32.0 * (i / 32));
    run.wait();
    const auto found =
        std::ranges::find_if(run.picture.texts, [](auto& text) { return text.text.starts_with("OBJ: "); });
    ASSERT_NE(found, run.picture.texts.end());
    EXPECT_EQ(found->text, fmt::format("OBJ: {}", count));
    EXPECT_EQ(found->color, color) << count;
  }
  EditorRun off;
  EXPECT_FALSE(off.game.exists(o_LEobjnumber));
}

}  // namespace
}  // namespace zephlin
