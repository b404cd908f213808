#include "core/boot/loader.h"
#include "core/stage.h"

namespace zephlin {
namespace {

TEST(PlayClock, CountsSecondsWhileDeltaStaysInFrames) {
  Stage run;
  scr_loading(run.game);
  run.setRate(120);
  run.playBare(r_lvl1);
  run.wait(120);
  EXPECT_NEAR(run.game.run.time, 1, 1e-9);
  EXPECT_NEAR(run.game.run.delta, 1, 1e-9);
  EXPECT_TRUE(run.shows("1.00"));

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
  for (const auto& [difficulty, deaths, infinite, ends] :
       {Case{5, 2, false, false}, {5, 3, false, true}, {5, 9, true, false}, {6, 0, false, true}}) {
    Stage run;
    run.watching = false;
    run.bare(r_hardmodedeathroom);
    run.game.mode = {.hardmode = true, .hardmodedifficulty = difficulty};
    run.game.run = {.deaths = deaths, .hardmodelives = {3}, .timeleftHM = 0.5};
    run.game.cheat.infinitelivessettings = infinite;
    run.playBare(r_lvl1);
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
  run.playBare(r_lvl21);
  run.wait();
  EXPECT_TRUE(run.shows("47") && run.shows("NEW HIGHSCORE!"));

  run.game.mode.endless = false;
  run.game.create(o_showworldtimeHUD);
  run.game.run.worldtime[1] = 118.5;
  run.wait(60);
  EXPECT_TRUE(run.shows("118.50"));
  run.wait(100);
  EXPECT_FALSE(run.game.exists(o_showworldtimeHUD));
}

TEST(Counters, NameTheColourThatASkinHides) {
  Stage run;
  run.playBare(r_lvl21, kPlayerOnFloor);
  for (int skin : {10, 11}) {
    run.game.cosmetics.skinselected = skin;
    run.wait();
    EXPECT_EQ(run.shows("Color: Red"), skin == 10);
  }
}

struct LevelSkip : testing::Test {
  void start(Room room, int coins) {
    next = run.bare(run.game.rooms().neighbour(room, 1));
    run.game.run.special = coins;
    run.playBare(room);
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
  run.tap(vk_shift, 30);
  run.tap(vk_shift, 30);
  EXPECT_EQ(run.game.room(), r_hatmerchantroom);

  run.tap(vk_shift, 44);
  EXPECT_EQ(run.game.room(), next);
  EXPECT_EQ(run.game.run.special, 1);
  EXPECT_EQ(run.game.checkpoint.checkpointX, 0);
  EXPECT_EQ(run.saved("Stats.sav").real("Stats", "Total Skips"), 1);
  EXPECT_TRUE(run.steam.GetAchievement("BYE_BYE_LEVEL") && run.steam.GetAchievement("UH_OH"));
  EXPECT_FALSE(run.shows("to skip"));
}

TEST_F(LevelSkip, OnePressSkipsOneLevel) {
  run.game.settings.skiplevelholdsettings = false;
  start(r_hatmerchantroom, 8);
  run.tap('C', 60);
  EXPECT_EQ(run.game.room(), next);
  EXPECT_EQ(run.game.run.special, 4);
}

TEST_F(LevelSkip, IsRefusedAroundTheBosses) {
  for (const auto& [room, answer] :
       {std::pair{r_boss1, "You can't skip"}, {r_truelvl100_p1, "It's no use."}, {r_boss5, "You can't just"}}) {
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
    run.playBare(r_lvl1);
    run.wait(rate * 6 / 10);
    EXPECT_TRUE(run.game.exists(o_fadein));
    run.wait(rate / 10);
    EXPECT_FALSE(run.game.exists(o_fadein));
    run.enterBare(r_tale);
    EXPECT_FALSE(run.game.exists(o_fadein));
  }
}

}  // namespace
}  // namespace zephlin
