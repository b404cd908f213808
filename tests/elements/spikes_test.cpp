/*
 * Checks how spikes kill, which shape and groups they have, and how the moving ones travel. The
 * movement tests advance a level by listed frame counts and compare the position with the starting
 * point, so each step builds on the one before and their order matters. Sinking spikes move into
 * the block they stand on, while sliding ones run along it.
 */
#include "support/level.h"

namespace zephlin {
namespace {

/// A closed room of three cells by three, with one spike in the middle of the side that `inward` points to.
std::string chamber(Kind spike, Vec2 inward, std::string_view setup = "") {
  // The middle cell of the room is at 64, 64, so an inward of 0, 1 puts the spike at 64, 96, in
  // the lowest open row.
  return fmt::format("grid\nWWWWW\nW...W\nW...W\nW...W\nWWWWW\n\nplace {} {} {} {}\n", spike.text(), 64 + 32 * inward.x,
                     64 + 32 * inward.y, setup);
}

TEST(Spikes, EachFamilyKillsAndIsCountedAsItself) {
  const std::pair<Kind, int Statistics::*> cases[] = {{o_spike, &Statistics::totalspikedeaths},
                                                      {o_goldenspike, &Statistics::totalgoldspikedeaths},
                                                      {o_weirdspike, &Statistics::totalweirdspikedeaths},
                                                      {o_invspike, &Statistics::totalinvisiblespikedeaths},
                                                      {o_spikemovingdownup, &Statistics::totalverticalspikedeaths},
                                                      {o_Hspikemovingup, &Statistics::totalhorizontalspikedeaths}};
  for (const auto& [spike, counter] : cases) {
    Level level(fmt::format("a = {}\ngrid\nP.a..\nWWWWW\n", spike.text()));
    EXPECT_FALSE(level.survives(vk_right, 30)) << spike.text();
    EXPECT_EQ(level.game.stats.*counter, 1) << spike.text();
  }
}

TEST(Spikes, RareOnesTurnUpWithThePlainSpikesMaskAndGroups) {
  Level level("grid\n.......\n.W.WWW.\n");
  Game& game = level.game;
  // The spike at x 32 stands on a single block and the one at x 128 on the middle of three, which
  // gives them masks of different width.
  const Rect lone = game.bounds(game.create(o_spike, 32, 0)), wide = game.bounds(game.create(o_spike, 128, 0));
  EXPECT_LT(lone.width(), wide.width());

  std::map<std::string_view, int> turned;
  for (int i = 0; i < 60000; ++i) {
    game.destroy(o_spike);
    game.create(o_spike, i % 2 ? 32 : 128, 0);
    for (const Instance* spike : game.all(o_spike)) {
      ++turned[spike->kind().text()];
      ASSERT_EQ(game.bounds(*spike), i % 2 ? lone : wide);
      ASSERT_TRUE(game.isA(*spike, o_leveleditorloadplacement));
    }
    if (i % 100 == 0) level.wait();
  }
  // 60 in 60000 is one in a thousand, and the 6 below one in ten thousand; the margins allow for
  // chance.
  EXPECT_NEAR(turned["o_goldenspike"], 60, 25);
  EXPECT_NEAR(turned["o_weirdspike"], 6, 5);
}

TEST(Spikes, SinkIntoTheirBlockAndReturnIn166Frames) {
  for (const auto& [kind, inward] : {std::pair{o_spikemovingdownup, Vec2{0, 1}},
                                     {o_spikemovingupdown, {0, -1}},
                                     {o_spikemovingleftright, {1, 0}},
                                     {o_spikemovingrightleft, {-1, 0}}}) {
    Level level(chamber(kind, inward));
    const Vec2 home = level.the(kind).position();
    // The spike sinks half a pixel a frame, so 64 frames make 32 pixels. It rests for 19 frames,
    // needs 1 + 63 to return and rests for 19 again, and 64 + 19 + 64 + 19 is the cycle of 166.
    // The last step is the start of the next one.
    for (const auto& [frames, sunk] : {std::pair{64, 32.0}, {19, 32}, {1, 31.5}, {63, 0}, {19, 0}, {1, 0.5}}) {
      level.wait(frames);
      EXPECT_EQ(level.the(kind).position(), home + inward * sunk) << kind.text();
    }
  }
}

TEST(Spikes, SinkingOnesObeyTheirSetUpAndThePause) {
  Level level(chamber(o_spikemovingdownup, {0, 1}, "move 32 0, set change 1, set spikespeed 2"));
  level.wait();
  // Moved to 96, 96 and started with change 1, the spike begins fully sunk at y 128 and has risen
  // by its speed of 2.
  EXPECT_EQ(level.the(o_spikemovingdownup).position(), (Vec2{96, 126}));
  // 15 frames bring it from 126 up to 96 and 19 more use up the rest there, so without the pause
  // it would sink on the very next frame.
  level.wait(34);
  level.game.run.pause = true;
  level.wait(30);
  EXPECT_EQ(level.the(o_spikemovingdownup).position(), (Vec2{96, 96}));
}

TEST(Spikes, SlideFromEndToEndAndWaitAtEach) {
  struct Case {
    Kind kind;
    Vec2 inward;
    Vec2 way;
  };
  for (const auto& [kind, inward, way] : {Case{o_Hspikemovingup, {0, 1}, {-1, 0}},
                                          {o_Hspikemovingdown, {0, -1}, {1, 0}},
                                          {o_Hspikemovingleft, {-1, 0}, {0, -1}},
                                          {o_Hspikemovingright, {1, 0}, {0, 1}}}) {
    Level level(chamber(kind, inward));
    const Vec2 home = level.the(kind).position();
    // The spike moves one pixel a frame and turns 31 pixels from home, one short of a cell. From
    // 30 on one side to 31 on the other makes 61 frames.
    for (const auto& [frames, gone] : {std::pair{31, 31}, {19, 31}, {1, 30}, {61, -31}, {19, -31}, {1, -30}}) {
      level.wait(frames);
      EXPECT_EQ(level.the(kind).position(), home + way * gone) << kind.text();
    }
  }
}

TEST(Spikes, SlidingOnesKeepToTheirLedgeAndStayPutOnALoneBlock) {
  // Three blocks from x 32 leave the spike 64 pixels to travel, as its own cell takes up the last
  // 32. On a single block nothing is left.
  for (const auto& [ledge, width] : {std::pair{".WWW.", 64}, {".W...", 0}}) {
    Level level(fmt::format("grid\n.~...\n{}\n", ledge));
    double least = 32, most = 32;
    for (int frame = 0; frame < 300; ++frame, level.wait()) {
      const double x = level.the(o_Hspikemovingup).x;
      least = std::min(least, x), most = std::max(most, x);
    }
    EXPECT_NEAR(least, 32, 2) << ledge;
    EXPECT_NEAR(most, 32 + width, 2) << ledge;
  }
}

TEST(Spikes, InvisibleOnesShowOnlyNearThePlayer) {
  Level level("grid\nP......:\nWWWWWWWW\n");
  level.wait();
  EXPECT_EQ(level.the(o_invspike).image_alpha, 0);
  level.tap(vk_right, 42);
  EXPECT_EQ(level.the(o_invspike).image_alpha, 0.5);
}

}  // namespace
}  // namespace zephlin
