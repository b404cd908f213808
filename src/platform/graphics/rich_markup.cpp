/*
 * Splits tagged text into styled spans by walking from one '[' to the next. A single style runs
 * through the whole walk: a recognised tag changes it in place, and a span takes a copy of it as
 * it stood before the tag that ends the span. The tag helpers return whether they recognised their
 * input and leave the style alone if not, so they can be tried in turn. Spans are views, so the
 * parsed text must outlive them.
 */
#include "platform/graphics/rich_markup.h"

#include <algorithm>
#include <cmath>

#include "platform/parse_number.h"

namespace zephlin {
namespace {

constexpr double kSmallestScale = 0.1;
constexpr double kLargestScale = 8;
// In bytes, with both brackets counted.
constexpr std::size_t kLongestTag = 40;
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
  Color color;
};

constexpr NamedColor kColors[] = {{"c_aqua", c_aqua},
                                  {"c_black", c_black},
                                  {"c_blue", c_blue},
                                  {"c_fuchsia", c_fuchsia},
                                  {"c_gray", c_gray},
                                  {"c_green", c_green},
                                  {"c_lime", c_lime},
                                  {"c_maroon", rgb(128, 0, 0)},
                                  {"c_navy", rgb(0, 0, 128)},
                                  {"c_olive", rgb(128, 128, 0)},
                                  {"c_orange", rgb(255, 165, 0)},
                                  {"c_purple", c_purple},
                                  {"c_silver", rgb(192, 192, 192)},
                                  {"c_red", c_red},
                                  {"c_teal", rgb(0, 128, 128)},
                                  {"c_white", c_white},
                                  {"c_yellow", c_yellow}};

bool applyColor(std::string_view tag, RichStyle& style) {
  const auto* named = std::ranges::find(kColors, tag, &NamedColor::name);
  const auto color = named != std::end(kColors) ? named->color
                     : tag.starts_with('$')     ? parseHexColor(tag.substr(1))
                                                : std::nullopt;
  if (color) style.color = color;
  return color.has_value();
}

bool applyScale(std::string_view tag, RichStyle& style) {
  if (!tag.starts_with(kScaleTag)) return false;
  const auto scale = parseNumber<double>(tag.substr(kScaleTag.size()));
  // NaN has to be refused here, since it would pass through the clamp unchanged. Other numbers are
  // held in range: "scale,100" gives 8 and "scale,0" gives 0.1.
  if (!scale || std::isnan(*scale)) return false;
  style.scale = std::clamp(*scale, kSmallestScale, kLargestScale);
  return true;
}

bool applyEffect(std::string_view name, bool on, RichStyle& style) {
  const auto* effect = std::ranges::find(kEffects, name, &Effect::name);
  if (effect != std::end(kEffects)) style.*effect->flag = on;
  return effect != std::end(kEffects);
}

// Formatting does not nest. In "[c_red][c_blue]a[/c]b" the closing tag clears the colour, so b
// gets the plain one and not red.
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

// Whether more typing could still turn this into a tag: "wa" may become "wave", and "$ff" may gain
// digits. An empty string passes too, so a lone "[" or "[/" at the end is hidden. "/c" and
// "/scale" need no case of their own, because "c" begins the colour names and "scale" begins the
// scale tag.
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
  // No closing bracket is in reach. If the text ends before the limit, an unfinished tag takes all
  // that is left, and the style stays as it was.
  return text.size() < kLongestTag && beginsATag(text.substr(1)) ? text.size() : 0;
}

}  // namespace

std::vector<RichSpan> parseRichText(std::string_view text) {
  std::vector<RichSpan> spans;
  RichStyle style;
  std::size_t start = 0;
  for (std::size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
    // Copied before takeTag, which may change the style for what follows.
    const RichSpan before{text.substr(start, open - start), style};
    const std::size_t length = takeTag(text.substr(open), style);
    // The bracket is ordinary text: `start` stays put, so it joins the span in progress. In
    // "[[wave]a" the first bracket fails, the second opens the tag, and the spans are "[" and "a".
    if (length == 0) continue;
    if (!before.text.empty()) spans.push_back(before);
    start = open + length;
  }
  if (start < text.size()) spans.push_back({text.substr(start), style});
  return spans;
}

}  // namespace zephlin
