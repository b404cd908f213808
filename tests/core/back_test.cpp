/*
 * Checks where Back leads from menus, prompts, pages and paused runs, and what it must clear or
 * settle on the way. Most tests go through expectBack, which can be called several times in a row
 * to peel off one layer after another. The rest press Esc or click the button, to show that these
 * reach the same behaviour. The endless tests also cover the credits and records that a run earns
 * when it ends.
 */
#include "core/back.h"

#include "core/rewards.h"
#include "support/stage.h"

namespace zephlin {
namespace {

/// Uses Back in a bare `from`, and expects to stand in `to` afterwards.
void expectBack(Stage& run, Room from, Room to) {
  run.replace(to);
  // Entering only when elsewhere lets a second call carry on in the same room, with the pages and
  // prompts that the first call left open.
  if (run.game.room() != from) run.enter(from);
  scr_back(run.game);
  run.wait();
  EXPECT_EQ(run.game.room(), to) << "from " << from.text();
}

// The last route stays where it is: in a level that is not paused, Back leads nowhere.
TEST(Back, LeadsFromEachSideModesScreenToItsParent) {
  const std::pair<Room, Room> routes[] = {
      {r_kaizowin, r_mainmenu},
      {r_challenges, r_funmodemenu},
      {r_customlevelmenu, r_funmodemenu},
      {r_endlessrunmenu, r_funmodemenu},
      {r_localmultiplayermenu, r_funmodemenu},
      {r_workshoplevelwin, r_customlevelmenu},
      {r_lvl1, r_lvl1},
  };
  for (const auto& [from, to] : routes) {
    Stage run;
    expectBack(run, from, to);
  }
}

TEST(Back, IsReachedByEscAndByTheButtonOnEveryRealScreen) {
  const std::pair<Room, Room> routes[] = {
      {r_support, r_mainmenu},       {r_stats, r_mainmenu},        {r_achievements, r_mainmenu},
      {r_credits, r_mainmenu},       {r_settings, r_mainmenu},     {r_iapjoke, r_mainmenu},
      {r_gamemode, r_mainmenu},      {r_hardmodediff, r_gamemode}, {r_levelselectmenu, r_gamemode},
      {r_funmodemenu, r_gamemode},   {r_skinmenu, r_funmodemenu},  {r_onlineleaderboard, r_funmodemenu},
      {r_challenges, r_funmodemenu}, {r_tutorialwin, r_mainmenu},  {r_gameoverscreen, r_hardmodediff},
  };
  // One stage serves all the routes, so whatever a screen leaves behind is carried into the next.
  Stage run;
  run.boot();
  for (const auto& [from, to] : routes)
    for (bool byKey : {true, false}) {
      // Set on every pass, so that the flag the game over screen needs is off again for the other
      // screens.
      run.game.mode.hardmode = from == r_gameoverscreen;
      run.game.enterRoom(from);
      run.wait(30);
      byKey ? run.tap(vk_escape) : run.click(o_returnbutton);
      EXPECT_EQ(run.game.room(), to) << from.text() << (byKey ? " by key" : " by button");
    }
}

// The level select flag alone decides which menu is reached. The menu's track must be the only one
// left, and the cursor must be visible again.
TEST(Back, ThePauseMenusButtonLeadsToAMenuWithItsMusic) {
  for (bool levelselect : {false, true}) {
    Stage run;
    run.boot();
    run.game.mode.levelselect = levelselect;
    run.play(r_lvl1);
    run.tap(vk_escape, 10);
    run.click(o_returnbutton);
    run.wait(70);
    EXPECT_EQ(run.game.room(), levelselect ? r_levelselectmenu : r_mainmenu);
    EXPECT_THAT(run.tracks(), testing::ElementsAre(m_mainmenu));
    EXPECT_EQ(run.game.audio.outputGain(run.game.audio.voices().front()), 0.25);
    EXPECT_NE(run.game.window.cursor, Cursor::hidden);
  }
}

TEST(Back, LeavesThePromptAloneWhileTheWheelSpins) {
  Stage run;
  run.boot();
  run.game.enterRoom(r_gamemode);
  run.click(o_wheelicon);
  run.wait(90);
  run.click(o_bigwheel);
  run.game.create(o_progressask);
  run.tap(vk_escape);
  EXPECT_TRUE(run.game.exists(o_progressask));
  // Asserted, because the second Esc proves something only once the wheel has stopped.
  ASSERT_TRUE(run.waitUntil([&] { return !run.game.hooks().wheelIsSpinning(run.game); }));
  run.tap(vk_escape);
  EXPECT_FALSE(run.game.exists(o_progressask) || run.game.exists(o_wheelpaycooldown));
}

// The first Back closes the open month and brings up the twelve month buttons. The second, in the
// same room, leaves the calendar.
TEST(Back, ClosesAnOpenMonthBeforeLeavingTheCalendar) {
  Stage run;
  run.enter(r_calendar, "place o_calendarbuttonmaker 0 0\nplace o_calendarweekcounter 0 0\n");
  expectBack(run, r_calendar, r_calendar);
  EXPECT_FALSE(run.game.exists(o_calendarlevel) || run.game.exists(o_calendarweekcounter));
  EXPECT_EQ(run.game.count(o_monthbuttonC), 12);
  expectBack(run, r_calendar, r_funmodemenu);
}

TEST(Back, ClosesPagesAndPromptsBeforeLeavingAScreen) {
  Stage run;
  Game& game = run.game;
  game.menu.choosesettings = SettingsPage::audio;
  // The first Back closes the audio page and stays, by which time the settings are on disk. The
  // second leaves the screen.
  expectBack(run, r_settings, r_settings);
  EXPECT_TRUE(run.files->exists("Save Files/Settings.sav"));
  expectBack(run, r_settings, r_mainmenu);
  // Two Backs in the main menu must still leave one quit prompt, not a stack of them.
  expectBack(run, r_mainmenu, r_mainmenu);
  expectBack(run, r_mainmenu, r_mainmenu);
  EXPECT_EQ(game.count(o_quitask), 1);

  run.enter(r_gamemode);
  game.create(o_progressask);
  expectBack(run, r_gamemode, r_gamemode);
  expectBack(run, r_gamemode, r_mainmenu);

  game.customendless.CESConfigure = CustomEndlessPage::music;
  // From the music page, two Backs stay inside the endless menu and the third leaves it.
  for (Room to : {r_endlessrunmenu, r_endlessrunmenu, r_funmodemenu}) expectBack(run, r_endlessrunmenu, to);
}

// With the overlay open, Back takes away just that layer: the pause screen, the pause and the
// endless mode must all survive.
TEST(Back, ClosesTheSettingsOverlayWithoutEndingTheRun) {
  Stage run;
  run.game.mode.endless = true;
  run.playAs(r_lvl1);
  run.tap(vk_escape);
  run.click(o_settings);
  ASSERT_TRUE(run.game.exists(o_settingspausemenu));
  expectBack(run, r_lvl1, r_lvl1);
  EXPECT_FALSE(run.game.exists(o_settingspausemenu) || run.game.exists(o_allsettings));
  EXPECT_TRUE(run.game.paused() && run.game.mode.endless && run.game.exists(o_pausescreen));
}

TEST(Back, StepsBackThroughTheLobby) {
  Stage run;
  Lobby& lobby = run.game.lobby;
  lobby = {.multiplayerplayers = 3,
           .multiplayerplayerconfigchoose = 4,
           .multiplayerplayercontrols = {0, 1, 2, -3},
           .chooseminigameMU = true};
  // The choice goes from 4 to 3, 2 and 1, and the fourth Back leaves it at 1. Along the way
  // entries 1 and 2 of the controls turn into -1 and -2, minus their own index, as entry 3 was
  // from the start.
  for (int player : {3, 2, 1, 1}) {
    expectBack(run, r_localmultiplayermenu, r_localmultiplayermenu);
    EXPECT_EQ(lobby.multiplayerplayerconfigchoose, player);
  }
  EXPECT_THAT(lobby.multiplayerplayercontrols, testing::ElementsAre(0, -1, -2, -3));
  expectBack(run, r_localmultiplayermenu, r_funmodemenu);

  // A paused minigame returns to the lobby, although an ordinary paused run goes to the main menu.
  run.game.run.pause = lobby.chooseminigameMU = true;
  expectBack(run, r_lvl1, r_localmultiplayermenu);
}

// The first exit, with no flag set, is the plain story run. Every run starts with deaths, beaten
// bosses and a checkpoint, so the checks below fail if Back forgets to reset one of them.
TEST(Back, LeavesAPausedRunForItsMenuWithNothingLeftOver) {
  const std::pair<ModeFlags, Room> exits[] = {
      {{}, r_mainmenu},
      {{.levelselect = true}, r_levelselectmenu},
      {{.hardmode = true, .hardmodedifficulty = 3}, r_mainmenu},
      {{.challenges = true}, r_challenges},
      {{.endless = true}, r_endlessrunmenu},
      {{.calendar = true}, r_calendar},
      {{.workshop = true}, r_customlevelmenu},
  };
  for (const auto& [mode, menu] : exits) {
    Stage run;
    Game& game = run.game;
    game.mode = mode;
    game.run = {.deaths = 3, .hardmodelives = {5}, .boss = decltype(game.run.boss)::filled(true)};
    game.checkpoint.checkpointX = 64;
    run.playAs(r_lvl1);
    run.tap(vk_escape, 70);
    expectBack(run, r_lvl1, menu);

    EXPECT_FALSE(game.paused() || game.exists(o_time) || game.run.deaths > 0);
    EXPECT_FALSE(game.mode.hardmode || game.mode.challenges || game.mode.endless || game.mode.workshop);
    EXPECT_THAT(game.run.boss.values, testing::Each(false));
    EXPECT_TRUE(game.checkpoint == Checkpoint{});
    EXPECT_EQ(game.audio.musicGroupGain(), 1);
  }
}

// A lost run goes back to the choice of difficulty, where a paused hard mode run would go to the
// main menu.
TEST(Back, LeavesALostHardModeRunWithoutItsCheckpoint) {
  Stage run;
  run.game.mode.hardmode = true;
  run.game.checkpoint.checkpointX = 64;
  expectBack(run, r_gameoverscreen, r_hardmodediff);
  EXPECT_TRUE(run.game.checkpoint == Checkpoint{});
  EXPECT_TRUE(run.game.audio.playing(m_mainmenu));
}

struct EndlessSettlement : testing::Test {
  void playTo(EndlessMode mode, int levels) {
    // Assigning the whole struct also clears the mode flags that an earlier run in the same test
    // has left.
    game.mode = {.endless = true, .endlessrunmode = mode};
    game.online.creditsmultiplier = 1.5;
    game.endlessrun.endlesslevel = levels;
    run.playAs(r_lvl1);
  }

  Stage run;
  // Bound to the stage above, which therefore has to be declared first.
  Game& game = run.game;
};

TEST_F(EndlessSettlement, PaysEachRunOnceAndKeepsThePreviousRecord) {
  game.records.endlesslevelhighscore = 10;
  playTo(EndlessMode::oldSchool, 51);
  // The second call must change nothing: a repeated settlement would pay twice and replace the
  // previous record of 10 with the new 51.
  endlessrunend(game, ScoreUpload::send);
  endlessrunend(game, ScoreUpload::send);
  EXPECT_EQ(game.endlessrun.previousrecord, 10);
  expectBack(run, r_gameoverscreen, r_endlessrunmenu);
  EXPECT_EQ(run.saved("Stats.sav").real("Stats", "Credits"), 38);
  EXPECT_EQ(run.saved("Endless.sav").real("Endless", "Highscore"), 51);
  EXPECT_EQ(run.saved("Skins.sav").real("Skins", "Very Animated Skin"), 1);
  EXPECT_EQ(game.endlessrun.endlesslevel, 0);

  // A custom run of 60 levels beats the 51 on record and still leaves it alone. It pays 18
  // credits, where the next test gets 45 for the same 60 levels in normal mode.
  playTo(EndlessMode::custom, 60);
  expectBack(run, r_lvl1, r_endlessrunmenu);
  EXPECT_EQ(game.stats.creditscurrency, 38 + 18);
  EXPECT_TRUE(game.records == Records{.endlesslevelhighscore = 51});
}

TEST_F(EndlessSettlement, CheatsEarnNoRecordAndInfiniteLivesNoCredits) {
  game.cheat.cheats = true;
  playTo(EndlessMode::normal, 60);
  expectBack(run, r_lvl1, r_endlessrunmenu);
  EXPECT_TRUE(game.records == Records{});
  EXPECT_EQ(game.stats.creditscurrency, 45);

  // The credits stay at the 45 of the first run, so this one has paid nothing.
  game.cheat.infinitelivessettings = true;
  playTo(EndlessMode::normal, 60);
  expectBack(run, r_lvl1, r_endlessrunmenu);
  EXPECT_EQ(game.stats.creditscurrency, 45);
}

}  // namespace
}  // namespace zephlin
