/*
 * Breaks a text into measured lines and works out where they go for an alignment. The constructor
 * cuts paragraphs at line feeds, addParagraph peels lines off each with takeLine, and the size is
 * computed once all lines are in.
 */
#include "platform/graphics/text_layout.h"

#include <algorithm>

#include "platform/graphics/utf8.h"

namespace zephlin {
namespace {

/// The bytes of the characters that fit into `width`; always those of one at least.
std::size_t bytesThatFit(const FontInfo& font, std::string_view text, double width) {
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t before = text.size() - rest.size();
    width -= font.glyph(takeCharacter(rest)).advance;
    // The first character is taken even if it is too wide; otherwise addParagraph would never get
    // to the end of its text.
    if (width < 0 && before > 0) return before;
  }
  return text.size();
}

/// Takes the first line, and the spaces at its break, off a paragraph.
std::string_view takeLine(const FontInfo& font, std::string_view& text, double wrap) {
  std::size_t end = wrap > 0 ? bytesThatFit(font, text, wrap) : text.size();
  if (end < text.size()) {
    // The search includes the byte at `end` itself, so in "ab cd" with room for "ab" the space at
    // 2 is found and the word stays whole.
    const std::size_t space = text.rfind(' ', end);
    const std::size_t lastLetter = space == text.npos ? space : text.find_last_not_of(' ', space);
    // With no letter before a space, the line keeps `end` and splits the word.
    if (lastLetter != text.npos) end = lastLetter + 1;
  }
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
  return line;
}

}  // namespace

TextLayout::TextLayout(const FontInfo& font, std::string_view text, const TextStyle& style)
    : lineHeight_(style.lineHeight > 0 ? style.lineHeight : font.row) {
  // `<=` gives an empty text one line, and "a\n" a second, empty one. The size below relies on
  // there being a line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    addParagraph(font, text.substr(start, end - start), style.wrap);
    start = end + 1;
  }
  // The last line counts with the font's row, not the line height: three lines at height 20 and
  // row 16 make 56.
  size_ = {std::ranges::max(lines_, {}, &Line::width).width,
           static_cast<double>(lines_.size() - 1) * lineHeight_ + font.row};
}

void TextLayout::addParagraph(const FontInfo& font, std::string_view text, double wrap) {
  if (text.ends_with('\r')) text.remove_suffix(1);
  do {
    const std::string_view line = takeLine(font, text, wrap);
    lines_.push_back({line, font.width(line)});
  } while (!text.empty());
}

Rect TextLayout::box(HAlign halign, VAlign valign) const {
  return Rect{0, 0, size_.x, size_.y}.moved({-size_.x * shareBefore(halign), -size_.y * shareBefore(valign)});
}

Vec2 TextLayout::lineCorner(std::size_t line, HAlign halign, VAlign valign) const {
  return {-lines_[line].width * shareBefore(halign),
          static_cast<double>(line) * lineHeight_ - size_.y * shareBefore(valign)};
}

}  // namespace zephlin
