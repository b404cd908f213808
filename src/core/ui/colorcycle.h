#pragma once

#include "platform/graphics/color.h"

namespace zephlin {

/// Runs round the hues, one channel at a time: red, magenta, blue, cyan, green, yellow and red again.
struct ColorCycle {
  /// One frame. A channel that reaches its limit hands over to the next at once, except at the end of the round.
  void advance(double step = 3);
  Color color() const { return rgb(red, green, blue); }

  double red = 255;
  double green = 0;
  double blue = 0;
  int change = 0;  ///< The phase, 0 to 5.
};

}  // namespace zephlin
