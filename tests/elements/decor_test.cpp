/*
 * Checks the background scenery by letting a small level run and then comparing which instances
 * exist with which sprites are drawn. The two are separate matters here: in play a background
 * piece may be drawn with no instance behind it, while in the editor's room it stays an instance.
 * Frame counts stand in for time, so stars, beams and the tower are checked by where they are
 * after a given number of waits.
 */
#include "support/level.h"

namespace zephlin {
namespace {

TEST(Decor, TheBackgroundSettingsSpareOnlyTheEditorsScenery) {
  for (Room room : {Room("r_scratch"), r_leveleditor}) {
    for (Kind kind :
         {o_spikebackground, o_redblockbackgroundslope, o_lightbeamspawner, o_towerbackground, o_backround1}) {
      Level level;
      level.game.settings.backround = level.game.settings.blockbackgroundsettings = false;
      level.enter(room, fmt::format("place {} 64 64\n", kind.text()));
      // With both background settings off, the editor's room still keeps four of these kinds but
      // not o_backround1, and r_scratch keeps none.
      EXPECT_EQ(level.game.exists(kind), room == r_leveleditor && kind != o_backround1) << kind.text();
      if (room == r_leveleditor) continue;
      level.wait();
      // No instance is left to ask for its sprite, so the look comes from the kind's prototype.
      const Sprite look = level.game.kinds()[level.game.kinds().indexOf(kind)].prototype->sprite_index;
      EXPECT_TRUE(level.drawn(look).empty()) << kind.text();
    }
  }
}

TEST(Decor, InPlayTheBackgroundPiecesAreDrawnAsPlacedWithoutStayingInstances) {
  const Sprite block("s_redblockbackground"), slope("s_redblockbackgroundslope");
  // The pieces with set-up steps live as instances until the room starts; the others never do.
  Level level(
      "place o_redblockbackground 64 96\n"
      "place o_redblockbackgroundslope 160 96 frame 2 scale 2 1 angle 90\n"
      "place o_redblockbackground 4000 96\n"
      "place o_redblockbackground 96 160  set image_alpha 0.5\n"
      "place o_redblockbackground 128 160  set image_alpha 0\n"
      "place o_redblockbackground 160 160  if not hardmode: remove\n");
  level.wait();
  EXPECT_FALSE(level.game.exists(o_anybackgroundblock));
  ASSERT_EQ(level.drawn(block).size(), 2) << "the far one is out of sight, and two are see-through or gone";
  EXPECT_EQ(Vec2(level.drawn(block)[0].placement.position), (Vec2{64, 96}));
  EXPECT_EQ(level.drawn(block)[0].paint.alpha, 1);
  EXPECT_EQ(Vec2(level.drawn(block)[1].placement.position), (Vec2{96, 160}));
  EXPECT_EQ(level.drawn(block)[1].paint.alpha, 0.5);
  ASSERT_EQ(level.drawn(slope).size(), 1);
  const draw::Sprite drawn = level.drawn(slope)[0];
  EXPECT_EQ(drawn.frame, 2);
  EXPECT_EQ(Vec2(drawn.placement.scale), (Vec2{2, 1}));
  EXPECT_EQ(drawn.placement.angle, 90);

  level.enter(r_leveleditor, "place o_redblockbackground 64 96\n");
  EXPECT_TRUE(level.game.exists(o_redblockbackground)) << "the editor's stay to be edited";
}

TEST(Decor, StarsFlyAcrossTheRoomFromTheEdgeThatTheirHeadingPointsAt) {
  const Rect screen{0, 0, kScreenWidth, kScreenHeight};
  for (int heading : {0, 45, 90, 135, 180, 205, 270, 315, 360}) {
    Level level(fmt::format("place o_customstarbackground 0 0 set customdirection {}\n", heading));
    level.game.settings.stars = 1;
    for (int i = 0; i < 8; ++i) level.game.create(o_star);
    for (const Instance* star : level.game.all(o_star)) {
      // The screen is shrunk by a hundredth of a pixel so that a star lying exactly on the edge
      // counts as outside, yet a single step must bring it in.
      EXPECT_FALSE(screen.grown(-0.01).contains(star->position())) << heading;
      EXPECT_TRUE(screen.contains(star->position() + star->velocity())) << heading;
    }
    level.wait(60);
    // A negative speed carries the star against its direction, so it has to start at the edge its
    // heading points at.
    EXPECT_EQ(level.the(o_star).speed, -9);
    // That makes 150 frames in all, or 1350 pixels at 9 a frame, by which time no star may be
    // left.
    level.wait(90);
    EXPECT_FALSE(level.game.exists(o_star));
  }
}

TEST(Decor, BeamsTakeThePlayersColourAndFade) {
  Level level("place o_lightbeamspawner 0 0\n");
  level.game.run.color = ColorCode::blue;
  level.wait(51);
  EXPECT_EQ(level.the(o_lightbeambackgroundhorizontal).image_blend, c_aqua);
  level.wait(1000);
  EXPECT_LE(level.game.count(o_lightbeambackgroundhorizontal), 2);
}

TEST(Decor, TheTowerDriftsOutOfTheRoomAndComesBack) {
  Level level("place o_towerbackground 1880 0\n");
  // The tower covers 144 pixels in these 60 frames, about 2.4 a frame, and must be back near 1880
  // after 60 more.
  level.wait(60);
  EXPECT_NEAR(level.the(o_towerbackground).x, 2024, 3);
  level.wait(60);
  EXPECT_NEAR(level.the(o_towerbackground).x, 1880, 6);
}

}  // namespace
}  // namespace zephlin
