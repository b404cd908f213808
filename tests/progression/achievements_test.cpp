/*
 * Sets statistics or modes directly, has the game save or check them, and reads back which
 * achievements are held. The later tests look at the achievements screen itself: whether its texts
 * fit, how tiles show progress, and how a secret stays covered until it is unlocked.
 */
#include "progression/achievements.h"

#include "core/saves.h"
#include "fixture.h"

namespace zephlin {
namespace {

using AchievementsTest = ProgressionTest;

TEST_F(AchievementsTest, ASaveGrantsEveryTierReachedUnlessCheating) {
  game.stats.totaldeaths = 10;
  // Half a million jumps bring both JUMP_1 and JUMP_11 in a single save, just as 10 deaths bring
  // the first two tiers but not the third.
  game.stats.totaljumps = 500000;
  game.stats.totalcoins = 4;
  game.cheat.cheats = true;
  scr_savestats(game);
  EXPECT_FALSE(achieved("DEATHS_1"));

  game.cheat.cheats = false;
  scr_savestats(game);
  for (const char* name : {"DEATHS_1", "DEATHS_2", "JUMP_1", "JUMP_11", "COIN_1"}) EXPECT_TRUE(achieved(name)) << name;
  for (const char* name : {"DEATHS_3", "COIN_2", "LEVEL_COMPLETION_1"}) EXPECT_FALSE(achieved(name)) << name;
}

TEST_F(AchievementsTest, ABossCountsOnlyInItsOwnRoom) {
  // Both bosses are marked as beaten, so only the current room can tell them apart.
  game.run.boss[1] = game.run.boss[2] = true;
  game.defineRoom(game.rooms().parse("r_boss2", "", "an empty arena"));
  game.enterRoom(r_boss2);
  scr_checkachievements(game);
  EXPECT_FALSE(achieved("BOSS_KILL_1"));
  EXPECT_TRUE(achieved("BOSS_KILL_2"));
}

TEST_F(AchievementsTest, CustomEndlessRunsDoNotCount) {
  game.mode.endless = true;
  game.endlessrun.endlesslevel = 20;
  game.mode.endlessrunmode = EndlessMode::custom;
  scr_checkachievements(game);
  EXPECT_FALSE(achieved("ENDLESS_BEGINNER"));

  game.mode.endlessrunmode = EndlessMode::oldSchool;
  scr_checkachievements(game);
  EXPECT_TRUE(achieved("ENDLESS_RUNNER"));
  EXPECT_FALSE(achieved("ENDLESS_EXPERT"));
}

TEST_F(AchievementsTest, EveryTileHasAnIconAndTextsThatFit) {
  ASSERT_EQ(game.texts("achievements").sectionNames().size(), kGoalCount);
  for (int number = 1; number <= kGoalCount; ++number) {
    const Goal goal = goalOf(game, number);
    SCOPED_TRACE(goal.name);
    EXPECT_TRUE(goal.icon);
    // Measuring depends on the font selected at that moment, so it is set before each text.
    game.draw.font = fnt_death;
    EXPECT_LE(game.draw.measure(goal.title).x * goal.titleScale, 210);
    game.draw.font = fnt_cool2;
    // At 16 a line, a height of 66 leaves room for four lines.
    EXPECT_LE(game.draw.measure(goal.description, {.lineHeight = 16, .wrap = 210}).y, 66);
  }
}

TEST_F(AchievementsTest, TilesShowProgressAndKeepSecrets) {
  game.stats.totallevelcompleted = 5;
  run.click(o_achievementbutton);
  run.wait();
  EXPECT_EQ(drawn("Understanding The Basics").color, c_lime);
  EXPECT_EQ(drawn("Beginner").color, c_yellow);

  // Set before the room is entered, so that it opens with the secret tile in view.
  game.menu.achievementsscroll = 2500;
  visit(r_achievements);
  EXPECT_TRUE(run.shows("An... egg?") && run.shows("(Secret Achievement)"));
  EXPECT_FALSE(run.shows("W2-L3"));
  run.steam.SetAchievement("EASTEREGG_1");
  run.wait();
  EXPECT_TRUE(run.shows("W2-L3"));

  run.wheel(-100);
  run.wait(120);
  EXPECT_NEAR(game.menu.achievementsscroll, 5396, 0.01);
  EXPECT_TRUE(run.shows("Buffed Spikes!"));
}

TEST_F(AchievementsTest, TheResetToolActsAtTheTwentySixthPress) {
  run.steam.SetAchievement("YOU_WIN");
  game.create(o_steamachievementreset);
  // Checked after 25 presses and again after the 26th, which pins the limit from both sides.
  for (int press = 0; press < 25; ++press) run.tap('A');
  EXPECT_TRUE(achieved("YOU_WIN"));
  run.tap('A');
  EXPECT_FALSE(achieved("YOU_WIN"));
}

}  // namespace
}  // namespace zephlin
