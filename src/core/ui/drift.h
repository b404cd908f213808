#pragma once

#include <functional>
#include <string_view>

#include "platform/graphics/canvas.h"

namespace zephlin {

/// A text drawn as five layers, the brightest on top, which fan out along the four diagonals in turn.
struct DriftingText {
  /// The colour of a layer from its grey level: 100, 132, 164, 196 and 228 from the bottom up.
  using Tint = std::function<Color(double level)>;

  /// Once a frame, however many texts are drawn with it.
  void advance(double fpsfactor);
  /// In the canvas's font and alignment; the bottom layer stands at `at`. It leaves the colour white.
  void draw(Canvas& canvas, Vec2 at, std::string_view text, const Tint& tint = grey, const TextStyle& style = {}) const;

  double timer = 150;   ///< Frames, at 60 per second, to the next diagonal.
  double period = 150;  ///< The same between all later diagonals.
  double dist = 2;      ///< Pixels between two layers at full drift.
  int textchange = 0;   ///< The diagonal, 0 to 3.
  double changex = 0;
  double changey = 0;
};

}  // namespace zephlin
