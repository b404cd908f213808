/*
 * Checks line breaking, alignment and character widths against a made-up font whose round numbers
 * let each expected size be added up by hand.
 */
#include "platform/graphics/text_layout.h"

#include <gtest/gtest.h>

namespace zephlin {
namespace {

/// Every character is 10 wide, but for a narrow question mark.
FontInfo evenFont() {
  FontInfo font;
  font.row = 20;
  for (char32_t code = U' '; code <= U'~'; ++code) font.glyphs.push_back({code, code == U'?' ? 4.0F : 10.0F});
  font.glyphs.push_back({U'é', 10});
  return font;
}

std::string linesOf(std::string_view text, double wrap) {
  const TextLayout layout(evenFont(), text, {.wrap = wrap});
  std::string joined;
  for (const TextLayout::Line& line : layout.lines()) joined += std::string(line.text) + "|";
  return joined;
}

TEST(TextLayout, BreaksLines) {
  // "one two" is 70 wide, so it fits in 70 and breaks at 69. A word wider than a whole line is cut
  // between characters, as ééééé is into three and two at a width of 30.
  const struct {
    const char* text;
    double wrap;
    const char* lines;
  } cases[] = {
      {"", 0, "|"},
      {"one two\r\n\nthree ", 0, "one two||three |"},
      {"one two three", 70, "one two|three|"},
      {"one two three", 69, "one|two|three|"},
      {"one    two", 50, "one|two|"},
      {"a ééééé", 30, "a|ééé|éé|"},
      {"  abcd", 40, "  ab|cd|"},
      {"ab", 1, "a|b|"},
  };
  for (const auto& [text, wrap, lines] : cases) EXPECT_EQ(linesOf(text, wrap), lines);
}

TEST(TextLayout, AlignsEachLineOnItsOwnAndTheRowsTogether) {
  const TextLayout layout(evenFont(), "abcd\nab", {.lineHeight = 16});
  // The step between rows is 16, but the last row keeps its full 20, so two rows are 36 high.
  EXPECT_EQ(layout.size(), (Vec2{40, 36}));
  // The second line is 20 wide, so its centre puts the corner at -10, whatever the width of the
  // first.
  EXPECT_EQ(layout.lineCorner(1, HAlign::center, VAlign::top), (Vec2{-10, 16}));
  EXPECT_EQ(layout.lineCorner(0, HAlign::right, VAlign::middle), (Vec2{-40, -18}));
  EXPECT_EQ(layout.box(HAlign::center, VAlign::bottom), (Rect{-20, -36, 20, 0}));
}

TEST(TextLayout, UnknownAndMalformedCharactersAreOneQuestionMarkEach) {
  const FontInfo font = evenFont();
  EXPECT_EQ(font.width("é"), 10);
  // The cut-off sequence of two bytes counts once, not once for each byte.
  for (const char* text : {"😀", "\xC3", "\xA9", "\xE2\x82", "\xFF"}) EXPECT_EQ(font.width(text), 4) << text;
  // The broken byte must not swallow the z: 4 + 10.
  EXPECT_EQ(font.width("\xC3z"), 14);
}

}  // namespace
}  // namespace zephlin
