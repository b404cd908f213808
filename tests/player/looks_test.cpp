/*
 * Checks what is drawn or spawned around the player, from skins and dust to tears and the breath
 * bubble, and that none of it changes how he moves. Where a test needs a skin or a setting, it
 * sets this before the room is entered, then runs frames and compares the picture or the objects.
 */
#include "support/level.h"

namespace zephlin {
namespace {

using testing::IsEmpty;

TEST(Looks, NoSkinHatOrItemChangesHowHeMoves) {
  for (int skin = 0; skin < kSkinCount; ++skin) {
    Level run;
    run.game.cosmetics.skinselected = skin;
    run.game.cosmetics.hatselected = skin % (kHatCount + 1);
    run.game.cosmetics.itemselected = skin % (kItemCount + 1);
    run.game.settings.playerpar = 2;
    run.enterLayout("a = o_zerogravity\ngrid\nP.y.g.b.w.a\nWWWWWWWWWWW\n");
    run.tap(vk_right, 90);
    EXPECT_EQ(run.game.bounds(run.player()).centre(), (Vec2{308, 16})) << skin;
    // Looks may not draw on game.random: after the walk its state must still equal that of a fresh
    // harness.
    EXPECT_EQ(run.game.random, Harness().game.random) << skin;
    run.tap(kRestartKey);
    // The body is placed by its left edge again: 308 - 16 = 292.
    EXPECT_NEAR(run.the(o_playerdead).x, 292, 6) << skin;
  }
}

TEST(Looks, EverySkinStaysOnItsMaskInFlight) {
  for (int skin = 0; skin < kSkinCount; ++skin) {
    Level run;
    run.game.cosmetics.skinselected = skin;
    run.game.settings.vignettesettings = false;
    run.enterLayout(kPlayerOnALedge);
    run.game.destroy(o_whiteblock);
    const auto corners = [&] {
      std::vector<Vec2> found;
      run.wait();
      for (const draw::Sprite& part : run.picture.all<draw::Sprite>())
        found.push_back(Vec2(part.placement.position) - part.placement.origin);
      return found;
    };
    // Without floor or gravity he hangs still, so both pictures show the same spot, although
    // flight counts his position from the middle instead of the left edge.
    run.player().grv = 0;
    const std::vector<Vec2> standing = corners();
    run.player().enterFlight(run.game);
    EXPECT_EQ(corners(), standing) << skin;
  }
}

TEST(Looks, TheBreathBubbleShrinksAsHisAirRunsOut) {
  Level run(fmt::format("{}place o_water 0 0 size 200 200\n", kPlayerOnALedge));
  // The waits add up to 124, 125, 250, 375 and 460 frames. The first two pin the change to the
  // 125th, and the last stays short of drowning on the 501st.
  for (auto [frames, shown] : {std::pair{124, 0}, {1, 1}, {125, 2}, {125, 3}, {85, 4}}) {
    run.wait(frames);
    EXPECT_EQ(run.drawn(s_breathinghud).at(0).frame, shown) << run.player().breath;
  }
  run.game.destroy(o_water);
  run.wait(160);
  EXPECT_THAT(run.drawn(s_breathinghud), IsEmpty());
}

TEST(Looks, DustNeedsTheHighestSettingAndColouredGround) {
  for (auto [setting, floor, dusty] : {std::tuple{2, 'W', true}, {1, 'W', false}, {2, 'I', false}}) {
    Level run;
    run.game.settings.playerpar = setting;
    run.enterLayout("grid\nP.......\n" + std::string(8, floor) + "\n");
    run.tap(vk_right, 20);
    EXPECT_EQ(run.game.exists(o_parwalk), dusty) << setting << floor;
  }
}

TEST(Looks, TheSadSkinCriesOnlyOnceHeHasDied) {
  Level run;
  run.game.cosmetics.skinselected = skin::sad;
  run.enterLayout(kPlayerOnALedge);
  const auto cries = [&] { return run.waitUntil([&] { return run.game.exists(o_playertear); }, 200); };
  EXPECT_FALSE(cries());
  run.tap(kRestartKey);
  EXPECT_TRUE(cries());
}

TEST(Looks, TheDeadPlayerHoldsHisLastFrameAndWaitsOutAPause) {
  Level run(kPlayerOnALedge);
  run.tap(kRestartKey);
  run.wait(25);
  run.game.run.pause = true;
  // 25 + 60 frames would be enough for his return, which takes about 40, if the pause did not hold
  // it back.
  run.wait(60);
  EXPECT_EQ(run.the(o_playerdead).image_index, 5);
}

}  // namespace
}  // namespace zephlin
