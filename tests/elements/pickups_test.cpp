/*
 * Plays through small grid rooms to check what coins, keys, items, torches, flags, doors and
 * portals do when the player reaches them. A typical test holds the right key for a set number of
 * frames and then reads statistics, run state, sounds and remaining instances. The frame counts
 * are tied to the layouts, since the player must have reached one cell but not yet the next. Game
 * modes are set on the level before the pickup is touched or created, because they change what it
 * is worth or whether it stays.
 */
#include "support/level.h"

namespace zephlin {
namespace {

// The coin is in the cell next to the player, so four frames to the right are enough to take it.
constexpr std::string_view kCoinRoom = "grid\nPc..\nWWWW\n";

TEST(Pickups, AreTakenOnceWithTheirSoundAndCounted) {
  struct Case {
    Kind kind;
    Sound sound;
    int Statistics::*counter;
  };
  // Each row names its counter through a member pointer, which lets both gravity pickups be
  // checked against the same one.
  for (const auto& [kind, sound, counter] : {Case{o_gravity05, snd_gravity, &Statistics::totalgravitypickups},
                                             {o_zerogravity, snd_zerogravity, &Statistics::totalgravitypickups},
                                             {o_speed10, snd_speed, &Statistics::totalspeedpickups},
                                             {o_blueitem, snd_pickup, &Statistics::totalnormalpickups},
                                             {o_key, snd_key, &Statistics::totalkeypickups},
                                             {o_specialcoin, snd_coin, &Statistics::totalcoins}}) {
    Level level(fmt::format("a = {}\ngrid\nPa..\nWWWW\n", kind.text()));
    level.tap(vk_right, 4);
    EXPECT_EQ(level.game.audio.gain(sound), level.game.settings.soundvolume) << kind.text();
    EXPECT_FALSE(level.game.exists(kind)) << kind.text();
    EXPECT_TRUE(level.game.audio.playing(sound)) << kind.text();
    // Exactly 1 is expected, so a pickup that counted again on a later frame of contact would fail
    // here.
    EXPECT_EQ(level.game.stats.*counter, 1) << kind.text();
  }
}

TEST(Pickups, OpenTheirOwnGates) {
  for (const auto& [pickup, gate] : {std::pair{o_gravity01, o_gravitylimit01},
                                     {o_gravity05, o_gravitylimit05},
                                     {o_gravity25, o_gravitylimit25},
                                     {o_speed5, o_speedlimit5},
                                     {o_speed10, o_speedlimit10},
                                     {o_speed15, o_speedlimit15},
                                     {o_greenitem, o_greenpassblock},
                                     {o_whiteitem, o_whitepassblock}}) {
    // The gate stands in column 4, at x 128, and the player has to take the pickup in column 1 on
    // the way. Getting beyond x 110 alive within 45 frames shows that the gate let him in.
    Level level(fmt::format("a = {}\nd = {}\ngrid\nPa..d........\nWWWWWWWWWWWWW\n", pickup.text(), gate.text()));
    ASSERT_TRUE(level.survives(vk_right, 45)) << gate.text();
    EXPECT_GT(level.player().x, 110) << gate.text();
  }
}

TEST(Pickups, AMultiplayerPlayerAndHisBulletTakeOnlySomeAndCountNone) {
  for (const auto& [toucher, kind, taken] : {std::tuple{o_playerMU, o_reditem, true},
                                             {o_playerMU, o_speed5, true},
                                             {o_playerMU, o_key, true},
                                             {o_playerMU, o_speed10, false},
                                             {o_playerMU, o_gravity05, false},
                                             {o_playerbulletMU, o_boxwithammo, true},
                                             {o_playerbulletMU, o_boxwithinfiniteammo, false}}) {
    Level level;
    // Both are placed on the same spot, so they already overlap and one frame is enough for the
    // touch.
    level.enterLayout(fmt::format("place {} 64 64\nplace {} 64 64\n", toucher.text(), kind.text()));
    level.wait();
    EXPECT_NE(level.game.exists(kind), taken) << kind.text();
    // Comparing with fresh statistics shows that no counter at all has moved, not just the one
    // that belongs to this pickup.
    EXPECT_TRUE(level.game.stats == Statistics{}) << kind.text();
  }
}

TEST(Coins, TheFiveThousandthUnlocksAndSavesTheGoldSkin) {
  Level level(kCoinRoom);
  // One short of the mark, so the single coin in the room is the one that reaches 5000.
  level.game.stats.totalcoins = 4999;
  level.tap(vk_right, 4);
  EXPECT_EQ(level.game.run.special, 1);
  EXPECT_TRUE(level.game.run.pickup);
  EXPECT_TRUE(level.game.cosmetics.skin[13]);
  EXPECT_TRUE(level.files->exists("Save Files/Skins.sav"));
}

TEST(Coins, CountNothingInAChallengeAndAreLivesInHardMode) {
  Level challenge(kCoinRoom);
  challenge.game.mode.challenges = true;
  challenge.tap(vk_right, 4);
  EXPECT_FALSE(challenge.game.exists(o_specialcoin));
  EXPECT_EQ(challenge.game.stats.totalcoins, 0);

  Level hard(kCoinRoom);
  hard.game.mode = {.hardmode = true, .hardmodedifficulty = 6};
  hard.tap(vk_right, 4);
  // In hard mode the coin goes to the lives and leaves special at 0, whereas in the ordinary run
  // above it raises special to 1.
  EXPECT_EQ(hard.game.run.hardmodelives.count, 1);
  EXPECT_EQ(hard.game.run.timeleftHM, 2);
  EXPECT_EQ(hard.game.run.special, 0);
}

TEST(Coins, ThinOutWithTheDifficultyAndAreAbsentFromEndlessRuns) {
  // Creates 600 coins and counts the survivors. No frame passes in between, so whether a coin
  // stays is settled on its creation, and the mode and cheat must be set before the loop.
  const auto leftOf600 = [](ModeFlags mode, bool infiniteLives = false) {
    Level level("");
    level.game.mode = mode;
    level.game.cheat.infinitelivessettings = infiniteLives;
    for (int i = 0; i < 600; ++i) level.game.create(o_specialcoin);
    return level.game.count(o_specialcoin);
  };
  // The list is indexed by difficulty from 1 to 7. 600 and 0 leave no remainder and must be met
  // exactly, while the others depend on chance and may be off by 35: 525 at difficulty 2 means
  // that about seven coins in eight stay.
  for (int difficulty = 1; int expected : {600, 525, 500, 450, 200, 200, 0})
    EXPECT_NEAR(leftOf600({.hardmode = true, .hardmodedifficulty = difficulty++}), expected, expected % 600 ? 35 : 0);
  EXPECT_EQ(leftOf600({.hardmode = true, .hardmodedifficulty = 1}, true), 0);
  EXPECT_EQ(leftOf600({.endless = true}), 0);
}

TEST(Flags, StayOnlyInCasualModeUnlessTheRoomInsists) {
  struct Case {
    bool casual, hard, canspawn, stays;
  };
  // Hard mode overrules casual mode, and canspawn overrules both.
  for (const auto& [casual, hard, canspawn, stays] : {Case{false, false, false, false},
                                                      {true, false, false, true},
                                                      {true, true, false, false},
                                                      {false, true, true, true}}) {
    Level level;
    level.game.settings.casualmode = casual;
    level.game.mode.hardmode = hard;
    level.enterLayout(fmt::format("place o_checkpointflag 0 0 set canspawn {:d}\n", canspawn));
    level.wait();
    EXPECT_EQ(level.game.exists(o_checkpointflag), stays);
  }
}

TEST(Flags, BringThePlayerBackInHisColour) {
  Level level("a = o_checkpointflag set canspawn 1\ngrid\nPy.a..X\nWWWWWWW\n");
  // The player has to pass the flag in column 3 and then die at the X, or there would be no return
  // to check.
  ASSERT_FALSE(level.survives(vk_right, 60));
  ASSERT_TRUE(level.waitUntil([&] { return level.alive(); }));
  EXPECT_NEAR(level.player().x, 68, 4);
  EXPECT_EQ(level.game.run.color, ColorCode::yellow);
}

TEST(Doors, OpenWithTheLastKeyWhichFliesToThem) {
  Level level("grid\n..........\nPk..k....D\nWWWWWWWWWW\n");
  // Ten frames take only the first of the two keys, so the door is still locked. The fading key is
  // already ahead of the player, on its way to the door.
  level.tap(vk_right, 10);
  EXPECT_TRUE(level.game.exists(o_lockeddoor));
  EXPECT_GT(level.the(o_keyfadeoutanimation).x, level.player().x);
  level.tap(vk_right, 20);
  EXPECT_EQ(level.the(o_door).position(), (Vec2{288, 0}));
  level.wait(56);
  EXPECT_FALSE(level.game.exists(o_keyfadeoutanimation));
}

TEST(Doors, AreWithheldUntilTheBossIsBeaten) {
  for (bool beaten : {false, true}) {
    Level level;
    // The boss must be marked as beaten before the room is entered, because the door is looked for
    // without a frame having passed.
    level.game.run.boss[2] = beaten;
    level.enter(r_boss2, "place o_door 64 64\n");
    EXPECT_EQ(level.game.exists(o_door), beaten);
  }
}

TEST(Portals, CarryThePlayerAcross) {
  Level level("grid\nP(..X..)..\nWWWWWWWWWW\n");
  ASSERT_TRUE(level.survives(vk_right, 10));
  // The far portal is in column 7, at x 224, and ten frames of walking could not get there past
  // the deadly cell between.
  EXPECT_GT(level.player().x, 224);
}

TEST(Torches, WidenTheFogUntilWaterPutsThemOut) {
  Level level("place o_foggenerator 0 0\nplace o_water 224 0 size 64 64\ngrid\n.........\n.P!!.....\nWWWWWWWWW\n");
  level.tap(vk_right, 20);
  // The fog widens gradually, so it is given time to settle at the scale for two torches.
  level.wait(300);
  EXPECT_EQ(level.game.stats.totaltorchpickups, 2);
  EXPECT_NEAR(level.the(o_fog).image_xscale, 4, 0.01);
  EXPECT_EQ(level.the(o_torch).position(), level.player().position() + (Vec2{13, 4}));
  level.tap(vk_right, 30);
  level.wait(45);
  EXPECT_EQ(level.player().torchcount, 0);
  EXPECT_FALSE(level.game.exists(o_torch));
}

TEST(Torches, TheThirdBurnsThePlayerUnlessHeReachesWater) {
  Level dry("grid\nP!!!.....\nWWWWWWWWW\n");
  EXPECT_FALSE(dry.survives(vk_right, 40));
  EXPECT_EQ(dry.game.stats.totalfiredeaths, 1);

  // The water begins at x 128, directly after the cell of the third torch, so the player gets into
  // it before the fire kills him.
  Level wet("place o_water 128 0 size 128 32\ngrid\nP!!!.....\nWWWWWWWWW\n");
  EXPECT_TRUE(wet.survives(vk_right, 40));
  EXPECT_FALSE(wet.game.exists(o_fire));
}

}  // namespace
}  // namespace zephlin
