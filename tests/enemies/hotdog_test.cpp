/*
 * Tests the first boss: the timing of his attack and of the button that shoots him, his three
 * phases, and what his sauces do to blocks and to a prop. SetUp enters r_boss1 for each test.
 * Those that count frames enter it again to start from its first step, and the sauce tests swap it
 * for small layouts of their own.
 */
#include "arena.h"

namespace zephlin {
namespace {

class HotDog : public Arena {
 protected:
  void SetUp() override { run.play(r_boss1); }
  // Puts a bullet right on the boss, which spares the long loading of the button. One call ends
  // one phase, so three beat him.
  void hit() {
    game.create(o_bulletright, game.first(o_evilhotdog)->position());
    run.wait();
  }
};

TEST_F(HotDog, OpensFireInItsHundredAndSecondStep) {
  game.enterRoom(r_boss1);
  EXPECT_EQ(framesUntilThereIs(o_ketchup), 102);
  EXPECT_EQ(run.presence.status().details, "Story Mode - Hotdog Boss");
}

TEST_F(HotDog, TheButtonFiresOnlyOnceLoaded) {
  game.enterRoom(r_boss1);
  player().moveTo(game.first(o_buttonadvantage)->position());
  // The player stands on the button from the start, so the 720 frames are the loading time. After
  // the shot it takes over 600 again.
  EXPECT_EQ(framesUntilThereIs(o_bulletright), 720);
  EXPECT_EQ(game.first(o_bulletright)->image_xscale, 2);
  framesUntilGone(o_bulletright);
  EXPECT_TRUE(game.exists(o_evilhotdog));
  EXPECT_GT(framesUntilThereIs(o_bulletright), 600);
}

TEST_F(HotDog, EachPhaseHasItsTrackAtTheMusicVolumeAndTheDoorWaitsForTheBlast) {
  for (Sound track : {m_hotdogtimephase1, m_hotdogtimephase2, m_hotdogtimephase3}) {
    run.wait();
    EXPECT_TRUE(game.audio.playing(track));
    EXPECT_EQ(game.audio.gain(track), game.settings.musicvolume);
    hit();
  }
  EXPECT_FALSE(game.exists(o_door));
  framesUntilGone(o_explosion);
  EXPECT_EQ(game.first(o_door)->position(), (Vec2{834, 608}));
  EXPECT_TRUE(game.audio.playing(m_bosswin));

  // With the boss beaten, a new visit shows the door at once, without boss or explosion.
  game.enterRoom(r_boss1);
  EXPECT_FALSE(game.exists(o_evilhotdog));
  EXPECT_EQ(game.first(o_door)->position(), (Vec2{834, 608}));
}

TEST_F(HotDog, SaucesRepaintBlocks) {
  // Ketchup turns a yellow block red and flies on; mayonnaise leaves it yellow and is used up. In
  // the last phase the block stays yellow and the sauce passes.
  const struct {
    Kind sauce;
    const char* block;
    bool lastPhase;
    Kind painted;
    bool fliesOn;
  } cases[]{
      {o_ketchup, "o_yellowblock", false, o_redblock, true},
      {o_mayonese, "o_redblock", false, o_yellowblock, false},
      {o_mayonese, "o_yellowblock", false, o_yellowblock, false},
      {o_mayonese, "o_yellowblock", true, o_yellowblock, true},
      {o_giantketchup, "o_yellowblock", true, o_yellowblock, true},
  };
  game.cheat.easy = false;
  for (const auto& [sauce, block, lastPhase, painted, fliesOn] : cases) {
    run.enterLayout(fmt::format("place {} 128 64", block));
    game.bosses.boss1finalattack = lastPhase;
    game.create(sauce, 64, 80);
    run.wait(30);
    EXPECT_TRUE(game.exists(painted)) << sauce.text() << " on " << block;
    EXPECT_EQ(game.exists(sauce), fliesOn) << sauce.text() << " on " << block;
  }
}

TEST_F(HotDog, AGiantBurstsIntoARingAndScattersItsKind) {
  run.enterLayout("size 2000 768");
  game.cheat.easy = false;
  const InstanceId earlier = game.create(o_ketchup, 100, 300).id();
  game.create(o_giantketchup, 100, 400);
  EXPECT_EQ(framesUntilGone(o_giantketchup), 90);
  const auto ketchups = game.all(o_ketchup);
  // Twelve pieces of the burst and the earlier ketchup make 13. That one was created first and
  // holds index 0, so indices 1 and 2 are neighbours in the ring, 360 / 12 = 30 degrees apart.
  ASSERT_EQ(ketchups.size(), 13);
  EXPECT_NE(game.find(earlier)->direction, 0);
  EXPECT_NEAR(turnBetween(ketchups[1]->direction, ketchups[2]->direction), 30, 1e-6);
}

TEST_F(HotDog, ThePropBreaksAtTheThirteenthKetchup) {
  const auto splash = [&](int times) {
    while (times-- > 0) game.create(o_ketchup, 128, 270);
    run.wait(2);
    return game.first(o_shooteradvantage)->image_index;
  };
  // The hits add up over both calls: twelve leave the prop whole, and a single one more breaks it.
  EXPECT_EQ(splash(12), 0);
  EXPECT_EQ(splash(1), 2);
}

TEST_F(HotDog, IsAHarmlessToyOnTheSupportScreen) {
  game.enterRoom(game.defineRoom(game.rooms().parse("r_support", "place o_evilhotdog 500 400", "test")));
  for (int click = 0; click < 4; ++click) run.click(o_evilhotdog);
  // Far longer than the 102 steps after which he opens fire in his own room, so the missing
  // ketchup shows that he does not attack here.
  run.wait(200);
  EXPECT_TRUE(run.steam.GetAchievement("CLICK_THE_HOTDOG"));
  EXPECT_TRUE(game.exists(o_evilhotdog));
  EXPECT_FALSE(game.exists(o_ketchup));
}

}  // namespace
}  // namespace zephlin
