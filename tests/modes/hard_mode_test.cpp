/*
 * Plays hard mode the way a player meets it: its button opens, a difficulty is chosen, and a run
 * is lost by death or by the clock. chooseDifficulty always starts from r_lvl1, so the room after
 * the click tells the result: r_hardmodediff when the button refused, r_lvl1 when the run began.
 * The tests of lost runs begin with the same helper and then let frames pass until
 * r_hardmodedeathroom comes.
 */
#include <gmock/gmock.h>

#include "core/saves.h"
#include "support/stage.h"

namespace zephlin {
namespace {

void chooseDifficulty(Stage& run, Kind button, int unlocked) {
  run.replace(r_lvl1);
  run.game.records.hardmodeunlock = unlocked;
  run.game.enterRoom(r_hardmodediff);
  run.click(button);
}

bool showsClock(const Harness& run) {
  return std::ranges::any_of(run.picture.all<draw::Sprite>(), [&](const draw::Sprite& drawn) {
    return drawn.sprite == run.game.assets().indexOf(s_time);
  });
}

TEST(HardMode, ItsButtonOpensOnceTheStoryIsWonAndWaitsForThePrompt) {
  Stage run;
  run.game.enterRoom(r_gamemode);
  run.click(o_hardmode);
  EXPECT_EQ(run.game.room(), r_gamemode);

  run.game.records.hardmodeunlock = 1;
  scr_savehardmode(run.game);
  run.game.enterRoom(r_gamemode);
  // While o_progressask exists the click is swallowed; answering N removes that obstacle, and the
  // same click then opens the room.
  run.game.create(o_progressask);
  run.click(o_hardmode);
  EXPECT_EQ(run.game.room(), r_gamemode);

  run.tap('N');
  run.click(o_hardmode);
  EXPECT_EQ(run.game.room(), r_hardmodediff);
  EXPECT_TRUE(run.steam.GetAchievement("OH_NO_THERES_MORE"));
}

TEST(HardMode, EachDifficultyOpensInTurnAndSetsItsLimits) {
  const std::tuple<Kind, int, double> difficulties[] = {
      {o_easybuttonHM, 100, 0},    {o_mediumbuttonHM, 50, 0}, {o_hardbuttonHM, 15, 0},     {o_impossiblebuttonHM, 3, 0},
      {o_onechancebuttonHM, 1, 0}, {o_yeahglHM, 1, 10},       {o_eternalsufferingHM, 1, 8}};
  int number = 0;
  for (const auto& [button, lives, seconds] : difficulties) {
    Stage run;
    // Each button but the first is tried with one unlock too few. The third, o_hardbuttonHM, must
    // stay shut at 2 and start a run with 15 lives at 3.
    if (++number > 1) {
      chooseDifficulty(run, button, number - 1);
      EXPECT_EQ(run.game.room(), r_hardmodediff);
    }
    chooseDifficulty(run, button, number);
    EXPECT_EQ(run.game.room(), r_lvl1);
    EXPECT_EQ(run.game.mode.hardmodedifficulty, number);
    EXPECT_EQ(run.game.run.hardmodelives.count, lives);
    EXPECT_EQ(run.game.run.timeleftHM, seconds);
    EXPECT_EQ(run.presence.status().details, "Hard Mode - World 1");
  }
}

TEST(HardMode, AHoveredDifficultyDescribesItselfOnlyWhenOpen) {
  Stage run;
  run.game.records.hardmodeunlock = 2;
  run.game.enterRoom(r_hardmodediff);
  for (Kind button : {o_mediumbuttonHM, o_hardbuttonHM}) {
    run.move(run.game.bounds(*run.game.first(button)).centre());
    EXPECT_EQ(run.shows("getting 1UPs is more rare"), button == o_mediumbuttonHM);
  }
}

TEST(HardMode, ALostRunPassesTheDeathRoomAndLeavesNothingToTheNext) {
  Stage run;
  chooseDifficulty(run, o_yeahglHM, 6);
  run.game.checkpoint.checkpointX = 640;
  run.game.run.boss[1] = true;
  run.game.run.gameoverplayerX = 3000;
  run.game.run.gameoverplayerY = -200;
  // o_yeahglHM grants one life, so a single death ends the run on the next frame.
  run.game.run.deaths = 1;
  run.wait();
  ASSERT_EQ(run.game.room(), r_hardmodedeathroom);
  // The death was put at 3000, -200, far from the start, and the body must still land inside the
  // view.
  EXPECT_TRUE(run.game.view().contains(run.game.first(o_playerdead)->position()));
  // The room lasts 72 frames from here: still there after 71, gone with the next.
  run.wait(71);
  EXPECT_FALSE(showsClock(run));
  EXPECT_EQ(run.game.room(), r_hardmodedeathroom);
  run.wait();
  EXPECT_EQ(run.game.room(), r_gameoverscreen);
  EXPECT_THAT(run.tracks(), testing::ElementsAre(m_gameover));

  run.game.enterRoom(r_hardmodediff);
  // The checkpoint, boss flag and death count set by hand above must all be cleared on entering
  // the difficulty choice.
  EXPECT_EQ(run.game.checkpoint, Checkpoint{});
  EXPECT_FALSE(run.game.run.boss[1]);
  EXPECT_EQ(run.game.run.deaths, 0);
}

TEST(HardMode, ATimeOutShowsTheClock) {
  Stage run;
  chooseDifficulty(run, o_eternalsufferingHM, 7);
  ASSERT_TRUE(run.waitUntil([&] { return run.game.room() == r_hardmodedeathroom; }));
  run.wait();
  EXPECT_TRUE(showsClock(run));
}

}  // namespace
}  // namespace zephlin
