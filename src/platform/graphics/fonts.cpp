/*
 * Loads font measures from a manifest and answers lookups of glyphs, line widths and fonts.
 */
#include "platform/graphics/fonts.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/graphics/utf8.h"
#include "platform/manifest.h"

namespace zephlin {
namespace {

// Both ends count: 126 - 32 + 1 = 95.
constexpr std::size_t kPrintableAscii = U'~' - U' ' + 1;

FontInfo readFont(Manifest& manifest) {
  FontInfo font;
  font.name = manifest.word();
  font.file = manifest.word();
  font.size = manifest.number();
  font.row = manifest.number();
  font.baseline = manifest.number();
  // The rest of the line is pairs of code and advance; a braced list is evaluated left to right,
  // so the code is read first.
  while (manifest.moreOnLine())
    font.glyphs.push_back({static_cast<char32_t>(manifest.number()), static_cast<float>(manifest.number())});
  if (font.glyphs.size() < kPrintableAscii) manifest.reject("a font needs all of ASCII");
  return font;
}

}  // namespace

Glyph FontInfo::glyph(char32_t code) const {
  // ASCII is indexed directly, 'A' at 65 - 32 = 33, so the glyphs must start at the space without
  // gaps.
  if (code <= U'~') return glyphs[std::max(code, U' ') - U' '];
  // The binary search relies on glyphs sorted by code. The fallback to '?' ends in the ASCII
  // branch above.
  const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
  return found != glyphs.end() && found->code == code ? *found : glyph(U'?');
}

double FontInfo::width(std::string_view line) const {
  double total = 0;
  while (!line.empty()) total += glyph(takeCharacter(line)).advance;
  return total;
}

Fonts::Fonts(const std::string& assetsFolder) {
  Manifest manifest(assetsFolder, "fonts");
  while (manifest.nextLine()) {
    const FontInfo& font = fonts_.emplace_back(readFont(manifest));
    index_.add(Font(font.name).hash(), font.name, static_cast<int>(fonts_.size()) - 1);
  }
  if (fonts_.empty()) manifest.reject("there is no font");
}

int Fonts::indexOf(Font font) const {
  // Index 0 exists because the constructor rejects an empty list.
  const int index = font ? index_.find(font.hash()) : 0;
  if (index == NameIndex::kAbsent) fail("there is no font ", font.text());
  return index;
}

}  // namespace zephlin
