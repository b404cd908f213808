/*
 * Lets drops, hazards and the race clock run for counted frames and checks the frame on which each
 * one acts. start fills the lobby, then enters r_lvl1 with a floor, the players and the placements
 * of the test, and it can be called again for a fresh room. Players are looked up by number at
 * each use, because a killed one is found as null.
 */
#include "multiplayer/drops.h"

#include <fmt/format.h>

#include "multiplayer/player.h"
#include "multiplayer/rounds.h"
#include "support/round_room.h"
#include "support/stage.h"

namespace zephlin {
namespace {

/// A round room of our own: a floor, players standing on it at the right, and what the test adds.
struct Drops : testing::Test {
  void start(std::string_view placements, int players = 2, Minigame minigame = Minigame::survival) {
    lobby.multiplayerplayers = players;
    lobby.multiplayerplayercontrols = {0, 1, 2, 3};
    lobby.MinigameMU = minigame;
    // Player 1 stands at x 896 and player 2 at 832, so a placement at one of these falls on that
    // player.
    const std::string layout = playersOnAFloor(players, 704, [](int p) { return 960 - 64 * p; });
    run.enter(r_lvl1, layout + std::string(placements));
  }

  MultiplayerPlayer* player(int number) { return findPlayerMU(game, number); }

  Stage run;
  Game& game = run.game;
  Lobby& lobby = game.lobby;
};

TEST_F(Drops, TheSpawnerDropsAGunFirstThenEverSooner) {
  start("place o_itemspawnerMU 0 0\n");
  ASSERT_EQ(game.count(o_gunMU), 1);
  EXPECT_LT(game.first(o_gunMU)->y, -199);
  std::vector<int> drops;
  double interval = Spawner::kFirstInterval;
  for (int frame = 1; drops.size() < 12; ++frame) {
    run.wait();
    const auto* spawner = game.first<Spawner>(o_itemspawnerMU);
    // Without a drop the timer sinks by one a frame. A value above interval - 1 means it was wound
    // up again, so something fell on this frame.
    if (spawner->timer > interval - 1) drops.push_back(frame);
    interval = spawner->timer;
  }
  // The gun that is there from the start is not in the list; the first entry is the first timed
  // drop.
  EXPECT_EQ(drops[0], 401);
  EXPECT_EQ(drops[1] - drops[0], 330);
  for (std::size_t i = 2; i < drops.size(); ++i) EXPECT_GT(drops[i] - drops[i - 1], 45);
  EXPECT_LT(drops[11] - drops[10], 80);

  game.run.pause = true;
  const double before = game.first<Spawner>(o_itemspawnerMU)->timer;
  run.wait(30);
  EXPECT_EQ(game.first<Spawner>(o_itemspawnerMU)->timer, before);
}

TEST_F(Drops, AGravityDropSetsItsTakersGravityAndIsGone) {
  start("place o_gravity25MU 896 600\nplace o_gravity05MU 100 600\n");
  // Time enough for the drop at 896 to reach player 1. The one at 100 has nobody below it, so it
  // stays, and player 2 keeps his own gravity.
  run.wait(80);
  EXPECT_EQ(player(1)->grv, 0.83);
  EXPECT_EQ(player(2)->grv, 0.5);
  EXPECT_FALSE(game.exists(o_gravity25MU));
  EXPECT_TRUE(game.exists(o_gravity05MU));
}

TEST_F(Drops, FallingHazardsKillAndGoOnWhileTheGunArms) {
  start("place o_spikesMU 896 600\nplace o_gunMU 832 660\n");
  run.wait(60);
  EXPECT_EQ(player(1), nullptr);
  EXPECT_TRUE(game.exists(o_spikesMU)) << "a drop is not used up by a kill";
  ASSERT_NE(player(2), nullptr);
  EXPECT_TRUE(player(2)->hasgun);
  EXPECT_EQ(player(2)->ammo, 16);
  EXPECT_FALSE(game.exists(o_gunMU));
}

TEST_F(Drops, ARocketAgesOnlyWhileItHuntsAndBurstsOfOldAge) {
  start("place o_rocketMU 100 100\n", 1);
  // With the only player gone there is nothing to hunt, so the rocket's age must stay at 0.
  game.destroySilently(*player(1));
  run.wait(30);
  EXPECT_EQ(game.first<RocketMU>(o_rocketMU)->randomness, 0);

  start("place o_rocketMU 100 100\n", 1);
  // As after 380 frames of the hunt: red on the next, gone twenty frames later.
  game.first<RocketMU>(o_rocketMU)->randomness = 380 * 0.25;
  // The age starts at 95. This frame and the next nineteen add 20 times 0.25 and bring it to 100
  // with the rocket still there; it bursts on the frame after.
  run.wait();
  EXPECT_EQ(game.first(o_rocketMU)->image_blend, c_red);
  run.wait(19);
  EXPECT_TRUE(game.exists(o_rocketMU));
  run.wait();
  EXPECT_FALSE(game.exists(o_rocketMU));
  EXPECT_TRUE(game.exists(o_smallexplosion));
}

TEST_F(Drops, MayonnaiseLeavesByTheLeftAtOnceAndByTheRightLate) {
  start("place o_mayoneseMU 10 300\nplace o_mayoneseMU 1040 300\n", 1);
  std::vector<Instance*> jars = game.all(o_mayoneseMU);
  jars[0]->direction = 180;
  jars[1]->direction = 0;
  // The left jar starts 10 pixels from the edge and is gone by now. The right one is already past
  // 1024 and gets one frame more.
  run.wait(4);
  ASSERT_EQ(game.count(o_mayoneseMU), 1);
  EXPECT_GT(game.first(o_mayoneseMU)->x, 1024);
  run.wait();
  EXPECT_EQ(game.count(o_mayoneseMU), 0);
}

TEST_F(Drops, TheRaceClockEndsTheRoundWithoutPoints) {
  start("place o_raceHUD 0 0\n", 2, Minigame::race);
  run.wait();
  // One frame of 60 is off the 40 seconds: 39.98. With decimalsettings on, 39.97 is rounded to a
  // single decimal and reads 40.0 again.
  EXPECT_TRUE(run.shows("Race ends in: 39.98"));
  game.settings.decimalsettings = true;
  run.wait();
  EXPECT_TRUE(run.shows("Race ends in: 40.0"));
  const std::uint64_t entered = game.roomsEntered();
  // Two frames have run, so this makes 2400, which is 40 seconds at 60 frames. The round must last
  // through them and end on the next.
  run.wait(2398);
  EXPECT_EQ(game.roomsEntered(), entered);
  run.wait();
  EXPECT_NE(game.roomsEntered(), entered);
  EXPECT_TRUE(game.room().text().starts_with("r_MUrace"));
  EXPECT_EQ(lobby.racescore, (std::array{0, 0, 0, 0}));
}

}  // namespace
}  // namespace zephlin
