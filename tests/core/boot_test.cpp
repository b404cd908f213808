/*
 * Starts the game on prepared user folders and checks what loading makes of them: folders,
 * settings, unlocks, seasonal hats and moved saves. A stage can be given the files of an earlier
 * one, which stands for closing the game and starting it again. The last tests cover the main
 * menu's clean-up after a run and the crash report.
 */
#include "core/boot/crashreport.h"
#include "core/boot/loader.h"
#include "core/boot/userfolder.h"
#include "core/saves.h"
#include "platform/files/memory_files.h"
#include "support/stage.h"

namespace zephlin {
namespace {

using testing::HasSubstr;

TEST(Boot, AnEmptyFolderLeadsThroughTheLogoToTheMainMenu) {
  Stage run;
  run.start();
  run.wait(60);
  EXPECT_TRUE(run.shows("Made by Vestrel"));
  ASSERT_TRUE(run.waitUntil([&] { return run.shows("Loading..."); }));
  run.wait(15);

  EXPECT_EQ(run.game.room(), r_mainmenu);
  EXPECT_TRUE(run.game.audio.playing(m_mainmenu));
  EXPECT_TRUE(run.game.settings == Settings{});
  for (const char* folder : {"LevelEditor Files", "Languages", "Custom/Workshop/Medals", "Custom/Player Hats"}) {
    EXPECT_TRUE(run.files->folderExists(folder)) << folder;
  }
  // The list is exact, so a first start must not write files for settings or skins that are still
  // at their defaults.
  EXPECT_THAT(run.files->list("Save Files"), testing::ElementsAre("Calendar", "README.txt", "Stats.sav"));
  EXPECT_TRUE(run.saved("Calendar/Calendar.sav").has("Calendar", "2022"));
}

// With the intro skipped, the game starts in the loading room. The stored volume of 0.25 has to
// wait for the main menu, while the gain stands at 0.5. Each controller must exist exactly once,
// whatever rooms were passed on the way.
TEST(Boot, StoredSettingsTakeEffectAndControllersExistOnce) {
  Stage run;
  run.store("Settings.sav",
            "[Settings]\nMax FPS=144\nAntialiasing=4\nV-Sync=1\nTexture Filtering=1\nFPS Show=2\nColorBlind=3\n"
            "Master Volume=0.25\nSkip Intro Screen=1\n");
  run.start();
  EXPECT_EQ(run.game.room(), r_loading);
  EXPECT_EQ(run.game.audio.masterGain, 0.5) << "until the main menu";
  run.wait(17);

  ASSERT_EQ(run.game.room(), r_mainmenu);
  const Window& window = run.game.window;
  EXPECT_EQ(window.rate, 144);
  EXPECT_EQ(window.antialiasing, 4);
  EXPECT_TRUE(window.vsync && window.textureFilter);
  EXPECT_EQ(run.game.audio.masterGain, 0.25);
  for (Kind kind : {o_fpscounter, o_ColorBlindnessSimulation, o_deltatime, o_fullscreensystem, o_checkplayercount}) {
    EXPECT_EQ(run.game.count(kind), 1) << kind.text();
  }
  EXPECT_GE(run.game.online.creditsmultiplier, 1);
}

TEST(Boot, AStoredFilterAnd3dLookShowInTheFirstLevelPlayed) {
  // The counter runs beside the list, so filters 1 to 4 pair with the shaders in the order written
  // here.
  for (int filter = 1; Shader shader : {shd_deuteranopia, shd_protanopia, shd_tritanopia, shd_grayscale}) {
    Stage before;
    before.game.settings.visual3dsettings = true;
    before.game.settings.colorblindsettings = static_cast<ColorFilter>(filter++);
    scr_savesettings(before.game);

    // Sharing only the files proves that the choices travel through the saved settings.
    Stage run(before.files);
    run.boot();
    run.playAs(r_lvl1, kPlayerOnALedge);
    run.wait();
    EXPECT_EQ(run.picture.filter, shader);
    EXPECT_THAT(run.picture.all<draw::SpriteQuad>(), testing::SizeIs(3)) << "a face and two sides";
  }
}

TEST(Boot, TheRedBallEarnedInHardModeOutlastsTheMainMenu) {
  for (int unlocked : {2, 3}) {
    Stage run;
    // Saves the skins first, without the red ball, so that the unlock has to come from the hard
    // mode file and hold against this one.
    scr_saveskins(run.game);
    run.store("Hardmode.sav", fmt::format("[Hardmode]\nHardmodeUnlock={}\n", unlocked));
    run.boot();
    EXPECT_EQ(run.game.cosmetics.skin[25], unlocked == 3);
  }
}

TEST(Boot, MigrationNeverLosesAFile) {
  MemoryFiles files;
  prepareUserFolder(files);
  files.write("Stats.sav", "old stats");
  files.write("Hats.sav", "old hats");
  files.write("Save Files/Hats.sav", "new hats");
  // On a full disk the copy cannot be written, so the old file has to stay where it is.
  files.setFull(true);
  migrateOldSaves(files);
  EXPECT_TRUE(files.exists("Stats.sav"));

  files.setFull(false);
  migrateOldSaves(files);
  EXPECT_EQ(files.read("Save Files/Stats.sav"), "old stats");
  EXPECT_FALSE(files.exists("Stats.sav"));
  // When both places hold a file of the same name, the newer place wins and the old file is kept
  // too, so neither text is lost.
  EXPECT_EQ(files.read("Save Files/Hats.sav"), "new hats");
  EXPECT_TRUE(files.exists("Hats.sav"));
}

TEST(Boot, SeasonalHatsGoOnSaleOnTheirDaysAndStayThere) {
  struct Case {
    int month, day, hat;
    bool offered;
  };
  // The days sit on the edges of the seasons: hat 3 is offered on May 14 but not on May 15. Hat
  // 8's season runs across the new year, with December 20 and January 7 both inside it.
  for (const auto& [month, day, hat, offered] : {Case{5, 14, 3, true},
                                                 {5, 15, 3, false},
                                                 {1, 7, 8, true},
                                                 {1, 8, 8, false},
                                                 {12, 20, 8, true},
                                                 {10, 19, 9, false},
                                                 {10, 20, 9, true},
                                                 {10, 31, 10, true}}) {
    Stage onTheDay;
    onTheDay.game.machine.now = {2026, month, day};
    scr_loading(onTheDay.game);
    // The second stage gets the files but not the date, so a hat it finds on sale was remembered.
    Stage later(onTheDay.files);
    scr_loading(later.game);
    EXPECT_EQ(later.game.cosmetics.hat[hat] == HatState::forSale, offered) << month << "-" << day;
  }
  // Loading in the middle of the season must not turn a hat already owned back into one for sale.
  Stage owner;
  owner.game.machine.now = {2026, 10, 25};
  owner.store("Hats.sav", "[Hats]\nWitch Hat=1\n");
  scr_loading(owner.game);
  EXPECT_TRUE(owner.game.cosmetics.hat[9] == HatState::owned);
}

// For a total time of 400 the limit lies at 1400 credits, which still pass; one more turns cheats
// on.
TEST(Boot, ImplausibleCreditsTurnCheatsOn) {
  for (int credits : {1400, 1401}) {
    Stage run;
    run.store("Stats.sav", "[Stats]\nTotal Time=400\nCredits=" + std::to_string(credits));
    run.boot();
    EXPECT_EQ(run.game.cheat.cheats, credits > 1400);
  }
}

TEST(MainMenu, ForgetsTheLastRunAndGrantsEarnedSkins) {
  Stage run;
  Game& game = run.game;
  game.mode = {.hardmode = true, .levelselect = true, .hardmodedifficulty = 7};
  game.checkpoint = {.checkpointX = 64, .checkpointAMMO = 5, .checkpointGUN = true};
  game.stats.totalcoins = 250;
  // Exactly 48 hours in seconds. With this and 250 coins, skin 12 is granted and skin 35 is not.
  game.stats.totaltime = 172800;
  run.play(r_mainmenu);

  EXPECT_FALSE(game.mode.hardmode || game.mode.levelselect || game.exists(o_time));
  EXPECT_EQ(game.mode.hardmodedifficulty, 0);
  EXPECT_TRUE(game.checkpoint == Checkpoint{});
  EXPECT_TRUE(game.cosmetics.skin[12]);
  EXPECT_FALSE(game.cosmetics.skin[35]);
}

TEST(CrashReport, ShowsTwoBoxesAndReplacesTheOldReport) {
  Stage run;
  run.files->write("Other/crash.txt", "older");
  reportCrash({"no sprite", "there is no sprite s_x", "draw"}, run.shell, *run.files, Random(1));
  // The size is asserted because the lines below index both messages.
  ASSERT_EQ(run.shell.messages.size(), 2u);
  EXPECT_THAT(run.shell.messages[0], HasSubstr("=\nno sprite\n\nthere is no sprite s_x\n\ndraw\n\nCrash.txt has"));
  // Equality shows that the older text was replaced, not added to.
  EXPECT_EQ(run.files->read("Other/crash.txt"), run.shell.messages[1]);
}

}  // namespace
}  // namespace zephlin
