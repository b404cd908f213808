/*
 * Plays small rooms written as text and checks how blocks, boxes and platforms act on the player,
 * on troops and on shots, and how they are drawn. A layout gives a grid of 32 pixel cells, with
 * lines that bind a letter to a kind or place one at exact coordinates, so expected positions
 * follow from row and column. The tests then hold keys or let frames pass and look at instances,
 * statistics or the last picture. Where speed matters, the same layout is repeated at several
 * frame rates, with waits scaled to equal time.
 */
#include "support/level.h"

namespace zephlin {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(Blocks, WalkingIntoEachKindStopsKillsOrPasses) {
  enum Outcome { stops, kills, passes };
  // The player's reaction to colour shows in the pairs: the red, white and invisible red blocks
  // stop him, while blue and green breakable ones kill.
  const std::pair<const char*, Outcome> cases[] = {{"o_redblock", stops},
                                                   {"o_whiteblock", stops},
                                                   {"o_blueblock", kills},
                                                   {"o_redblockbreakable", stops},
                                                   {"o_greenblockbreakable", kills},
                                                   {"o_invisibleredblock", stops},
                                                   {"o_invisibleblueblock", kills},
                                                   {"o_invisibleblock", stops},
                                                   {"o_greenblockfake", passes},
                                                   {"o_redblockslope", passes},
                                                   {"o_deathblockbackground", passes},
                                                   {"o_iceblock", stops},
                                                   {"o_deathblock", kills},
                                                   {"o_box", stops},
                                                   {"o_redpassblock", passes},
                                                   {"o_yellowpassblock", kills},
                                                   {"o_whitepassblock", kills},
                                                   {"o_onewayrightblock", passes},
                                                   {"o_onewayleftblock", stops},
                                                   {"o_ladder", passes},
                                                   {"o_gravitylimit15", passes},
                                                   {"o_gravitylimit05", kills},
                                                   {"o_speedlimit7", passes},
                                                   {"o_speedlimit10", kills},
                                                   {"o_zerogravitylimit", kills},
                                                   {"o_lava size 32 32", kills},
                                                   {"o_water size 32 32", passes},
                                                   {"o_doorLE offset 0 -32", passes}};
  for (const auto& [kind, expected] : cases) {
    Level level(fmt::format("a = {}\ngrid\n........\n.P.a....\nWWWWWWWW\n", kind));
    // The player starts in column 1 and the tested block fills column 3 from x = 96. Running has
    // to come first, as survives is what moves him; after that, a living player short of 96 was
    // stopped and one at 96 or beyond went through.
    const Outcome outcome = !level.survives(vk_right, 45) ? kills : level.player().x < 96 ? stops : passes;
    EXPECT_EQ(outcome, expected) << kind;
  }
}

TEST(Blocks, KeyBlocksKillWhenTheyLookShut) {
  // Picking up k swaps the two kinds. Without it K lets the player through and U kills; with k
  // lying before the block, K kills and U lets him through. The picture has to agree with the
  // outcome in all four rows.
  for (const auto& [row, lives] :
       {std::pair{".P.K....k", true}, {".P.U....k", false}, {".PkK.....", false}, {".PkU.....", true}}) {
    Level level(fmt::format("grid\n{}\nWWWWWWWWW\n", row));
    EXPECT_EQ(level.survives(vk_right, 30), lives) << row;
    EXPECT_THAT(level.drawn(lives ? s_unlockedblock : s_lockedblock), SizeIs(1)) << row;
  }
}

TEST(Blocks, AnUpBlockIsJumpedThroughAndStoodOn) {
  Level level("grid\n...\n...\n.=.\n.P.\nWWW\n");
  level.tap(kJumpKey);
  level.wait(60);
  // The block is in row 2, so its top is at y = 64, and that is where the player's feet must rest
  // after the jump.
  EXPECT_NEAR(level.game.bounds(level.player()).bottom, 64, 0.5);
}

TEST(Blocks, ADownBlockIsFallenThroughAndStopsAJump) {
  Level level("grid\n.P.\n._.\n...\n...\nWWW\n");
  level.wait(40);
  // He drops from row 0 through the block in row 1 and lands in row 3, at y = 96, on the floor
  // below. From there the block's underside at 64 is the limit for his head.
  EXPECT_NEAR(level.player().y, 96, 1);
  level.hold(kJumpKey);
  EXPECT_FALSE(level.waitUntil([&] { return level.game.bounds(level.player()).top < 64; }, 60));
}

TEST(Blocks, LaddersAreClimbedAndWrapAreasLeadAcrossTheRoom) {
  Level ladder("grid\n.H\n.H\n.H\n.H\n.H\nPH\nWW\n");
  // Six frames bring him onto the ladder, and holding jump then climbs it: from y = 160 in row 5
  // to above 32 is more than four cells.
  ladder.tap(vk_right, 6);
  ladder.tap(kJumpKey, 50);
  EXPECT_LT(ladder.player().y, 32);

  // The floor runs on past the left edge to x = -64, so the player can walk out of the room into
  // the wrap area instead of falling.
  Level wrap("place o_blockwrapleft -64 0 size 32 768\nplace o_whiteblock -64 32 size 1200 32\ngrid\nP\n");
  wrap.tap(vk_left, 15);
  EXPECT_GT(wrap.player().x, 960);
}

TEST(Blocks, IceKeepsThePlayerSlidingAndOnlyItsLowestBlockDrips) {
  Level level("grid\nP.........\nIIIIIIIIII\n");
  level.tap(vk_right, 40);
  const double released = level.player().x;
  level.wait(10);
  EXPECT_GT(level.player().x, released + 10);

  Level column("grid\n.I\n.I\n");
  ASSERT_TRUE(column.waitUntil([&] { return column.game.exists(o_playertear); }, 101));
  // The lower block spans y 32 to 64, so a drop that starts at 64 or below came from its underside
  // and not from the upper block.
  EXPECT_GE(column.the(o_playertear).ystart, 64);
}

TEST(BreakableBlocks, BearThePlayerEquallyLongAtEveryRate) {
  for (int rate : kFrameRates) {
    Level level;
    // The rate is set before the layout is entered, so the player's time on the block is measured
    // at one rate from the start.
    level.setRate(rate);
    level.enterLayout("a = o_redblockbreakable\ngrid\n.P.\n.a.\n");
    // The waits add up to 0.7, 1.6 and 1.75 seconds of standing. At 60 frames a second that is 42,
    // 54 and 9 frames, which catch the first crack, the second, and the break.
    level.wait(rate * 0.7);
    EXPECT_EQ(level.the(o_redblockbreakable).image_index, 1) << rate;
    level.wait(rate * 0.9);
    EXPECT_EQ(level.the(o_redblockbreakable).image_index, 2) << rate;
    level.wait(rate * 0.15);
    EXPECT_FALSE(level.game.exists(o_redblockbreakable)) << rate;
    EXPECT_EQ(level.game.stats.totalblocksbroken, 1) << rate;
  }
}

TEST(BreakableBlocks, TakeThreeBullets) {
  Level level("a = o_whiteblockbreakable\ngrid\nP&.....a\nWWWWWWWW\n");
  // Walks over the & beside the start, from which the shots below are supplied. The 40 frames
  // after a shot let its bullet arrive before the next is fired.
  level.tap(vk_right, 8);
  for (int shots = 1; shots <= 3; ++shots) {
    level.tap(kInteractKey);
    level.wait(40);
    EXPECT_EQ(level.game.exists(o_whiteblockbreakable), shots < 3) << shots;
  }
}

TEST(BreakableBlocks, ABulletFrozenByThePauseDoesNoDamage) {
  Level level("a = o_whiteblockbreakable\ngrid\nP...a\nWWWWW\n");
  // The bullet is put inside the block, which spans x 128 to 160 and y 0 to 32. It is destroyed
  // before the pause is lifted, so damage could come only from the paused frames.
  level.game.create(o_playerbullet).moveTo({140, 12});
  level.game.run.pause = true;
  level.wait(20);
  level.game.destroy(o_playerbullet);
  level.game.run.pause = false;
  level.wait(2);
  EXPECT_EQ(level.the(o_whiteblockbreakable).image_index, 0);
  EXPECT_EQ(level.game.stats.totalblocksbroken, 0);
}

TEST(BreakableBlocks, GiveWayToAHardLandingATroopAndARocket) {
  struct Case {
    const char* placement;
    // Frame bounds: the block must still stand after soonest frames and be gone by latest.
    int soonest, latest;
  };
  for (const auto& [placement, soonest, latest] :
       {Case{"o_player 200 0", 35, 70},
        {"o_enemyplayer 200 368", 100, 105},
        {"o_rocketlauncher 400 400 set timer 0, set originaltimer 30\nplace o_player 0 400\nplace o_whiteblock 0 432",
         50, 110}}) {
    Level level(fmt::format("place o_whiteblockbreakable 200 400\nplace {}\n", placement));
    const auto broken = [&] { return !level.game.exists(o_whiteblockbreakable); };
    // The first wait must run out with the block whole; the second gets just the frames left up to
    // latest. For the falling player that is 35 frames and then 35 more.
    EXPECT_FALSE(level.waitUntil(broken, soonest)) << placement;
    EXPECT_TRUE(level.waitUntil(broken, latest - soonest)) << placement;
  }
}

// The player stands far off on ice at x 256, so his weight cannot be what changes the block.
TEST(BreakableBlocks, AllButTheRedOneTurnPlainYellowUnderMayonnaise) {
  for (Kind kind : {o_redblockbreakable, o_greenblockbreakable, o_whiteblockbreakable}) {
    Level level(fmt::format("place {} 128 64\nplace o_player 256 64\nplace o_iceblock 256 96\n", kind.text()));
    level.game.create(o_mayonese, 64, 80);
    level.wait(20);
    EXPECT_EQ(level.game.exists(exactly(o_yellowblock)), kind != o_redblockbreakable) << kind.text();
  }
}

TEST(Boxes, AreBurstByARocketWhichCountsOnlyAnEmptyOne) {
  // An empty Kind means no load and converts to false. So the plain box must count as destroyed
  // and leave nothing, while the loaded one drops its ammo and leaves the count at 0.
  for (const auto& [box, load] : {std::pair{o_box, Kind()}, {o_boxwithammo, o_ammo}}) {
    Level level(
        fmt::format("a = {}\nd = o_rocketlauncher set timer 0\ngrid\n........\nP...a..d\nW.......\n", box.text()));
    ASSERT_TRUE(level.waitUntil([&] { return !level.game.exists(box); }, 80)) << box.text();
    EXPECT_EQ(level.game.exists(o_ammo), bool(load));
    EXPECT_EQ(level.game.stats.totaldestroyedboxes, load ? 0 : 1);
  }
}

TEST(Boxes, AreShotOpenCountedOnceAndLeaveTheirLoad) {
  for (const auto& [box, load] :
       {std::pair{o_box, Kind()}, {o_boxwithammo, o_ammo}, {o_boxwithinfiniteammo, o_ammoinfinite}}) {
    Level level(fmt::format("a = {}\ngrid\nP&.....a\nWWWWWWWW\n", box.text()));
    level.tap(vk_right, 8);
    level.tap(kInteractKey);
    level.wait(40);
    EXPECT_FALSE(level.game.exists(box)) << box.text();
    EXPECT_EQ(level.game.stats.totaldestroyedboxes, 1) << box.text();
    // The comparison gives 1 for the box's own load and 0 for the other, so a plain box must leave
    // neither.
    for (Kind pickup : {o_ammo, o_ammoinfinite}) EXPECT_EQ(level.game.count(pickup), pickup == load) << box.text();
  }
}

TEST(Platforms, ShuttleFromWallToWallAtTheSamePaceAtEveryRate) {
  for (int rate : kFrameRates) {
    Level level;
    level.setRate(rate);
    level.enterLayout("grid\nW..-X\n");
    const auto x = [&] { return level.the(o_whiteblockmove).x; };
    level.wait(rate);
    // It starts in column 3 at x = 96 and moves left 60 pixels in one second, hence 96 - 60 = 36
    // at whatever rate.
    EXPECT_NEAR(x(), 36, 0.01) << rate;
    double least = x(), most = x();
    // Three seconds at that pace cover 180 pixels, more than the 4 + 64 needed to touch both ends.
    // The left wall ends at 32, and the right one begins at 128, which stops a 32 pixel platform
    // at 96.
    for (int frame = 0; frame < 3 * rate; ++frame, level.wait())
      least = std::min(least, x()), most = std::max(most, x());
    EXPECT_NEAR(least, 32, 0.51) << rate;
    EXPECT_NEAR(most, 96, 0.51) << rate;
  }
}

TEST(Platforms, TurnOnlyAtWhatOpposesThem) {
  for (const auto& [row, turns] : {std::pair{"}..-", true}, {"{..-", false}, {"P..-", true}, {"1..-", false}}) {
    Level level(fmt::format("grid\n{}\nW...\n", row));
    // A platform that is not turned back leaves past the left edge within this time and ceases to
    // exist, so its presence tells whether it turned.
    level.wait(140);
    EXPECT_EQ(level.game.exists(o_whiteblockmove), turns) << row;
  }
}

TEST(Platforms, BearATroopAndTurnAtOneInTheirWay) {
  Level borne("place o_enemyplayer 64 0\nplace o_blueblockmove 74 32\n");
  borne.wait(30);
  EXPECT_NEAR(borne.the(o_enemyplayer).y, 0, 1);

  Level blocked("a = o_enemyplayer\ngrid\na..-\nW...\n");
  blocked.wait(140);
  // The platform started at 96 going left, so a place to the right of that means it met the troop
  // and came back past its start.
  EXPECT_GT(blocked.the(o_whiteblockmove).x, 96);
}

TEST(Platforms, StandStillInsideABlock) {
  // The red platform overlaps the white block by a single pixel, 63 to 64, and the blue one lies
  // well inside it. Neither may be pushed out or shuttle there.
  Level level("place o_whiteblock 32 0\nplace o_redblockmove 63 0 set movespeed 0\nplace o_blueblockmove 40 16\n");
  level.wait(10);
  EXPECT_EQ(level.the(o_redblockmove).x, 63);
  EXPECT_EQ(level.the(o_blueblockmove).x, 40);
}

TEST(Platforms, BearThePlayerWithoutCarryingHimAndKillOtherColours) {
  Level own("place o_player 64 0\nplace o_redblockmove 74 32\n");
  own.wait(30);
  EXPECT_NEAR(own.player().y, 0, 1);
  // The comparison is exact: the platform slides left beneath him for 30 frames, yet his x must
  // not change at all.
  EXPECT_EQ(own.player().x, 64);

  Level other("place o_player 64 0\nplace o_blueblockmove 74 32\n");
  other.wait(5);
  EXPECT_FALSE(other.alive());
}

TEST(InvisibleBlocks, ShowMoreTheCloserThePlayerIs) {
  for (const auto& [gap, alpha] : {std::pair{39, 0.5f}, {40, 0.4f}, {59, 0.3f}, {79, 0.2f}, {99, 0.1f}, {101, 0.f}}) {
    Level level("a = o_invisibleredblock\ngrid\nP.....a\nWWWWWWW\n");
    // The gap is measured from the player's right edge to the block's left, so it is set from his
    // bounds rather than from a grid column. A single pixel, 39 to 40, takes the opacity from 0.5
    // to 0.4; at 101 nothing may show, whether undrawn or drawn with alpha 0.
    level.the(o_invisibleredblock).x = level.game.bounds(level.player()).right + gap;
    level.wait();
    const auto shown = level.drawn(Sprite("s_redblock"));
    EXPECT_EQ(shown.empty() ? 0 : shown.front().paint.alpha, alpha) << gap;
  }
}

TEST(Looks, The3dFaceStandsOffFromTheViewpointOverTwoSidesAndRestsInAPause) {
  const Sprite flat("s_redblock"), side("s_redblockside"), face("s_redblockface");
  Level level("place o_3ddot 0 0\nplace o_redblock 962 284 size 96 32\n");
  level.game.settings.visual3dsettings = true;
  level.wait();
  const auto faces = level.drawn<draw::SpriteQuad>(face), sides = level.drawn<draw::SpriteQuad>(side);
  ASSERT_THAT(faces, SizeIs(1));
  // The block spans (962, 284) to (1058, 316), and its face is shifted as a whole by (8, -2). A
  // shift to the right and up uncovers the left and bottom sides, which is why two side quads are
  // expected.
  EXPECT_EQ(Vec2(faces[0].corners[0]), (Vec2{970, 282}));
  EXPECT_EQ(Vec2(faces[0].corners[2]), (Vec2{1066, 314}));
  ASSERT_THAT(sides, SizeIs(2));
  EXPECT_EQ(Vec2(sides[0].corners[0]), (Vec2{962, 284})) << "the left side";
  EXPECT_EQ(Vec2(sides[1].corners[2]), (Vec2{1058, 316})) << "the bottom side";

  level.game.run.pause = true;
  level.wait();
  // In a pause the quads give way to one flat sprite.
  EXPECT_THAT(level.picture.all<draw::SpriteQuad>(), IsEmpty());
  EXPECT_THAT(level.drawn(flat), SizeIs(1));
}

TEST(Looks, OnlyWhatReachesIntoTheViewIsDrawn) {
  // What counts is the extent, not the origin: the block at 1020 reaches into the view with its
  // left edge, and the one at -500 is 600 wide and so ends at 100. The one at 3000 lies outside.
  Level level(
      "size 4000 768\nplace o_redblock 3000 0\nplace o_redblock 1020 0\nplace o_redblock -500 64 size 600 32\n");
  level.wait();
  EXPECT_THAT(level.drawn(Sprite("s_redblock")), SizeIs(2));
}

TEST(Looks, EveryElementHasItsPicturesInEveryLook) {
  // Look 0 is the plain one, 1 the 3D one and 2 the old pictures together with the nostalgia
  // setting. The settings are made before the layout is entered, so that every instance is created
  // under them.
  for (int look = 0; look < 3; ++look) {
    Level level;
    level.game.settings.visual3dsettings = look == 1;
    level.game.settings.oldGSsettings = level.game.menu.nostalgia = look == 2;
    level.enterLayout("");
    const Kinds& kinds = level.game.kinds();
    for (Kind group : {o_leveleditorloadplacement, o_anyblock, o_anyitem, o_allspikes, o_movingplatforms})
      for (int member : kinds[kinds.indexOf(group)].members)
        EXPECT_TRUE(level.game.create(kinds[member].name, 200, 200).sprite_index ||
                    kinds[member].name == o_playerspawner)
            << kinds[member].name.text();
    // All the created instances stand on one spot here, so these two frames also run and draw them
    // together.
    EXPECT_NO_THROW(level.wait(2));
  }
}

TEST(Looks, TheParticleSettingChoosesBubblesAndMotesAndLeavesPlayAlone) {
  for (int setting : {0, 1, 2}) {
    Level level;
    level.game.settings.whiteblock = setting;
    level.enterLayout("grid\n" + std::string(24, '.') + "\n.W.R.R.R.Y.Y.Y.G.G.B.B.B\n");
    // A copy of the generator's state. It must be equal after more than a hundred frames of
    // effects, so bubbles and motes may not draw from the game's own random numbers; otherwise the
    // setting would change how a level plays.
    const Random before = level.game.random;
    const auto anyMote = [&] {
      return std::ranges::any_of(std::array{o_redparticle, o_yellowparticle, o_greenparticle, o_blueparticle},
                                 [&](Kind mote) { return level.game.exists(mote); });
    };
    // Setting 0 shows neither effect, 1 the bubbles and 2 the motes as well. Where nothing is
    // expected, the wait runs its full length, which is what proves the absence.
    EXPECT_EQ(level.waitUntil([&] { return level.game.exists(o_whitecircleeffect); }, 100), setting > 0);
    EXPECT_EQ(level.waitUntil(anyMote, 1000), setting == 2);
    EXPECT_TRUE(level.game.random == before);
  }
}

}  // namespace
}  // namespace zephlin
