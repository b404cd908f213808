/*
 * Checks what drawing marked-up text adds to the draw list: where the pieces land, how effects
 * move them, and how they read when joined again. Each drawing goes through a real canvas that
 * belongs to a game run by the harness, so sizes come from the canvas and are not fixed here.
 */
#include "platform/graphics/rich_text.h"

#include <gtest/gtest.h>

#include "playtest/harness.h"

namespace zephlin {
namespace {

class RichText : public testing::Test {
 protected:
  std::vector<DrawnText> drawn(std::string_view text, double seconds = 0) {
    canvas.beginFrame(&list, c_black);
    draw_text_rich(canvas, 500, 300, text, seconds);
    // Returned as a copy, so a look kept from one call outlives the next frame.
    return list.texts;
  }

  Harness run;
  // Needs the assets of run's game, so it has to come after run.
  Canvas canvas{run.game.assets()};
  DrawList list;
};

TEST_F(RichText, FollowsTheCanvasStateAndLeavesItAlone) {
  canvas.color = c_aqua;
  canvas.alpha = 0.5;
  canvas.align(HAlign::center, VAlign::bottom);
  const auto texts = drawn("plain\n[c_red][scale,2]big");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(std::tie(texts[0].color, texts[1].color, texts[1].alpha), std::make_tuple(c_aqua, c_red, 0.5));

  const Vec2 big = canvas.measure("big") * 2;
  EXPECT_NEAR(texts[1].x, 500 - big.x / 2, 1e-3);
  EXPECT_NEAR(texts[1].y, 300 - big.y, 1e-3);
  // The bottom sits at 300. If the doubled line is 40 high, the plain one is 20, and the first
  // line starts at 240.
  EXPECT_NEAR(texts[0].y, 300 - big.y * 1.5, 1e-3);
  EXPECT_TRUE(canvas.color == c_aqua && canvas.halign == HAlign::center);
}

TEST_F(RichText, EveryEffectChangesOverTimeButStaysNearItsPlace) {
  const DrawnText still = drawn("a").at(0);
  const auto look = [](const DrawnText& text) { return std::tuple(text.x, text.y, text.style.xscale, text.color); };
  for (const std::string tag : {"[wave]", "[shake]", "[rainbow]", "[pulse]", "[wheel]"}) {
    const DrawnText later = drawn(tag + "a", 1000.3).at(0);
    // The two moments are 0.3 seconds apart, and a change in any one of place, scale or colour is
    // enough.
    EXPECT_NE(look(later), look(drawn(tag + "a", 1000).at(0))) << tag;
    EXPECT_LT(distanceBetween({later.x, later.y}, {still.x, still.y}), canvas.measure("a").y / 4) << tag;
  }
}

TEST_F(RichText, ReadsAsOneTextHoweverManyPiecesItIsDrawnIn) {
  canvas.beginFrame(&list, c_black);
  canvas.text(1, 2, "before");
  draw_text_rich_ext(canvas, 3, 4, "[wave]Déjà [c_red]vu[/]\nagain and again", 60, 0.3);
  // A tag with no text after it must leave no entry behind.
  draw_text_rich(canvas, 0, 0, "[wave]", 0);
  draw_text_rich(canvas, 5, 6, "[shake]no", 0);
  canvas.text(7, 8, "after");
  std::string read;
  for (const auto& [x, y, text] : list.wordings()) read += fmt::format("{} {} {}|", x, y, text);
  // The position is that of the call, not of a piece, and the break made by wrapping does not show
  // among the words.
  EXPECT_EQ(read, "1 2 before|3 4 Déjà vu\nagain and again|5 6 no|7 8 after|");
}

}  // namespace
}  // namespace zephlin
