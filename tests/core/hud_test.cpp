/*
 * Checks the displays and rules that run on top of a level: the clock, hard mode's limits, the
 * counters, level skipping and the opening fade. The tests set the run's numbers directly, play a
 * level for some frames, and then look at the texts drawn or the room reached. Times are given in
 * frames, so tests that change the rate derive their waits from it.
 */
#include "core/boot/loader.h"
#include "support/stage.h"

namespace zephlin {
namespace {

TEST(PlayClock, CountsSecondsWhileDeltaStaysInFrames) {
  Stage run;
  scr_loading(run.game);
  run.setRate(120);
  run.playAs(r_lvl1);
  run.wait(120);
  EXPECT_NEAR(run.game.run.time, 1, 1e-9);
  EXPECT_NEAR(run.game.run.delta, 1, 1e-9);
  EXPECT_TRUE(run.shows("1.00"));

  // A pause stops the run's clock at 1 second, while the total time goes on to 2.
  run.game.run.pause = true;
  run.wait(120);
  EXPECT_NEAR(run.game.run.time, 1, 1e-9);
  EXPECT_NEAR(run.game.stats.totaltime, 2, 1e-9);
}

TEST(HardMode, EndsWhenTheLivesOrTheTimeAreUpEvenUnwatched) {
  struct Case {
    int difficulty, deaths;
    bool infinite, ends;
  };
  // With three lives, two deaths go on and three end the run, unless lives are infinite. Half a
  // second is left in every case, but only difficulty 6 ends by it, within the 32 frames allowed.
  for (const auto& [difficulty, deaths, infinite, ends] :
       {Case{5, 2, false, false}, {5, 3, false, true}, {5, 9, true, false}, {6, 0, false, true}}) {
    Stage run;
    run.watching = false;
    run.replace(r_hardmodedeathroom);
    run.game.mode = {.hardmode = true, .hardmodedifficulty = difficulty};
    run.game.run = {.deaths = deaths, .hardmodelives = {3}, .timeleftHM = 0.5};
    run.game.cheat.infinitelivessettings = infinite;
    run.playAs(r_lvl1);
    EXPECT_FALSE(run.game.exists(o_coincounter));
    EXPECT_EQ(run.waitUntil([&] { return run.game.room() == r_hardmodedeathroom; }, 32), ends) << difficulty << deaths;
  }
}

TEST(Counters, ShowLivesRecordsAndSplits) {
  Stage run;
  run.game.mode.endless = true;
  run.game.run = {.deaths = 2, .hardmodelives = {49}};
  run.game.endlessrun.endlesslevel = 1;
  run.game.create(o_levelcounter);
  run.playAs(r_lvl21);
  run.wait();
  // 49 lives less 2 deaths.
  EXPECT_TRUE(run.shows("47") && run.shows("NEW HIGHSCORE!"));

  run.game.mode.endless = false;
  run.game.create(o_showworldtimeHUD);
  run.game.run.worldtime[1] = 118.5;
  run.wait(60);
  EXPECT_TRUE(run.shows("118.50"));
  run.wait(100);
  EXPECT_FALSE(run.game.exists(o_showworldtimeHUD));
}

TEST(Counters, FadeRowByRowWhileThePlayerStandsBehindThem) {
  struct Case {
    Vec2 onScreen;
    double coins, clock, deaths;
  };
  // The rows lie below each other: coins, clock, deaths. Going down at x 32, the player covers one
  // more row each time, until all three fade to 0.2. At x 100 only the clock is wide enough to be
  // covered, and at 200 nothing is.
  for (const auto& [onScreen, coins, clock, deaths] : {Case{{32, 640}, 1, 1, 1},
                                                       {{32, 672}, 0.2, 1, 1},
                                                       {{32, 704}, 0.2, 0.2, 1},
                                                       {{32, 720}, 0.2, 0.2, 0.2},
                                                       {{100, 720}, 1, 0.2, 1},
                                                       {{200, 720}, 1, 1, 1}}) {
    Stage run;
    run.game.run = {.pause = true, .time = 12.5, .deaths = 7, .special = 3};
    run.playAs(r_lvl1, "size 3000 768\nplace o_player 1512 0\n");
    // Added to the view's corner, because the counters stand still on the screen while the room
    // scrolls.
    run.game.first(o_player)->moveTo(run.game.viewCorner() + onScreen);
    run.wait();
    // The texts tell the rows apart: 3 coins, 12.50 seconds, 7 deaths. A row not drawn would read
    // as alpha 0 and fail.
    std::map<std::string, double> alphas;
    for (const DrawnText& text : run.picture.texts) alphas[text.text] = text.alpha;
    EXPECT_EQ(std::tuple(alphas["3"], alphas["12.50"], alphas["7"]), std::tuple(coins, clock, deaths)) << onScreen.y;
  }
}

TEST(Counters, ShowTheEditorsDeathsOnlyInAPlayTest) {
  for (EditorMode mode : {EditorMode::build, EditorMode::play}) {
    Stage run;
    run.game.editor.LEMode = mode;
    run.game.run.deaths = 77;
    run.enter(r_leveleditor, "place o_deathcounter 0 0\n");
    run.wait();
    EXPECT_EQ(run.shows("77"), mode == EditorMode::play);
  }
}

// Skin 10 needs the colour in words and skin 11 does not. The skin changes in mid-level, so the
// text has to follow it at once.
TEST(Counters, NameTheColourThatASkinHides) {
  Stage run;
  run.playAs(r_lvl21, kPlayerOnALedge);
  for (int skin : {10, 11}) {
    run.game.cosmetics.skinselected = skin;
    run.wait();
    EXPECT_EQ(run.shows("Color: Red"), skin == 10);
  }
}

struct LevelSkip : testing::Test {
  void start(Room room, int coins) {
    // Remembers the room after this one, which is where a skip has to lead.
    next = run.replace(run.game.rooms().neighbour(room, 1));
    run.game.run.special = coins;
    run.playAs(room);
    run.wait();
  }

  Stage run;
  Room next;
};

TEST_F(LevelSkip, NeedsAnUnbrokenHoldAndCostsFourCoins) {
  run.game.controls.controlsskiplevel = "16";
  run.game.checkpoint.checkpointX = 64;
  start(r_hatmerchantroom, 5);
  EXPECT_TRUE(run.shows("Hold [Shift] to skip"));
  // Two holds of 30 frames add up to more than the 44 that are enough below, but letting go starts
  // the count again.
  run.tap(vk_shift, 30);
  run.tap(vk_shift, 30);
  EXPECT_EQ(run.game.room(), r_hatmerchantroom);

  run.tap(vk_shift, 44);
  EXPECT_EQ(run.game.room(), next);
  // Four of the five coins are gone.
  EXPECT_EQ(run.game.run.special, 1);
  EXPECT_EQ(run.game.checkpoint.checkpointX, 0);
  EXPECT_EQ(run.saved("Stats.sav").real("Stats", "Total Skips"), 1);
  EXPECT_TRUE(run.steam.GetAchievement("BYE_BYE_LEVEL") && run.steam.GetAchievement("UH_OH"));
  EXPECT_FALSE(run.shows("to skip"));
}

TEST_F(LevelSkip, OnePressSkipsOneLevel) {
  run.game.settings.skiplevelholdsettings = false;
  start(r_hatmerchantroom, 8);
  // The key stays down for 60 frames. A second skip would show as another room and 0 coins instead
  // of 4.
  run.tap('C', 60);
  EXPECT_EQ(run.game.room(), next);
  EXPECT_EQ(run.game.run.special, 4);
}

TEST_F(LevelSkip, IsRefusedAroundTheBosses) {
  for (const auto& [room, answer] :
       {std::pair{r_boss1, "You can't skip"}, {r_truelvl100_p1, "It's no use."}, {r_boss5, "You can't just"}}) {
    // Four coins are enough to pay for a skip, so the refusal comes from the room and not from the
    // price.
    start(room, 4);
    run.tap('C', 60);
    EXPECT_EQ(run.game.room(), room);
    EXPECT_TRUE(run.shows(answer));
  }
}

TEST(Fade, OpensInTwoThirdsOfASecondAtAnyRateButNotInTheTale) {
  for (int rate : {60, 150}) {
    Stage run;
    run.setRate(rate);
    run.playAs(r_lvl1);
    // The fade must still be there after 0.6 seconds and gone after 0.7: frames 36 and 42 at a
    // rate of 60, 90 and 105 at 150.
    run.wait(rate * 6 / 10);
    EXPECT_TRUE(run.game.exists(o_fadein));
    run.wait(rate / 10);
    EXPECT_FALSE(run.game.exists(o_fadein));
    run.enter(r_tale);
    EXPECT_FALSE(run.game.exists(o_fadein));
  }
}

}  // namespace
}  // namespace zephlin
