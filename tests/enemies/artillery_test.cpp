/*
 * Checks shooters, rocket launchers and the turret ship by counting frames until a shot appears or
 * is gone. The fixture normally spares the player, so tests that need him killed first switch the
 * easy cheat off. Between counts a test may destroy a shot, pause the run or remove the player,
 * and the next count goes on from that state.
 */
#include "enemies/artillery.h"

#include "arena.h"

namespace zephlin {
namespace {

using Artillery = Arena;

TEST_F(Artillery, KeepsItsRhythmAtEveryRate) {
  const struct {
    const char* placement;
    Kind shot;
    // The timer setting moves only the first shot, to frame 3, and originaltimer only the later
    // ones, to 101 frames apart. At a rate of 120 the waits take about twice as many frames, 169
    // instead of 85.
    int rate, first, next;
  } cases[]{
      {"o_shooter 900 64", o_bulletleft, 60, 86, 85},
      {"o_shooterright 64 64 set timer 1", o_bulletright, 60, 3, 85},
      {"o_shooter 900 64 set originaltimer 100", o_bulletleft, 60, 86, 101},
      {"o_shooter 900 64", o_bulletleft, 120, 170, 169},
      {"o_rocketlauncher 900 64", o_rocket, 60, 85, 85},
      {"o_rocketlauncherright 64 64", o_rocket2, 120, 169, 169},
  };
  for (const auto& [placement, shot, rate, first, next] : cases) {
    run.setRate(rate);
    enterFloor(fmt::format("place {}", placement));
    EXPECT_EQ(framesUntilThereIs(shot), first) << placement;
    // The shot has to go, or the next count would end at once on the same one.
    game.destroy(shot);
    EXPECT_EQ(framesUntilThereIs(shot), next) << placement;
  }
}

TEST_F(Artillery, BulletsEndOnlyAtWhatStopsThem) {
  const std::pair<const char*, bool> cases[]{
      {"o_greenblock 400 64", true},
      {"o_deathblock 400 64", true},
      {"o_box 400 64", true},
      {"o_shooterright 400 64 set timer 999", true},
      {"o_onewayleftblock 400 64", true},
      {"o_onewayrightblock 400 64", false},
      {"o_lockedblock 400 64", true},
      {"o_lockedblock 400 64\nplace o_key 900 600", false},
      {"o_unlockedblock 400 64\nplace o_key 900 600", true},
      {"o_redpassblock 400 64", false},
  };
  for (const auto& [obstacle, stops] : cases) {
    // The timer of 0 fires straight away, and the 999 keeps a second bullet from blurring the
    // count.
    enterFloor(fmt::format("place o_shooterright 64 64 set timer 0, set originaltimer 999\nplace {}", obstacle));
    framesUntilThereIs(o_bulletright);
    // A stopped bullet is gone after about 64 frames and an unhindered one after about 189. The
    // key cases show the two lock blocks to be opposites: while a key exists, the locked one lets
    // bullets by and the unlocked one stops them.
    EXPECT_NEAR(framesUntilGone(o_bulletright), stops ? 64 : 189, 2) << obstacle;
  }
}

TEST_F(Artillery, BulletsSlowInWaterAndStandStillInAPause) {
  enterFloor("place o_water 0 0 size 1024 200");
  const InstanceId bullet = game.create(o_bulletleft, 500, 100).id();
  run.wait(10);
  game.run.pause = true;
  run.wait(10);
  // 25 pixels in the first ten frames are 2.5 a frame in water, and the ten paused frames add
  // nothing.
  EXPECT_EQ(game.find(bullet)->x, 475);
}

TEST_F(Artillery, ShotsKillAndAreCountedByCause) {
  game.cheat.easy = false;
  enterFloor("place o_shooter 400 608");
  EXPECT_GT(framesUntilGone(o_player), 0);
  enterFloor("place o_rocketlauncher 400 400", 100);
  EXPECT_GT(framesUntilGone(o_player), 0);
  EXPECT_EQ(game.stats.totalbulletdeaths, 1);
  EXPECT_EQ(game.stats.totalrocketdeaths, 1);
}

TEST_F(Artillery, OnlyTheLeftLauncherHoldsItsShotForTheNextPlayer) {
  enterFloor("place o_rocketlauncher 900 64\nplace o_rocketlauncherright 64 64");
  game.destroy(o_player);
  // Longer than the 85 frames to a first rocket, so both launchers have come due without a player
  // to aim at.
  run.wait(100);
  EXPECT_FALSE(game.exists(o_rocketgroup));
  game.create(o_player, 0, 608);
  run.wait();
  EXPECT_TRUE(game.exists(o_rocket));
  EXPECT_FALSE(game.exists(o_rocket2));
}

TEST_F(Artillery, RocketsKeepTheirSpeedAcrossAPauseAndBurstOfOldAge) {
  // The room is this large so that nothing but age can end the rocket: at 4 pixels a frame its
  // roughly 400 frames cover some 1600 of the 3400 pixels to the player.
  run.enterLayout("size 4000 4000\nplace o_whiteblock 3900 2032\nplace o_player 3900 2000\nplace o_rocket2 500 2000");
  run.wait(100);
  const Vec2 held = game.first(o_rocket2)->position();
  game.run.pause = true;
  run.wait(10);
  EXPECT_EQ(game.first(o_rocket2)->position(), held);
  game.run.pause = false;
  run.wait();
  EXPECT_EQ(game.first(o_rocket2)->speed, 4);
  EXPECT_EQ(framesUntilGone(o_rocket2), 300);
  EXPECT_TRUE(game.exists(o_smallexplosion));
}

TEST_F(Artillery, RocketsPassOneWayBlocksOnlyTheirWay) {
  for (auto [wall, passes] : {std::pair{"o_onewayleftblock", true}, {"o_onewayrightblock", false}}) {
    enterFloor(fmt::format("place {} 400 0 size 32 640\nplace o_rocket 600 560", wall));
    framesUntilGone(o_rocket);
    // The rocket comes from the right, so a burst left of the wall at x 400 means that it got
    // through.
    EXPECT_EQ(game.first(o_smallexplosion)->x < 400, passes) << wall;
  }
}

TEST_F(Artillery, ShotsCanBeShotDown) {
  enterFloor("place o_rocket 600 300");
  game.create(o_bulletleft, 300, 300);
  // Each shot takes a frame during which both targets fly left, so the points lie a little left of
  // where they started.
  shoot({596, 300});
  shoot({283, 300});
  EXPECT_FALSE(game.exists(o_rocket) || game.exists(o_bulletleft));
  EXPECT_EQ(game.stats.totalrocketkills, 1);
}

TEST_F(Artillery, HangsFromCeilingsAndHoldsItsFireInTheEditor) {
  game.enterRoom(game.defineRoom(
      game.rooms().parse("r_leveleditor", "place o_whiteblock 64 32\nplace o_shooterright 64 64", "test")));
  game.create(o_bulletright, 300, 300);
  // Well past the 86 frames after which a shooter fires in play. The bullet created by hand must
  // be gone as well.
  run.wait(200);
  EXPECT_FALSE(game.exists(o_bulletright));
  // The block at 64, 32 is directly above the shooter, which is what makes it hang.
  EXPECT_TRUE(game.first<Emplacement>(o_shooterright)->upsidedown);
}

TEST_F(Artillery, TheShipTakesOverTheMusicAtItsVolumeAndHuntsThePlayer) {
  game.cheat.easy = false;
  // The other music must already be playing when the ship appears, or there would be nothing for
  // it to replace.
  game.audio.loop(m_everythingismoving);
  enterFloor("place o_turretship 800 200 set image_angle 180", 100);
  EXPECT_FALSE(game.audio.playing(m_everythingismoving));
  EXPECT_TRUE(game.audio.playing(m_somethingswrong));
  EXPECT_EQ(game.audio.gain(m_somethingswrong), game.settings.musicvolume);
  EXPECT_EQ(framesUntilThereIs(o_turretshipbullet), 31);
  EXPECT_GT(framesUntilGone(o_player), 0);
}

}  // namespace
}  // namespace zephlin
