/*
 * Follows the tale from the old man's room into r_tale and back, or past it when it is not told.
 * The cases walk the player with walkOn, which gives the room reached, so r_tale means that the
 * tale began and the next neighbour means that it was passed over. Waits are counted in frames.
 */
#include <gmock/gmock.h>

#include "support/stage.h"

namespace zephlin {
namespace {

/// Walks right from the start of the old man's room until it is left, and gives the room reached.
Room walkOn(Harness& run) {
  run.hold(vk_right);
  // Gives up after 1500 steps or when the player is gone. The room returned is then still
  // r_taleroom, which fails the caller's comparison.
  run.waitUntil([&] { return run.game.room() != r_taleroom || !run.game.exists(o_player); }, 1500);
  run.release(vk_right);
  return run.game.room();
}

TEST(Tale, PlaysAloneAtItsOwnRateWithTheClockStopped) {
  Stage run;
  run.setRate(144);
  run.enter(r_lvl86);
  run.play(r_taleroom);
  ASSERT_EQ(walkOn(run), r_tale);
  // Taken on arrival, to be compared with the clock 3399 frames later.
  const double time = run.game.run.time;

  run.wait(700);
  EXPECT_EQ(run.game.window.rate, 30);
  EXPECT_EQ(run.game.audio.gain(m_thecastle), 0);
  EXPECT_TRUE(run.game.audio.playing(m_tale));
  EXPECT_FALSE(run.game.exists(o_tale6));
  EXPECT_EQ(run.game.first(o_tale7)->image_alpha, 0.75);

  // With the 700 before it this makes 3399 frames, the last of the tale. The next one leads back
  // to r_taleroom.
  run.wait(2699);
  EXPECT_EQ(run.game.first(o_tale21)->image_alpha, 1);
  EXPECT_EQ(run.game.run.time, time);

  run.wait();
  EXPECT_EQ(run.game.room(), r_taleroom);
  EXPECT_EQ(run.game.window.rate, 144);
  run.wait(30);
  EXPECT_THAT(run.tracks(), testing::ElementsAre(m_thecastle));
  EXPECT_EQ(run.game.audio.gain(m_thecastle), run.game.settings.musicvolume);
}

TEST(Tale, CanBeSkippedAndIsToldOnceARun) {
  Stage run;
  run.play(r_taleroom);
  ASSERT_EQ(walkOn(run), r_tale);
  run.tap('S');
  EXPECT_EQ(run.game.window.rate, 60);
  EXPECT_FALSE(run.game.audio.playing(m_tale));
  // The second walk from the same room reaches the neighbour, so the tale does not start again in
  // this run.
  EXPECT_EQ(walkOn(run), run.game.rooms().neighbour(r_taleroom, 1));
}

TEST(Tale, IsNotToldInHardMode) {
  Stage run;
  run.game.mode.hardmode = true;
  run.game.run.hardmodelives = {1};
  run.play(r_taleroom);
  EXPECT_FALSE(run.game.exists(o_oldman));
  EXPECT_EQ(walkOn(run), run.game.rooms().neighbour(r_taleroom, 1));
}

}  // namespace
}  // namespace zephlin
