#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/fonts.h"

namespace zephlin {

/// How much of a text lies to the left of, or above, the point that it is drawn at.
constexpr double shareBefore(HAlign align) { return align == HAlign::left ? 0 : align == HAlign::center ? 0.5 : 1; }
constexpr double shareBefore(VAlign align) { return align == VAlign::top ? 0 : align == VAlign::middle ? 0.5 : 1; }

/// A text broken into lines, before scaling. It refers to the text, which must outlive it.
class TextLayout {
 public:
  struct Line {
    std::string_view text;
    double width;
  };

  /// Lines end at "\n" and, with a wrap width, at the last space that fits, or inside a word that fits no line.
  TextLayout(const FontInfo& font, std::string_view text, const TextStyle& style);

  const std::vector<Line>& lines() const { return lines_; }
  Vec2 size() const { return size_; }
  /// The whole text's box, and the top left corner of one line, from the point that the text is drawn at.
  Rect box(HAlign halign, VAlign valign) const;
  Vec2 lineCorner(std::size_t line, HAlign halign, VAlign valign) const;

 private:
  void addParagraph(const FontInfo& font, std::string_view text, double wrap);

  std::vector<Line> lines_;
  double lineHeight_;
  Vec2 size_;
};

}  // namespace zephlin
