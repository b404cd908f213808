/*
 * Works the toolbar buttons that name, save, load, reset, resize and picture a level, and checks
 * both the files and the state of the open level afterwards. The fixture clicks buttons by slot,
 * types into the fields and reads results back from an in-memory file store that can be made to
 * refuse writes. The recurring rule is that a failed operation leaves the open level and its name
 * as they were and shows the failure banner. The remaining tests cover music, level text and the
 * diamond time.
 */
#include "editor/record.h"

#include "core/level_record.h"
#include "editor/record_names.h"
#include "editor_run.h"
#include "elements/elements.h"
#include "platform/files/memory_files.h"

namespace zephlin {
namespace {

/// A button of the toolbar's page 1 or 2, by its slot.
Vec2 slot(int number) { return {159 + 53.0 * number + 23, 32}; }
// Slots of page 1. The same numbers mean other buttons on page 2, slot 3 being music here and the
// thumbnail there.
constexpr int kSave = 0, kLoad = 1, kMusic = 3, kText = 5, kName = 6;
// Slots of page 2, usable only after secondPage.
constexpr int kDiamond = 2, kThumbnail = 3, kResize = 4;

class RecordTest : public testing::Test {
 protected:
  void name(std::string_view text) {
    run.click(slot(kName));
    // The 45 backspaces are more than the 40 characters a name can have, so whatever name was
    // there is gone before typing starts.
    for (int i = 0; i < 45; ++i) run.tap(vk_backspace);
    run.type(text);
    run.tap(vk_enter);
  }
  void save() { run.click(slot(kSave)); }
  void load(std::string_view text) {
    run.click(slot(kLoad));
    for (int i = 0; i < 45; ++i) run.tap(vk_backspace);
    run.type(text);
    run.tap(vk_enter);
    // The load is not finished when Enter is taken, so the checks have to wait a few frames.
    run.wait(3);
  }
  /// By the arrow on the right of the page.
  void secondPage() {
    for (Instance* arrow : run.game.all(o_LEbuttonpage))
      if (run.game.editor.LEbuttonpage != 2 && arrow->image_xscale > 0) run.click(run.game.bounds(*arrow).centre());
    run.wait(20);
  }
  /// A floor, a start, a key and text: something to tell levels apart by.
  void buildLevel(int floor = 1) {
    run.layFloor(floor);
    run.move(EditorRun::cell(20, 12));
    run.tap('K');
    run.game.editor.leveleditorstring = "Mind the gap";
  }
  // Gives -1 when no banner is showing, so a missing banner is never taken for one of the expected
  // ones.
  int banner() {
    const Instance* shown = run.game.first(o_savedandloaded);
    return shown ? static_cast<int>(shown->image_index) : -1;
  }
  // The cast relies on the harness keeping its files in memory. Tests need the concrete type to
  // switch the full-disk behaviour on and off.
  MemoryFiles& files() { return static_cast<MemoryFiles&>(*run.files); }
  std::optional<std::string> stored(std::string_view level, std::string_view file) {
    return run.files->read(levelFolderPath(level) + "/" + std::string(file));
  }

  EditorRun run;
};

TEST_F(RecordTest, NamingTakesFortyCharactersThatCanNameAFolderAndEscRestoresTheName) {
  name("Tower");
  EXPECT_EQ(run.game.editor.levelname, "Tower");
  run.click(slot(kName));
  // After this text the field is still open, and Esc must bring back the name from before the
  // typing began.
  run.type("/..\\x");
  EXPECT_TRUE(run.game.exists(o_namelevelLE));
  run.tap(vk_escape);
  EXPECT_EQ(run.game.editor.levelname, "Tower");

  // Of 45 typed characters the first 40 stay.
  name(std::string(45, 'w'));
  EXPECT_EQ(run.game.editor.levelname, std::string(40, 'w'));
  name(".hidden");
  EXPECT_TRUE(run.game.exists(o_namelevelLE)) << "a name that would hide its folder is refused";
  run.tap(vk_escape);
  // Path separators are dropped while typing, so the rest of the name is kept and cannot point
  // into another folder.
  name("a/b\\c");
  EXPECT_EQ(run.game.editor.levelname, "abc");
}

TEST_F(RecordTest, SaveWritesBothFilesAndGrantsOnlyWhenItSucceeds) {
  save();
  EXPECT_EQ(banner(), static_cast<int>(Banner::noLevel));
  buildLevel();
  name("Tower");
  // Every write fails from here until the store is freed again. The save must then leave no header
  // behind and grant nothing.
  files().setFull(true);
  save();
  EXPECT_EQ(banner(), static_cast<int>(Banner::noLevel)) << "a failed save shows as failed";
  EXPECT_FALSE(run.game.steam().GetAchievement("MAKE_LEVEL"));
  EXPECT_FALSE(stored("Tower", kHeaderFile));

  files().setFull(false);
  save();
  EXPECT_EQ(banner(), static_cast<int>(Banner::saved));
  EXPECT_TRUE(run.game.steam().GetAchievement("MAKE_LEVEL"));
  EXPECT_FALSE(run.game.steam().GetAchievement("SUPER_DETAILED_LEVEL"));
  const auto record = readLevelRecord(*run.files, run.game.kinds(), levelFolder("Tower")).value();
  EXPECT_EQ(record.header->text, "Mind the gap");
  EXPECT_EQ(record.objects->size(), static_cast<std::size_t>(run.game.count(o_leveleditorloadplacement)));

  for (int cell = 0; cell < 300; ++cell) run.game.create(o_lava, 0, 64 + cell);
  save();
  EXPECT_FALSE(run.game.steam().GetAchievement("SUPER_DETAILED_LEVEL")) << "lava does not count";
  // Spikes do count towards the achievement. They lie 32 to a row from y 96 down, each on its own
  // cell.
  for (int cell = 0; cell < 302; ++cell) run.game.create(o_spike, 32.0 * (cell % 32), 96 + 32.0 * (cell / 32));
  save();
  EXPECT_TRUE(run.game.steam().GetAchievement("SUPER_DETAILED_LEVEL"));

  // The banner holds for 20 frames and then fades for 34.
  run.wait(45);
  // Several saves have run by now, yet only one banner may be showing. At 45 frames it is still
  // fading, and 10 more take it past the 54 it lasts.
  EXPECT_EQ(run.game.count(o_savedandloaded), 1);
  run.wait(10);
  EXPECT_FALSE(run.game.exists(o_savedandloaded));
}

TEST_F(RecordTest, LoadingOpensTheLevelAtItsSizeInPlayMode) {
  buildLevel();
  run.game.editor.LELevelWidthBlocks = 50;
  run.game.editor.LELevelHeightBlocks = 30;
  name("Big");
  save();
  const int stored = run.game.count(o_leveleditorloadplacement);
  // Asks for a reset, confirms it and declines to save first. The record on disk stays as it was,
  // and the lines below clear what the load has to bring back.
  run.tap('R');
  run.tap('Y');
  run.tap('N');
  run.game.destroy(o_leveleditorloadplacement);
  run.game.editor.LELevelWidthBlocks = 32;

  load("Big");
  // The room is 50 * 32 = 1600 wide and 30 * 32 + 64 = 1024 high, the 64 being the strip under the
  // toolbar.
  EXPECT_EQ(run.game.roomSize(), (Vec2{1600, 1024}));
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), stored);
  EXPECT_EQ(run.game.editor.LEMode, EditorMode::play);
  EXPECT_TRUE(run.game.exists(o_timecounter) && run.game.exists(o_deathcounter));
  EXPECT_EQ(run.game.editor.leveleditorstring, "Mind the gap");
  EXPECT_TRUE(run.game.steam().GetAchievement("LOAD_LEVEL"));
  run.wait(3);
  EXPECT_FALSE(run.game.exists(o_levelreloadagain));
}

TEST_F(RecordTest, AFailedLoadLeavesTheOpenLevelItsNameAndItsScenery) {
  buildLevel();
  name("Mine");
  // A scenery set on purpose, so that a load which changed it before failing would be noticed.
  run.game.editor.LEBackground = Scenery::tower;
  scr_LEChangeScenery(run.game);
  // The object list breaks off in the middle, so the file exists but cannot be read. The next
  // folder exists without any files, and "Mistyped" has no folder at all.
  ASSERT_TRUE(run.files->write("LevelEditor Files/Broken/LevelEditor.sav", "{\"ROOT\":[{\"obj\""));
  ASSERT_TRUE(run.files->makeFolder("LevelEditor Files/Empty"));
  const int placed = run.game.count(o_leveleditorloadplacement);
  for (std::string_view wrong : {"Mistyped", "Broken", "Empty", ""}) {
    SCOPED_TRACE(wrong);
    load(wrong);
    EXPECT_EQ(banner(), static_cast<int>(Banner::noLevel));
    EXPECT_EQ(run.game.count(o_leveleditorloadplacement), placed);
    EXPECT_EQ(run.game.editor.levelname, "Mine");
    EXPECT_TRUE(run.game.exists(o_towerbackground));
    EXPECT_EQ(run.game.editor.LEMode, EditorMode::build);
  }
}

TEST_F(RecordTest, ACopiedFolderLoadsItsOwnLevelAndThenTakesTheStoredName) {
  buildLevel(1);
  name("Original");
  save();
  ASSERT_TRUE(run.files->copyFolder("LevelEditor Files/Original", "LevelEditor Files/Copy"));
  // Rebuilds the floor in another colour and saves it under the original name only. From now on
  // the two folders differ, and the colour tells which of them a load has read.
  run.game.destroy(o_redblock);
  run.layFloor(3);
  save();
  const int greens = run.game.count(o_greenblock);

  load("Copy");
  EXPECT_EQ(run.game.count(o_greenblock), 0);
  // One floor row across the 32 columns, as it was when the folder was copied.
  EXPECT_EQ(run.game.count(o_redblock), 32);
  EXPECT_EQ(run.game.editor.levelname, "Original");

  run.files->write("LevelEditor Files/Odd/OtherLevelEditor.sav", "[Other LE]\nName=\"../../Save Files\"\n");
  // A load ends in play mode, so the test returns to building before it uses the toolbar again.
  run.switchMode();
  load("Odd");
  EXPECT_EQ(run.game.editor.levelname, "Odd") << "a stored name that cannot be a folder's leaves the folder's";
  // Without green blocks in the changed original, finding none after loading the copy would prove
  // nothing.
  EXPECT_GT(greens, 0);
}

TEST_F(RecordTest, ResettingANamelessLevelGivesItTheSizeOfOneScreen) {
  buildLevel();
  run.game.editor.LELevelWidthBlocks = 60;
  name("Wide");
  save();
  load("Wide");
  run.switchMode();
  name("");
  // Without a name there is nothing to save under, so one confirmation is enough. A named level
  // asks a second question.
  run.tap('R');
  run.tap('Y');
  run.wait(2);
  EXPECT_EQ(run.game.editor.LELevelWidthBlocks, 32);
  EXPECT_EQ(run.game.editor.LELevelHeightBlocks, 22);
  // The height is 22 * 32 + 64 = 768.
  EXPECT_EQ(run.game.roomSize(), (Vec2{1024, 768}));
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), 0);
}

TEST_F(RecordTest, ResettingANamedLevelSavesItFirstAndNotAtAllWhenTheSaveFails) {
  buildLevel();
  name("Kept");
  const int placed = run.game.count(o_leveleditorloadplacement);
  files().setFull(true);
  // The first Y confirms the reset and the second accepts saving. As that save fails, the reset
  // must not go on, or the level would be lost.
  run.tap('R');
  run.tap('Y');
  run.tap('Y');
  run.wait(2);
  EXPECT_EQ(banner(), static_cast<int>(Banner::noLevel));
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), placed);
  EXPECT_EQ(run.game.editor.levelname, "Kept");

  files().setFull(false);
  run.tap('R');
  run.tap('Y');
  run.tap('Y');
  run.wait(2);
  EXPECT_TRUE(stored("Kept", kObjectListFile));
  EXPECT_EQ(run.game.editor.levelname, "");
  EXPECT_EQ(run.game.count(o_leveleditorloadplacement), 0);
}

TEST_F(RecordTest, ResizingSavesAndReloadsAtTheNewSizeAndFailsWhole) {
  buildLevel();
  secondPage();
  run.click(slot(kResize));
  // Holding the key widens the chosen size, but Enter must not apply it to a level that has no
  // record to reload from.
  run.hold(vk_right);
  run.wait(80);
  run.release(vk_right);
  run.tap(vk_enter);
  EXPECT_EQ(run.game.editor.LELevelWidthBlocks, 32) << "a level without a name is not resized";
  run.tap(vk_escape);

  // Saved once already, so that a failed save cannot pass for the old record.
  run.game.editor.levelname = "Grown";
  ASSERT_TRUE(scr_saveleveleditor(run.game));
  run.click(slot(kResize));
  run.hold(vk_control);
  // With Ctrl held, each tap adds one block, so 22 becomes 25.
  for (int i = 0; i < 3; ++i) run.tap(vk_up);
  run.release(vk_control);
  files().setFull(true);
  run.tap(vk_enter);
  EXPECT_EQ(run.game.editor.LELevelHeightBlocks, 22);
  EXPECT_EQ(banner(), static_cast<int>(Banner::noLevel));
  files().setFull(false);
  // The dialog kept the chosen size after the failure, so Enter alone tries again. The room then
  // gets 64 + 32 * 25 = 864 in height.
  run.tap(vk_enter);
  run.wait(3);
  EXPECT_EQ(run.game.roomSize(), (Vec2{1024, 64 + 32 * 25}));
  const auto saved = readLevelRecord(*run.files, run.game.kinds(), levelFolder("Grown"));
  ASSERT_TRUE(saved && saved->header);
  EXPECT_EQ(saved->header->heightBlocks, 25);
}

TEST_F(RecordTest, MusicStepsThroughTheTracksAndPrefersTheLevelsOwnFile) {
  // The track number comes round to 0 with the 31st click, and the next click goes on to 1.
  for (int click = 0; click < 31; ++click) run.click(slot(kMusic));
  EXPECT_EQ(run.game.editor.leveleditormusic, 0);
  run.click(slot(kMusic));
  EXPECT_EQ(run.game.editor.leveleditormusic, 1);
  EXPECT_TRUE(run.game.audio.playing(m_basics));

  name("Tuned");
  // The file is looked for in the folder of the level's name, so the level has to be named first.
  // Its stream then plays instead of the built-in track, not along with it.
  run.files->write("LevelEditor Files/Tuned/Music.ogg", "OggS");
  run.click(slot(kMusic));
  EXPECT_EQ(run.game.audio.stream(), "LevelEditor Files/Tuned/Music.ogg");
  EXPECT_TRUE(run.game.audio.playing(Audio::kStream));
  EXPECT_FALSE(run.game.audio.playing(m_hotdogtimephase3));
}

TEST_F(RecordTest, TheLevelTextTakesTwoHundredAndFiftySixCharactersAndShowsItsTagsOnceWritten) {
  run.click(slot(kText));
  ASSERT_TRUE(run.game.editor.writingmode);
  run.type("[wave]hi");
  // Tags appear as plain text while typing, so that they can be edited. Once the text is accepted
  // they are applied and no longer shown.
  EXPECT_TRUE(run.shows("[wave]hi"));
  run.tap(vk_enter);
  EXPECT_EQ(run.game.editor.leveleditorstring, "[wave]hi");
  EXPECT_FALSE(run.shows("[wave]"));

  run.click(slot(kText));
  // Puts 300 characters into a single frame. The length is checked before they are added: 8 is
  // below the limit, so all are taken and the text reaches 308. After that, nothing more gets in.
  run.game.input.typed = std::string(300, 'x');
  run.tap('X');
  run.game.input.typed = "yz";
  run.tap('Y');
  EXPECT_EQ(run.game.editor.leveleditorstring.size(), 308u) << "what one frame brings is taken whole";
  run.game.input.typed = "more";
  run.tap('M');
  EXPECT_EQ(run.game.editor.leveleditorstring.size(), 308u);

  // Leaves the editor by way of its question while the text field is still open.
  run.tap(vk_escape);
  run.tap('Y');
  run.wait(2);
  EXPECT_EQ(run.game.room(), r_mainmenu);
  EXPECT_FALSE(run.game.editor.writingmode) << "typing ends with the editor";
}

TEST_F(RecordTest, DiamondTimeMovesByTheArrowsWithinItsRange) {
  secondPage();
  run.click(slot(kDiamond));
  ASSERT_TRUE(run.game.exists(o_diamondmedalchangingLE));
  run.hold(vk_right);
  run.wait(60);
  run.release(vk_right);
  EXPECT_NEAR(run.game.editor.LEDiamondMedalTime, 41, 0.11);
  // Just above zero, so that holding the key would go below it if the value were not held at 0.
  run.game.editor.LEDiamondMedalTime = 0.05;
  run.hold(vk_left);
  run.wait(5);
  run.release(vk_left);
  EXPECT_EQ(run.game.editor.LEDiamondMedalTime, 0);
  // The button that copies the completion time exists only once there is such a time. It copies
  // the value exactly, without rounding to the steps of the arrows.
  EXPECT_FALSE(run.game.exists(o_settimertodiamondtimeLE));
  EXPECT_TRUE(run.shows("Beat the level legitimately"));
  run.game.editor.LESavedWinTime = 12.345;
  run.wait();
  run.click(o_settimertodiamondtimeLE);
  EXPECT_EQ(run.game.editor.LEDiamondMedalTime, 12.345);
  run.tap(vk_enter);
  EXPECT_FALSE(run.game.exists(o_diamondmedalchangingLE) || run.game.exists(o_settimertodiamondtimeLE));
}

TEST_F(RecordTest, AThumbnailOfALevelNeverSavedMakesItsFolderFirst) {
  secondPage();
  // Without a name there is no folder to put a picture in, so none is asked for.
  run.click(slot(kThumbnail));
  EXPECT_TRUE(run.game.window.screenshots.empty());
  // Set directly and never saved, so no folder of that name exists yet. The click has to make it
  // before it asks for the picture to be written there.
  run.game.editor.levelname = "Pictured";
  run.move(slot(kThumbnail));
  run.game.input.set(MouseButton::left, true);
  run.wait();
  EXPECT_TRUE(run.files->folderExists("LevelEditor Files/Pictured"));
  EXPECT_THAT(run.game.window.screenshots, testing::Contains("LevelEditor Files/Pictured/thumb.jpg"));
  run.game.input.set(MouseButton::left, false);
}

}  // namespace
}  // namespace zephlin
