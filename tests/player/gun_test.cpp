/*
 * Fires the gun in small rooms laid out as text and checks ammunition, bullets, sounds and recoil.
 * arm() enters a room with player and gun on one spot; the tests then press the interact key, let
 * frames pass and count what exists. Table cases share one Level by entering the room again.
 */
#include "support/level.h"

namespace zephlin {
namespace {

/// A player who has just picked up the gun, facing right along a floor.
struct Gun : testing::Test {
  void arm(std::string_view placements = {}) {
    run.playAs(r_lvl1, fmt::format("size 1024 2000\nplace o_player 64 320\nplace o_gun 64 320\n"
                                   "place o_whiteblock 0 352 size 512 32\n{}\n",
                                   placements));
    run.tap(vk_right, 2);
  }

  Level run;
  Game& game = run.game;
};

TEST_F(Gun, FiresAheadWhileAmmunitionLasts) {
  arm("place o_box 256 320");
  EXPECT_TRUE(run.shows("16"));
  game.run.gunammo = 1;
  run.tap(kInteractKey);
  EXPECT_TRUE(game.audio.playing(snd_noammo));
  run.tap(kInteractKey);
  EXPECT_EQ(game.count(o_playerbullet), 1);
  // At 7 a frame, the speed checked in FiresTheWayHeFlies, 40 frames carry a bullet 280, more than
  // the 192 between him and the box.
  run.wait(40);
  EXPECT_FALSE(game.exists(o_box) || game.exists(o_playerbullet));
}

TEST_F(Gun, StaysInReachWhileHeRunsJumpsAndFalls) {
  arm("place o_ammoinfinite 64 320\nplace o_speed15 64 320");
  EXPECT_TRUE(run.shows("Infinite"));
  run.hold(vk_right);
  run.hold(kJumpKey);
  // The floor ends at x 512, so he runs off it and falls a long way; each press must still add
  // exactly one shot.
  for (int shots = 1; run.player().y < 1800; ++shots) {
    run.tap(kInteractKey);
    ASSERT_EQ(game.stats.totalgunshots, shots) << run.player().vsp;
  }
  EXPECT_EQ(game.run.gunammo, 40);
}

TEST_F(Gun, OnlyClicksUnderWater) {
  arm("place o_water 0 300 size 200 64");
  run.tap(kInteractKey);
  EXPECT_TRUE(game.audio.playing(snd_noammo));
  EXPECT_EQ(game.run.gunammo, 16);
}

TEST_F(Gun, BulletsEndOnlyAtWhatStopsThem) {
  const std::pair<const char*, bool> cases[] = {
      {"o_blueblock", true},       {"o_iceblock", true},     {"o_deathblock", true},        {"o_redblockmove", true},
      {"o_onewayleftblock", true}, {"o_shooterright", true}, {"o_onewayrightblock", false}, {"o_bluepassblock", false},
      {"o_redblockfake", false},   {"o_lockedblock", false},
  };
  for (const auto& [what, stops] : cases) {
    arm(fmt::format("place {} 256 328", what));
    run.tap(kInteractKey);
    // Forty frames are enough to reach the block at 256 but not the far edge at 1024, so a missing
    // bullet was stopped by the block.
    run.wait(40);
    EXPECT_EQ(game.exists(o_playerbullet), !stops) << what;
  }
}

TEST_F(Gun, FiresTheWayHeFlies) {
  arm("place o_zerogravity 72 320");
  run.player().direction = 90;
  run.tap(kInteractKey);
  EXPECT_EQ(run.the(o_playerbullet).velocity(), (Vec2{0, -7}));
}

// Its side is the way he faced when he took off, whichever way he flies now.
TEST_F(Gun, ABulletInFlightKeepsTheSideHeFacedBefore) {
  struct Case {
    int walk;
    double heading;
    const char* oneWay;
    bool stops;
  };
  // Facing right, a bullet passes the right block and ends at the left one. In the first case he
  // faced left and flies right, yet the right block stops it.
  const Case cases[] = {
      {vk_left, 0, "o_onewayrightblock", true},
      {vk_left, 0, "o_onewayleftblock", false},
      {vk_right, 180, "o_onewayleftblock", true},
      {vk_right, 180, "o_onewayrightblock", false},
  };
  for (const Case& test : cases) {
    const double zone = test.walk == vk_left ? 416 : 544;
    run.playAs(r_lvl1, fmt::format("place o_player 480 320\nplace o_gun 480 320\nplace o_zerogravity {} 320\n"
                                   "place o_whiteblock 0 352 size 1024 32\n",
                                   zone));
    run.hold(test.walk);
    ASSERT_TRUE(run.waitUntil([&] { return run.player().zerogrv; }, 60)) << test.oneWay;
    run.release(test.walk);
    Player& player = run.player();
    player.direction = test.heading;
    // In flight his x is the middle of his mask, while a block is placed by its left edge. So 128
    // to the right and -160 + 32 = -128 to the left put the near faces equally far away.
    const double ahead = test.heading == 0 ? 128 : -160;
    run.game.create(Kind(test.oneWay), {player.x + ahead, player.y - 16});
    run.tap(kInteractKey);
    run.wait(40);
    EXPECT_EQ(game.exists(o_playerbullet), !test.stops) << test.oneWay << " heading " << test.heading;
  }
}

TEST_F(Gun, AShotJustBeforeAPauseRecoilsOnce) {
  arm();
  run.hold(kInteractKey);
  run.wait();
  // The key is still down when the pause starts; the paused frames must not add a second particle.
  run.tap(vk_escape, 10);
  EXPECT_EQ(game.count(o_ammoparticle), 1);
}

}  // namespace
}  // namespace zephlin
