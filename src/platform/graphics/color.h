/*
 * Packs three channels into one integer, takes them apart again and blends two colours. `mix`
 * works on each channel as a fraction and leaves limiting and packing to `rgb`.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace zephlin {

/// 24 bits in blue-green-red order: 255 is red.
using Color = std::uint32_t;

/// Channels are limited to 0..255.
constexpr Color rgb(double red, double green, double blue) {
  // Fractions are dropped, so 127.5 becomes 127; NaN fails the comparison and becomes 0.
  const auto channel = [](double value) { return static_cast<Color>(value > 0 ? std::min(value, 255.0) : 0); };
  return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

constexpr Color grey(double level) { return rgb(level, level, level); }
constexpr int redOf(Color color) { return color & 255; }
constexpr int greenOf(Color color) { return color >> 8 & 255; }
constexpr int blueOf(Color color) { return color >> 16 & 255; }

/// `from` at share 0, `to` at share 1.
constexpr Color mix(Color from, Color to, double share) {
  // Halfway from 200 to 100 is 150. A share outside 0 to 1 overshoots, and `rgb` then limits the
  // channel.
  const auto between = [share](int a, int b) { return a + (b - a) * share; };
  return rgb(between(redOf(from), redOf(to)), between(greenOf(from), greenOf(to)), between(blueOf(from), blueOf(to)));
}

inline constexpr Color c_black = 0;
inline constexpr Color c_white = 16777215;
inline constexpr Color c_red = 255;
inline constexpr Color c_yellow = 65535;
// Half-strength green, 128 shifted by 8; `c_lime` is the full 255.
inline constexpr Color c_green = 32768;
inline constexpr Color c_lime = 65280;
inline constexpr Color c_blue = 16711680;
inline constexpr Color c_aqua = 16776960;
inline constexpr Color c_fuchsia = 16711935;
inline constexpr Color c_purple = 8388736;
inline constexpr Color c_orange = 4235519;
inline constexpr Color c_gray = 8421504;

}  // namespace zephlin
