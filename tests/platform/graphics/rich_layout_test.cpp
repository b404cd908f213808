/*
 * Checks how marked-up text becomes styled spans and then placed lines, without drawing anything.
 * The helpers parse and lay out in one step with a measure that gives the same width for any piece
 * of text, so expected positions can be worked out by hand.
 */
#include "platform/graphics/rich_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "support/mangler.h"

namespace zephlin {
namespace {

/// In a font of 10 by 20 pixels.
std::vector<RichLine> layOut(std::string_view text, double wrap = 0) {
  return layOutRichText(parseRichText(text), {[](std::string_view) { return 10.0; }, 20}, wrap);
}

/// The text as shown, with "|" between lines.
std::string shown(std::string_view text, double wrap = 0) {
  std::string result;
  for (const RichLine& line : layOut(text, wrap)) {
    result += '|';
    for (const RichPiece& piece : line.pieces) result += piece.text;
  }
  // Drops the leading "|". With no line at all substr would throw, so even an empty text must lay
  // out as one line.
  return result.substr(1);
}

TEST(RichMarkup, TagsAddUpUntilTheyAreClosed) {
  // Colours have red in the lowest byte: c_red is 255 and $ff7f00 becomes 0x007fff. Scales are
  // held between 0.1 and 8.
  const std::pair<const char*, RichStyle> cases[] = {
      {"[wave][c_red][shake][scale,0.8]x", {.color = 255, .scale = 0.8, .wave = true, .shake = true}},
      {"[c_aqua][$ff7f00]x", {.color = 0x007fff}},
      {"[rainbow][pulse][wheel][/pulse]x", {.rainbow = true, .wheel = true}},
      {"[c_lime][scale,2][wave][/c][/scale]x", {.wave = true}},
      {"[c_yellow][scale,2][wheel]a[/]x", {}},
      {"[scale,1e30]x", {.scale = 8}},
      {"[scale,-3]x", {.scale = 0.1}},
  };
  for (const auto& [text, style] : cases) {
    // The last span is the text after the final tag, so it shows what the tags before it add up
    // to.
    const RichSpan last = parseRichText(text).back();
    EXPECT_TRUE(last.text == "x" && last.style == style) << text;
  }
}

TEST(RichMarkup, BracketsThatAreNoTagsAreText) {
  for (const char* text :
       {"[W1-L2] a", "Press [ to jump", "[]", "a]", "[/nothing]", "[$ff]", "[$-fffff]", "[scale,nan]"}) {
    EXPECT_EQ(shown(text), text);
  }
  // The first bracket starts no tag and stays, while [wave] straight after it is still taken as
  // one.
  EXPECT_EQ(shown("[[wave]a]"), "[a]");
}

TEST(RichMarkup, NoPartOfATagShowsWhileItIsBeingTyped) {
  const std::string_view text = "[wheel][c_yellow]aa[/wheel][scale,0.8][$Ff7f00]a[/c][/scale][/]";
  for (std::size_t typed = 0; typed <= text.size(); ++typed) {
    EXPECT_EQ(shown(text.substr(0, typed)).find_first_not_of('a'), std::string::npos) << text.substr(0, typed);
  }
}

TEST(RichLayout, WrapsAtBlanksByCharactersNotBytesOrTags) {
  // Seven characters fill 70, so "one two" just fits, and the blank at the break is dropped.
  EXPECT_EQ(shown("one two three", 70), "one two|three");
  // The tag cuts "two" into three spans, yet it moves to the next line as one word.
  EXPECT_EQ(shown("one t[c_red]w[/]o", 60), "one|two");
  EXPECT_EQ(shown("őűé€😀x", 50), "őűé€😀|x");
  // Narrower than one character; each line still takes one, or the layout would never end.
  EXPECT_EQ(shown("ab", 1), "a|b");
  EXPECT_EQ(shown("a b\r\n\nc"), "a b||c");
}

TEST(RichLayout, StillTextStaysWholeWhileAnimatedTextIsSplit) {
  const RichLine line = layOut("abc[wave][scale,2]dé").at(0);
  ASSERT_EQ(line.pieces.size(), 3u);
  EXPECT_EQ(line.pieces[0].text, "abc");
  // "abc" takes 30 and the doubled d another 20, so é starts at 50. Its index counts characters
  // from the start of the line: 4.
  EXPECT_EQ(std::tie(line.pieces[2].text, line.pieces[2].x, line.pieces[2].index), std::make_tuple("é", 50, 4));
  EXPECT_EQ(std::tie(line.width, line.height), std::make_tuple(70, 40));
}

TEST(RichLayout, MangledMarkupStaysWithinItsWrapWidth) {
  Mangler mangle;
  for (int i = 0; i < 2000; ++i) {
    const std::string text = mangle("[wave][$ff7f00]Küldj €[/] [scale,0.8]a\n[c_red]word[scale,7][/wave] b");
    // At the largest scale of 8 a character is 80 by 160, which still fits the width of 100.
    for (const RichLine& line : layOut(text, 100)) ASSERT_TRUE(line.width <= 100 && line.height <= 160) << text;
  }
}

}  // namespace
}  // namespace zephlin
