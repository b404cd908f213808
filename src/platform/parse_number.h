#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/graphics/color.h"

namespace zephlin {

/// The number that the whole text spells, in any locale. `format` is what `std::from_chars` takes, such as a base.
template <class Number, class... Format>
std::optional<Number> parseNumber(std::string_view text, Format... format) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Refuses "inf" and "nan" too.
inline std::optional<double> parseReal(std::string_view text) {
  const auto number = parseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

/// Six hexadecimal digits, red first.
inline std::optional<Color> parseHexColor(std::string_view text) {
  const auto digits = text.size() == 6 ? parseNumber<unsigned>(text, 16) : std::nullopt;
  return digits ? std::optional(rgb(*digits >> 16, *digits >> 8 & 255, *digits & 255)) : std::nullopt;
}

}  // namespace zephlin
