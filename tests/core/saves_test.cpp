/*
 * Tests how the game's state passes into its .sav files and back. A table pairs the files with the
 * sections and keys they must hold, and toIni and fromIni are run against it directly; the other
 * tests go through the game's own save and load functions on a Stage. A second Stage built on the
 * first one's files stands for a restarted program. Mode flags, cheats, a full disk and a bad room
 * name decide whether a write or a load may happen.
 */
#include "core/saves.h"

#include "core/boot/loader.h"
#include "core/run.h"
#include "core/saves/tables.h"
#include "platform/files/memory_files.h"
#include "support/stage.h"

namespace zephlin {
namespace {

// One section of one file, with its keys in order and joined by bars. A file with two sections,
// such as Settings.sav, takes two rows.
struct Layout {
  const SaveFile& file;
  std::string name;
  std::string section;
  std::string keys;
};

std::string joined(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : "|") + key;
  return text;
}

// The time and death files share this list, so the tests hold both to the same keys in the same
// order.
const std::string kChallenges =
    "Tutorial Challenge|Ladder Challenge|Big Room Challenge|Slippery Challenge|Blind Challenge|Troop Challenge|"
    "Speed Challenge|Spike Challenge|Kaizo Challenge|World 6 Challenge|Water Challenge|Moving Challenge|"
    "Community Challenge|D.Jump Challenge|C.Spike Challenge|World 7 Challenge|Invisible Challenge|"
    "Breakable Challenge";

/// What players have on their disks.
const Layout kLayouts[] = {
    {kSettingsFile, "Settings.sav", "Settings",
     "Star Settings|White Block Settings|Item Particles Settings|Player Settings|Backround|FPS Show|Music Volume|"
     "Sound Volume|Master Volume|Auto Pause|Music Distortion|Vignette|Decimal|3D|ColorBlind|Block Background|"
     "Level Editor Tutorial|Troop Voiceline|Texture Filtering|Water Shader|Gun Visibility|Max FPS|Skip Level Hold|"
     "Old GS|OBJ Counter|Language|Casual Mode|Auto-Thumbnail|Skip Intro Screen|Antialiasing|V-Sync|Big Level Perf"},
    {kSettingsFile, "Settings.sav", "Controls", "Restart|Skip Level|Interact|Jump|Move Left|Move Right"},
    {kStoryFile, "SaveFile.sav", "SaveFile Information",
     "Deaths|Coins|Time|Check Deposit|Boss One|Boss Two|Boss Three|Boss Four|Boss Five|World 1 Time|World 2 Time|"
     "World 3 Time|World 4 Time|World 5 Time"},
    {kStatsFile, "Stats.sav", "Stats",
     "Total Deaths|Total Time|Total Jumps|Total Coins|Total Skips|Total Pickups|Total Normal Pickups|"
     "Total Gravity Pickups|Total Speed Pickups|Total Use Pickups|Total Key Pickups|Total Portal|"
     "Total Torch Pickups|Total Level Completed|Custom Levels Completed|Total Gun Shots|Total Gun Pickups|"
     "Total Ammo Pickups|Total Destroyed Boxes|Total Enemy Kills|Total 1UPS|Total Rocket Kills|"
     "Total Oxygen Pickups|Cookies|Credits|Wheel Cooldown|Custom E.R Unlocked?|Old E.R Unlocked?|"
     "Total D.Jump Pickups|Total Blocks Broken|Block Deaths|Restart Deaths|Spike Deaths|I.Spike Deaths|"
     "V.Spike Deaths|H.Spike Deaths|G.Spike Deaths|W.Spike Deaths|Void Deaths|Fire Deaths|Lava Deaths|"
     "Bullet Deaths|Rocket Deaths|Troop Deaths|Water Deaths"},
    {kSkinsFile, "Skins.sav", "Skins",
     "World 1|World 2|World 3|World 4|World 5|Selected Skin|Normal Skin|Kaizo Skin|Mad Skin|Blind Skin|Sad Skin|"
     "Block Skin|HD Skin|Rewarded Skin|Angry Skin|Cool Skin|The Dark Knight Skin|Rich Skin|Gold Skin|Frozen Skin|"
     "Kinda Dead Skin|Corona Skin|Canadian Skin|Hazardous Skin|Baby Skin|Hexagon Skin|Texudo Skin|"
     "Very Animated Skin|Underwater Skin|goblinE|Red Ball|Bomber Skin|Hitbox Skin|Metallic Skin|Monocle Skin|"
     "Japanese Skin|Googly Skin|Upside-Down Skin|Spiral Skin|Heart Skin|Clock Skin|Invisible Skin|Spike Skin|"
     "Arrow Skin|Split Skin|Pirate Skin|Sci-fi Skin|Gordon Skin|Fancy Skin|Steam Skin|Breakable Skin|Smiley Skin|"
     "Maid Skin"},
    {kHatsFile, "Hats.sav", "Hats",
     "Selected Hat|Graduated Hat|Cone Hat|Party Hat|Paper Hat|Top Hat|Yellow Top Hat|Cubbie Hat|Christmas Hat|"
     "Witch Hat|Pumpkin Hat|Brown Cap|Gray Cap|White Cap|Sun Hat|Red Block Hat|Yellow Block Hat|Green Block Hat|"
     "Blue Block Hat|White Block Hat|Spike Hat|Invisible Spike Hat|Vertical Moving Spike Hat|"
     "Horizontal Moving Spike Hat|Hexagon Hat|Bread Hat|Soldier Hat|Samurai Hat|Red Beanie Hat|Yellow Beanie Hat|"
     "Green Beanie Hat|Blue Beanie Hat|White Beanie Hat|Pirate Hat|Pink Bowtie Hat|King's Hat|Hair|Comrade Hat|"
     "Viking Hat|Cowboy Hat|Red Sus Hat|Yellow Sus Hat|Green Sus Hat|Blue Sus Hat|White Sus Hat|Flower Hat"},
    {kItemsFile, "Items.sav", "Items", "Selected Item|Paintbrush Item|Flower Item|Broom Item"},
    {kAchievementsFile, "Achievements.sav", "Achievements", "Is Grayscale|Is Invisible|Is Reversed"},
    {kHardmodeFile, "Hardmode.sav", "Hardmode", "HardmodeUnlock"},
    {kEndlessFile, "Endless.sav", "Endless", "Highscore|Endless Highscore"},
    {kChallengeTimeFile, "ChallengeTime.sav", "Challenges", kChallenges},
    {kChallengeDeathsFile, "ChallengeDeaths.sav", "Challenges", kChallenges},
    {kCalendarFile, "Calendar/Calendar.sav", "Calendar", "2022"},
};

TEST(Saves, FilesHoldTheirExactKeysInOrder) {
  GlobalState state;
  for (const Layout& layout : kLayouts) {
    EXPECT_EQ(layout.file.path, "Save Files/" + layout.name);
    EXPECT_EQ(joined(layout.file.toIni(state).keys(layout.section)), layout.keys);
  }
}

TEST(Saves, EveryKeyRoundTripsThroughAFieldOfItsOwn) {
  // These keys get a value of their own because 0 and 1 are not tried on them; a Max FPS of 0, for
  // one, reads as the default.
  const std::map<std::string, double> otherValid{{"Max FPS", 144}, {"Antialiasing", 4}};
  for (const Layout& layout : kLayouts) {
    GlobalState start;
    const Ini original = layout.file.toIni(start);
    for (const std::string& key : original.keys(layout.section)) {
      // A stored 1 for this key adds nothing to the default cosmetics, as
      // KeysReachTheFieldsThatTheGameReads shows, so it is not put through the round trip.
      if (key == "Broom Item") continue;
      Ini changed = original;
      // The new value must differ from the default, or a key that is never read would pass: a
      // default of 1 becomes 0, and any other becomes 1.
      const double other = original.real(layout.section, key) == 1 ? 0 : 1;
      changed.setReal(layout.section, key, otherValid.contains(key) ? otherValid.at(key) : other);
      GlobalState state;
      layout.file.fromIni(Ini::parse(changed.toText()), state);
      // The whole text is compared, not just the changed key. With Highscore set to 1, Endless
      // Highscore must still come out at its default; if both keys shared a field, one of the two
      // values would be wrong.
      EXPECT_EQ(layout.file.toIni(state).toText(), changed.toText()) << key;
    }
  }
}

TEST(Saves, KeysReachTheFieldsThatTheGameReads) {
  Stage run;
  run.store("Skins.sav", "[Skins]\ngoblinE=1\nWorld 3=1\n");
  run.store("Hats.sav", "[Hats]\nKing's Hat=1\n");
  run.store("Items.sav", "[Items]\nFlower Item=1\nBroom Item=1\n");
  run.store("ChallengeTime.sav", "[Challenges]\nTutorial Challenge=12.5\n");
  run.store("Endless.sav", "[Endless]\nHighscore=7\n");
  scr_loading(run.game);

  Cosmetics expected;
  // goblinE is the 24th key after Selected Skin, hence index 24, and Flower Item the second after
  // Selected Item; King's Hat is the 35th hat in the same way. World 3 keeps its own number, and
  // Broom Item=1 leaves no mark.
  expected.skin[24] = expected.world[3] = expected.item[2] = true;
  expected.hat[35] = HatState::owned;
  EXPECT_TRUE(run.game.cosmetics == expected);
  Records records{.endlesslevelhighscore = 7};
  // Challenge indexes do not follow the key order: Tutorial Challenge comes first in the file but
  // has index 9.
  records.challengetime[9] = 12.5;
  EXPECT_TRUE(run.game.records == records);
}

TEST(Saves, BadValuesReadAsTheKeysDefault) {
  Stage run;
  run.store(
      "Settings.sav",
      "[Settings]\nMax FPS=0\nLanguage=6\nColorBlind=-1\nMusic Volume=nan\nSound Volume=loud\nStar Settings=1.5\n");
  run.store("Skins.sav", "[Skins]\nSelected Skin=47\n");
  run.store("Hats.sav", "[Hats]\nSelected Hat=46\nParty Hat=9\n");
  run.store("Items.sav", "[Items]\nSelected Item=4\n");
  run.store("Stats.sav", "[Stats]\nTotal Time=inf\nTotal Jumps=1e300\n");
  scr_loading(run.game);

  // None of the six stored values is accepted, nor moved to a limit. Casual Mode and Skip Intro
  // Screen are absent from the file and must read as on.
  EXPECT_TRUE(run.game.settings == (Settings{.casualmode = true, .skipintroscreensettings = true}));
  EXPECT_TRUE(run.game.cosmetics == Cosmetics{});
  EXPECT_EQ(run.game.stats.totaltime, 0);
  // The exact number is left open; 1e300 just may not come out as zero or negative.
  EXPECT_GT(run.game.stats.totaljumps, 0);
}

TEST(Saves, AFailedWriteKeepsTheOldFile) {
  const auto disk = std::make_shared<MemoryFiles>();
  Stage run(disk);
  run.game.stats.totaljumps = 5;
  scr_savestats(run.game);
  // The disk is shared with the stage, so the test can fill it between the two saves; the second
  // save fails and 5 must survive.
  disk->setFull(true);
  run.game.stats.totaljumps = 6;
  scr_savestats(run.game);
  EXPECT_EQ(run.saved("Stats.sav").real("Stats", "Total Jumps"), 5);
}

TEST(Saves, CheatsStopAllButTheSettingsAndLoadingTheStory) {
  Stage run;
  run.game.cheat.cheats = true;
  run.enter(r_lvl1);
  // The element type is deduced from the list, so its functions need one common type. Cheats are
  // on in r_lvl1, a room where the story is otherwise saved, so the flag alone accounts for the
  // missing files.
  for (auto write :
       {scr_savesettings, scr_savegame, scr_savestats, scr_saveskins, scr_savehats, scr_saveitems, scr_saveachievements,
        scr_savehardmode, scr_saveendless, scr_savechallengetime, scr_savechallengedeaths, scr_savecalendar}) {
    write(run.game);
  }
  EXPECT_THAT(run.files->list("Save Files"), testing::ElementsAre("Settings.sav"));

  run.store("Stats.sav", "[Stats]\nCookies=3\n");
  run.store("SaveFile.sav", "[SaveFile Information]\nDeaths=4\nLevel=r_boss1\n");
  // Loading the stats is skipped under cheats too, so Cookies stays 0 instead of 3, while the
  // story's 4 deaths do arrive.
  scr_loadstats(run.game);
  EXPECT_TRUE(scr_loadgame(run.game));
  EXPECT_EQ(run.game.stats.cookies, 0);
  EXPECT_EQ(run.game.run.deaths, 4);
}

TEST(StorySave, LoadResumesTheRunEvenAfterALevelSelectGame) {
  Stage first;
  first.enter(r_boss3);
  first.game.run.deaths = 12;
  first.game.run.boss[2] = true;
  first.game.run.worldtime[1] = 99.25;
  scr_savegame(first.game);

  Stage run(first.files);
  run.replace(r_boss3);
  // This flag would keep the story from being saved, so the load has to clear it along with
  // restoring the run.
  run.game.mode.levelselect = true;
  ASSERT_TRUE(scr_loadgame(run.game));
  run.wait();
  EXPECT_EQ(run.game.room(), r_boss3);
  EXPECT_EQ(run.game.run.deaths, 12);
  EXPECT_TRUE(run.game.run.boss[2]);
  EXPECT_EQ(run.game.run.worldtime[1], 99.25);
  EXPECT_FALSE(run.game.mode.levelselect);
  EXPECT_TRUE(run.game.exists(o_coincounter));
}

TEST(StorySave, IsWrittenInThePlainStoryOnly) {
  for (auto flag : {&ModeFlags::hardmode, &ModeFlags::challenges, &ModeFlags::endless, &ModeFlags::workshop,
                    &ModeFlags::calendar, &ModeFlags::levelselect}) {
    Stage run;
    run.game.mode.*flag = true;
    run.enter(r_lvl1);
    scr_savegame(run.game);
    EXPECT_FALSE(storySaveExists(run.game));
  }
}

TEST(StorySave, ARoomOutsideTheStoryIsRefusedAndTheFileLeftAlone) {
  for (std::string room : {"r_lvl101", "r_loading", ""}) {
    Stage run;
    const std::string file = "[SaveFile Information]\nDeaths=4\nLevel=" + room + "\n";
    run.store("SaveFile.sav", file);
    // A refused load applies nothing: deaths stays 0 although the file says 4, no clock appears,
    // and the file keeps its text.
    EXPECT_FALSE(scr_loadgame(run.game)) << room;
    EXPECT_EQ(run.game.run.deaths, 0);
    EXPECT_FALSE(run.game.exists(o_time));
    EXPECT_EQ(run.files->read("Save Files/SaveFile.sav"), file);
  }
}

TEST(NewGame, ThePromptKeepsTheSaveOnNAndStartsAfreshOnY) {
  Stage run;
  run.replace(r_lvl1);
  run.enter(r_gamemode);
  run.store("SaveFile.sav", "[SaveFile Information]\n");
  run.game.create(o_progressask);
  run.tap('N');
  EXPECT_FALSE(run.game.exists(o_progressask));
  EXPECT_TRUE(storySaveExists(run.game));

  run.game.mode = {.challenges = true, .levelselect = true, .hardmodedifficulty = 7};
  run.game.run.boss[4] = true;
  run.game.create(o_progressask);
  run.tap('Y');
  EXPECT_EQ(run.game.room(), r_lvl1);
  EXPECT_FALSE(run.game.run.boss[4]);
  EXPECT_TRUE(run.game.exists(o_coincounter));
  EXPECT_FALSE(storySaveExists(run.game));
  // This write goes through only if Y has cleared challenges and levelselect, since either flag
  // blocks it.
  scr_savegame(run.game);
  EXPECT_TRUE(storySaveExists(run.game));
}

TEST(NewGame, HiddenRunsSurviveARestartOfTheProgram) {
  Stage first;
  // The colour filter, the skin and the move keys, swapped to 37 for right and 39 for left, are
  // the three conditions. startnewgame must notice them and store the result, which a second stage
  // then loads.
  first.game.settings.colorblindsettings = ColorFilter::grayscale;
  first.game.cosmetics.skinselected = 35;
  first.game.controls = {
      .controlsmoveright = "37", .controlsmoveleft = "39", .controlsjump = "X", .controlsinteract = "Z"};
  startnewgame(first.game);

  Stage run(first.files);
  scr_loading(run.game);
  EXPECT_TRUE(run.game.hiddenrun == (HiddenRuns{true, true, true}));
}

}  // namespace
}  // namespace zephlin
