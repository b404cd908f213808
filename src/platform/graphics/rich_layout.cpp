/*
 * Lays out styled spans as lines of positioned pieces. The spans are first cut into measured
 * characters, then `findBreak` picks the end of each line and `makeLine` joins its characters into
 * runs.
 */
#include "platform/graphics/rich_layout.h"

#include <algorithm>
#include <span>

#include "platform/graphics/utf8.h"

namespace zephlin {
namespace {

using Characters = std::span<const RichPiece>;

std::vector<RichPiece> measureCharacters(const std::vector<RichSpan>& spans, const RichMetrics& metrics) {
  std::vector<RichPiece> characters;
  for (auto [text, style] : spans) {
    while (!text.empty()) {
      const std::string_view character = takeCharacterBytes(text);
      // Dropping carriage returns makes "\r\n" a single break.
      if (character == "\r") continue;
      const double width = character == "\n" ? 0 : metrics.width(character) * style.scale;
      characters.push_back({character, style, 0, width, static_cast<int>(characters.size())});
    }
  }
  return characters;
}

struct Break {
  /// How many characters stay on the line.
  std::size_t length;
  /// Where the next line starts: past the blank or line break, if the line ends at one.
  std::size_t next;
};

// With characters 10 wide and a wrap of 35, "ab cd" overflows at "c" and breaks at the blank,
// while "abcd" breaks before "d". Requiring `i > 0` keeps at least one character on a line, so the
// layout moves on even when one is wider than the wrap.
std::optional<Break> findBreak(Characters characters, double wrap) {
  std::optional<Break> lastBlank;
  double width = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (characters[i].text == "\n") return Break{i, i + 1};
    if (characters[i].text == " ") lastBlank = Break{i, i + 1};
    width += characters[i].width;
    if (wrap > 0 && width > wrap && i > 0) return lastBlank.value_or(Break{i, i});
  }
  return std::nullopt;
}

bool continues(const RichPiece& run, const RichPiece& character) {
  // The texts must touch in memory, because `makeLine` extends a run by stretching its view.
  // Animated characters each stay a piece of their own.
  return !run.style.animated() && run.style == character.style && run.text.end() == character.text.begin();
}

RichLine makeLine(Characters characters, double lineHeight) {
  RichLine line{.pieces = {}, .height = characters.empty() ? lineHeight : 0};
  for (const RichPiece& character : characters) {
    if (!line.pieces.empty() && continues(line.pieces.back(), character)) {
      RichPiece& run = line.pieces.back();
      run.text = {run.text.begin(), character.text.end()};
      run.width += character.width;
    } else {
      line.pieces.emplace_back(character).x = line.width;
    }
    line.width += character.width;
    line.height = std::max(line.height, lineHeight * character.style.scale);
  }
  return line;
}

}  // namespace

std::vector<RichLine> layOutRichText(const std::vector<RichSpan>& spans, const RichMetrics& metrics, double wrap) {
  const std::vector<RichPiece> characters = measureCharacters(spans, metrics);
  std::vector<RichLine> lines;
  // A view into `characters`, which must stay alive and unchanged while lines are made.
  Characters rest = characters;
  while (const auto end = findBreak(rest, wrap)) {
    lines.push_back(makeLine(rest.first(end->length), metrics.lineHeight));
    rest = rest.subspan(end->next);
  }
  // What follows the last break is a line even when empty, so empty input gives one line and "a\n"
  // gives two.
  lines.push_back(makeLine(rest, metrics.lineHeight));
  return lines;
}

}  // namespace zephlin
