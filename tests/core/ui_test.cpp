/*
 * Tests three small parts of the interface: a menu button's reaction to the pointer, the cycling
 * colour, and the wording of texts and numbers.
 */
#include "core/text.h"
#include "core/ui/button.h"
#include "core/ui/colorcycle.h"
#include "support/stage.h"

namespace zephlin {
namespace {

int copiesOf(const Stage& run, std::string_view text) {
  return std::ranges::count_if(run.picture.texts, [&](const auto& drawn) { return drawn.text == text; });
}

TEST(MenuButton, SpreadsItsCaptionUnderThePointerUnlessLocked) {
  Stage run;
  run.enterLayout("place o_custombutton 100 100 scale 40 20\n");
  const auto button = [&]() -> MenuButton& { return *run.game.first<MenuButton>(o_custombutton); };
  button().text = "Start";
  const auto hover = [&](Vec2 pointer) {
    run.move(pointer);
    run.wait(30);
  };

  // From x 100 and with scale 40, the button reaches 200 pixels to the right, 5 for a unit of
  // scale: 299 still hits it, 300 does not. A hit draws the caption five times, a miss once.
  hover({299, 199});
  EXPECT_EQ(copiesOf(run, "Start"), 5);
  EXPECT_TRUE(run.game.window.cursor == Cursor::hand);
  hover({300, 199});
  EXPECT_EQ(copiesOf(run, "Start"), 1);

  button().locked = true;
  hover({150, 150});
  EXPECT_EQ(copiesOf(run, "???????"), 1);
  EXPECT_FALSE(run.shows("Start"));
  EXPECT_TRUE(run.game.window.cursor == Cursor::arrow);
}

TEST(ColorCycle, GoesRoundTheHuesIn511Frames) {
  ColorCycle cycle;
  std::vector<Color> corners;
  for (int frame = 1; frame <= 511; ++frame) {
    cycle.advance();
    // A corner hue comes every 85 frames, the sixth at frame 510, and one more frame brings change
    // back to 0.
    if (frame % 85 == 0) corners.push_back(cycle.color());
  }
  EXPECT_THAT(corners, testing::ElementsAre(c_fuchsia, c_blue, c_aqua, c_lime, c_yellow, c_red));
  EXPECT_EQ(cycle.change, 0);
}

TEST(Text, FallsBackToEnglishAndPrintsWholeNumbersBare) {
  Stage run;
  // German has just a dash and Hungarian no entry at all, so both give the English text.
  for (const auto& [language, text] :
       {std::pair{Language::german, "Start"}, {Language::french, "Commencez"}, {Language::hungarian, "Start"}}) {
    run.game.settings.language = language;
    EXPECT_EQ(translated(run.game, {"Start", "-", "Commencez"}), text);
  }
  EXPECT_EQ(numberText(3 - 1e-12), "3");
  EXPECT_EQ(numberText(-1e-12), "0");
  EXPECT_EQ(numberText(2.5), "2.50");
}

}  // namespace
}  // namespace zephlin
