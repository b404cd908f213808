#include "platform/graphics/rich_markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zephlin {
namespace {

constexpr double kSmallestScale = 0.1;
constexpr double kLargestScale = 8;
constexpr std::size_t kLongestTag = 40;
constexpr std::size_t kHexDigits = 6;
constexpr std::string_view kScaleTag = "scale,";

struct Effect {
  std::string_view name;
  bool RichStyle::*flag;
};

constexpr Effect kEffects[] = {{"wave", &RichStyle::wave},
                               {"shake", &RichStyle::shake},
                               {"rainbow", &RichStyle::rainbow},
                               {"pulse", &RichStyle::pulse},
                               {"wheel", &RichStyle::wheel}};

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

constexpr NamedColor kColors[] = {{"c_aqua", 0x00ffff},    {"c_black", 0x000000},  {"c_blue", 0x0000ff},
                                  {"c_fuchsia", 0xff00ff}, {"c_gray", 0x808080},   {"c_green", 0x008000},
                                  {"c_lime", 0x00ff00},    {"c_maroon", 0x800000}, {"c_navy", 0x000080},
                                  {"c_olive", 0x808000},   {"c_orange", 0xffa500}, {"c_purple", 0x800080},
                                  {"c_silver", 0xc0c0c0},  {"c_red", 0xff0000},    {"c_teal", 0x008080},
                                  {"c_white", 0xffffff},   {"c_yellow", 0xffff00}};

/// The number that the whole text spells.
template <class Number, class... Format>
std::optional<Number> numberIn(std::string_view text, Format... format) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, format...);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

bool applyColor(std::string_view tag, RichStyle& style) {
  std::optional<std::uint32_t> rgb;
  if (tag.starts_with('$') && tag.size() == 1 + kHexDigits) rgb = numberIn<std::uint32_t>(tag.substr(1), 16);
  if (const auto* named = std::ranges::find(kColors, tag, &NamedColor::name); named != std::end(kColors)) {
    rgb = named->rgb;
  }
  if (rgb) style.color = (*rgb & 0xff) << 16 | (*rgb & 0xff00) | *rgb >> 16;
  return rgb.has_value();
}

bool applyScale(std::string_view tag, RichStyle& style) {
  if (!tag.starts_with(kScaleTag)) return false;
  const auto scale = numberIn<double>(tag.substr(kScaleTag.size()));
  if (!scale || std::isnan(*scale)) return false;
  style.scale = std::clamp(*scale, kSmallestScale, kLargestScale);
  return true;
}

bool applyEffect(std::string_view name, bool on, RichStyle& style) {
  const auto* effect = std::ranges::find(kEffects, name, &Effect::name);
  if (effect != std::end(kEffects)) style.*effect->flag = on;
  return effect != std::end(kEffects);
}

bool applyClosing(std::string_view name, RichStyle& style) {
  if (name.empty()) {
    style = {};
  } else if (name == "c") {
    style.color.reset();
  } else if (name == "scale") {
    style.scale = 1;
  } else {
    return applyEffect(name, false, style);
  }
  return true;
}

/// False, with the style unchanged, when the text between the brackets is no tag.
bool applyTag(std::string_view tag, RichStyle& style) {
  if (tag.starts_with('/')) return applyClosing(tag.substr(1), style);
  return applyEffect(tag, true, style) || applyColor(tag, style) || applyScale(tag, style);
}

bool beginsATag(std::string_view typed) {
  if (typed.starts_with('/')) typed.remove_prefix(1);
  const auto continues = [typed](const auto& known) { return known.name.starts_with(typed); };
  const auto hasArgument = [typed](std::string_view name, std::string_view digits) {
    return typed.starts_with(name) && typed.find_first_not_of(digits, name.size()) == std::string_view::npos;
  };
  return std::ranges::any_of(kEffects, continues) || std::ranges::any_of(kColors, continues) ||
         kScaleTag.starts_with(typed) || hasArgument(kScaleTag, "0123456789.") ||
         hasArgument("$", "0123456789abcdefABCDEF");
}

/// How many bytes the tag at the start of `text` takes, brackets included; 0 when there is none.
std::size_t takeTag(std::string_view text, RichStyle& style) {
  const std::size_t close = text.substr(0, kLongestTag).find(']');
  if (close != std::string_view::npos) return applyTag(text.substr(1, close - 1), style) ? close + 1 : 0;
  return text.size() < kLongestTag && beginsATag(text.substr(1)) ? text.size() : 0;
}

}  // namespace

std::vector<RichSpan> parseRichText(std::string_view text) {
  std::vector<RichSpan> spans;
  RichStyle style;
  std::size_t start = 0;
  for (std::size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
    const RichSpan before{text.substr(start, open - start), style};
    const std::size_t length = takeTag(text.substr(open), style);
    if (length == 0) continue;
    if (!before.text.empty()) spans.push_back(before);
    start = open + length;
  }
  if (start < text.size()) spans.push_back({text.substr(start), style});
  return spans;
}

}  // namespace zephlin
