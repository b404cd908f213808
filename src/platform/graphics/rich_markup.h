#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zephlin {

struct RichStyle {
  /// Blue-green-red; without one, the current drawing colour.
  std::optional<std::uint32_t> color = {};
  double scale = 1;
  bool wave = false;
  bool shake = false;
  bool rainbow = false;
  bool pulse = false;
  bool wheel = false;

  bool animated() const { return wave || shake || rainbow || pulse || wheel; }
  bool operator==(const RichStyle&) const = default;
};

/// A stretch of text in one style. It points into the text that was parsed.
struct RichSpan {
  std::string_view text;
  RichStyle style;
};

/// Splits a text at its tags:
///   [wave] [shake] [rainbow] [pulse] [wheel]   effects, ended by [/wave] and so on
///   [c_red] [$ff7f00]                          a colour by name or as red-green-blue, ended by [/c]
///   [scale,0.8]                                a size, held within sane bounds, ended by [/scale]
///   [/]                                        ends all formatting
/// Other brackets are ordinary text. A tag cut off by the end of the text is hidden, as it is still being typed.
std::vector<RichSpan> parseRichText(std::string_view text);

}  // namespace zephlin
