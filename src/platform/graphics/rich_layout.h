#pragma once

#include <functional>

#include "platform/graphics/rich_markup.h"

namespace zephlin {

/// A font's measures at scale 1.
struct RichMetrics {
  std::function<double(std::string_view text)> width;
  double lineHeight = 0;
};

/// Characters that can be drawn in one go: a single animated one, or a run of still ones.
struct RichPiece {
  std::string_view text;
  RichStyle style;
  /// From the start of its line.
  double x = 0;
  double width = 0;
  /// The position of its first character in the whole text, tags not counted.
  int index = 0;
};

struct RichLine {
  std::vector<RichPiece> pieces;
  double width = 0;
  /// That of its largest character.
  double height = 0;
};

/// Breaks UTF-8 text into lines at its line breaks and, when `wrap` is above 0, at the last blank that keeps a line
/// within that width. A word longer than a line is split.
std::vector<RichLine> layOutRichText(const std::vector<RichSpan>& spans, const RichMetrics& metrics, double wrap);

}  // namespace zephlin
