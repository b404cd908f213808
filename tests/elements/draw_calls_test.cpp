/*
 * Fills a room with walls and mixed tiles and checks that drawing it in the 3D look takes few draw
 * calls.
 */
#include <gtest/gtest.h>

#include "playtest/harness.h"

namespace zephlin {
namespace {

constexpr int kMostDrawCalls = 20;

TEST(DrawCalls, ABusyLevelInThe3DLookStaysWithinTheBudget) {
  const std::string gap = std::string(32, '.') + "\n";
  std::string layout = "place o_water 0 680\n\ngrid\n..P..r.y.g.b.w..D...............\n" + gap;
  for (int row = 0; row < 8; ++row) layout += "WWWWRYGBIX12RYGBIX12RYGBIX12RYGB\n" + gap;
  Harness run;
  run.boot();
  run.game.settings.visual3dsettings = true;
  run.enterLayout(layout);
  run.play(run.game.room());
  run.wait(10);

  run.shot();
  run.shot();  // The first may have had to make room for its textures.
  // The lower bound gives the budget its meaning, since a nearly empty picture would pass the next
  // check too.
  EXPECT_GT(run.picture.all<draw::SpriteQuad>().size(), 100);
  EXPECT_LE(run.renderer().drawCalls(), kMostDrawCalls);
}

}  // namespace
}  // namespace zephlin
