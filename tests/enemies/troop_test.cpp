/*
 * Tests how a troop notices, chases, loses and fears, and how he dies. Each test describes a small
 * scene in placement text, which enterFloor builds around the player, and then counts frames until
 * the troop's state, speed or place changes. Fields such as hp, move or deaf are set in that same
 * text, so he starts in the situation under test. Settings and statistics outlast a new scene
 * within one test.
 */
#include "enemies/troop.h"

#include "arena.h"
#include "player/gun.h"

namespace zephlin {
namespace {

using State = Troop::State;

class Troops : public Arena {
 protected:
  Troop& troop() { return *game.first<Troop>(o_enemyplayer); }
};

TEST_F(Troops, WakeOnlyForAPlayerWhoIsNearAndInSight) {
  // Sight ends between 120 and 140. The third case repeats the first distance with a block between
  // the two, and he stays idle.
  const struct {
    const char* placements;
    State state;
  } cases[]{
      {"place o_enemyplayer 120 608", State::chasing},
      {"place o_enemyplayer 140 608", State::idle},
      {"place o_enemyplayer 120 608\nplace o_whiteblock 64 608", State::idle},
  };
  for (const auto& [placements, state] : cases) {
    enterFloor(placements);
    run.wait(5);
    EXPECT_EQ(troop().state, state) << placements;
  }
}

TEST_F(Troops, HearAShotThroughAWallUnlessDeaf) {
  for (bool deaf : {false, true}) {
    enterFloor(fmt::format("place o_whiteblock 64 608\nplace o_enemyplayer 120 608 set deaf {:d}", deaf));
    run.wait(5);
    // The marker of a shot stands at the player's centre behind the wall, so hearing alone can
    // wake him, and it has one frame to do so.
    game.create(o_lastshotplayer, player().centre());
    run.wait();
    EXPECT_EQ(troop().state, deaf ? State::idle : State::chasing);
  }
}

TEST_F(Troops, ChaseOverAStepAndKillOnTouch) {
  game.cheat.easy = false;
  enterFloor("place o_whiteblock 96 608\nplace o_enemyplayer 160 608 set state 1");
  EXPECT_GT(framesUntilGone(o_player), 0);
  EXPECT_EQ(game.stats.totaltroopdeaths, 1);
}

TEST_F(Troops, ThinkBeforeJumpingAfterAHigherPlayer) {
  // A negative vsp means a jump. He hesitates for 26 frames, or jumps in the first one when
  // noreaction is set.
  for (auto [noreaction, frames] : {std::pair{0, 26}, {1, 1}}) {
    enterFloor(fmt::format("place o_onewayupblock 0 544\nplace o_enemyplayer 0 608 set state 1, set noreaction {}",
                           noreaction));
    player().y = 512;
    run.wait();
    EXPECT_EQ(framesUntil([&] { return troop().vsp < 0; }), frames);
  }
}

TEST_F(Troops, LoseInterestAfterALongChaseAndRegainIt) {
  enterFloor("place o_whiteblock 464 0 size 32 640\nplace o_enemyplayer 500 608 set state 1", 400);
  EXPECT_NEAR(framesUntil([&] { return troop().state == State::lost; }), 500, 3);
  // The point lies within the wall, which spans x 464 to 496. Without it he sees the player again
  // and takes up the chase.
  game.destroy(*game.atPoint(o_whiteblock, {470, 10}));
  EXPECT_NEAR(framesUntil([&] { return troop().state == State::chasing; }), 120, 25)
      << "sooner, once back on the same row";
}

TEST_F(Troops, PatrolBetweenOneWayBlocks) {
  enterFloor(
      "place o_onewayrightblock 400 608\nplace o_onewayleftblock 600 608\n"
      "place o_enemyplayer 500 608 set state 0, set move -1");
  EXPECT_GT(framesUntil([&] { return troop().move == 1; }), 0);
  EXPECT_GT(framesUntil([&] { return troop().move == -1; }), 0);
  // Read in the frame in which he turns left, so it gives his turning point, about 46 short of the
  // block at 600.
  EXPECT_NEAR(troop().x, 554, 5);
}

TEST_F(Troops, WanderOffAfterStandingAtAWall) {
  enterFloor("place o_whiteblock 480 512 size 32 128\nplace o_enemyplayer 516 608 set state 0, set move -1");
  run.wait(190);
  // After 190 frames he must still be at the wall; only then does the next line wait for him to
  // leave it.
  EXPECT_LT(troop().x, 517);
  EXPECT_GT(framesUntil([&] { return troop().x > 560; }), 0);
}

TEST_F(Troops, HopOverAComingBullet) {
  enterFloor("place o_enemyplayer 600 608");
  run.wait(5);
  game.create(o_playerbullet, 400, 620);
  // He has 30 frames to leave the ground, and 30 more must pass without the bullet having killed
  // him.
  EXPECT_GT(framesUntil([&] { return troop().vsp < 0; }, 30), 0);
  run.wait(30);
  EXPECT_TRUE(game.exists(o_enemyplayer));
}

TEST_F(Troops, ArmourTakesSeveralBulletsAndOnlyAShotCountsAsAKill) {
  enterFloor("place o_enemyplayer 600 608 set hp 3, set hasammo 1");
  for (int hit = 1; hit <= 3; ++hit) {
    // Stops the test if he died too early, since troop() needs a living one.
    ASSERT_TRUE(game.exists(o_enemyplayer));
    shoot(troop().cellCentre());
  }
  EXPECT_TRUE(game.exists(o_enemydead));
  EXPECT_EQ(game.first<Ammo>(o_ammo)->containsammo, 12);
  EXPECT_EQ(game.stats.totalenemykills, 1);

  // Lava, a death block and a start at y 700 each kill him without a shot. The count of kills
  // carries over from the first scene and must stay at 1.
  for (const char* doom : {"place o_lava 560 600 size 96 32\nplace o_enemyplayer 600 400",
                           "place o_deathblock 600 608\nplace o_enemyplayer 600 400", "place o_enemyplayer 600 700"}) {
    enterFloor(doom);
    EXPECT_GT(framesUntilGone(o_enemyplayer), 0) << doom;
    EXPECT_NEAR(framesUntilGone(o_enemydead), 20, 1);
  }
  EXPECT_EQ(game.stats.totalenemykills, 1);
}

TEST_F(Troops, VanishWithoutTraceUnderBerserk) {
  game.cheat.berserk = true;
  enterFloor("place o_enemyplayer 600 608 set hasammo 1");
  EXPECT_EQ(game.count(o_enemyplayer) + game.count(o_enemydead) + game.count(o_ammo), 0);
}

TEST_F(Troops, VoicesObeyTheirSettingAndNeverTouchThePlayStream) {
  for (bool voices : {false, true}) {
    game.settings.troopvoicelinesettings = voices;
    enterFloor("place o_enemyplayer 120 608");
    run.wait(2);
    game.audio.stopAll();
    // Taken after the sounds are silenced and before he speaks. Voices must not draw from
    // game.random, or switching them on would change the course of play.
    const Random before = game.random;
    run.wait(5);
    // The setting doubles as the expected number of voices, 0 or 1.
    EXPECT_EQ(game.audio.voices().size(), voices);
    EXPECT_EQ(game.random, before);
  }
}

}  // namespace
}  // namespace zephlin
