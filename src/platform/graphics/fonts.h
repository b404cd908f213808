#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/name.h"

namespace zephlin {

struct Glyph {
  char32_t code;
  float advance;
};

/// The measures of a font, in pixels.
struct FontInfo {
  std::string name;
  std::string file;  ///< In the fonts folder.
  double size = 0;   ///< Of the em.
  double row = 0;
  double baseline = 0;        ///< From the top of the row.
  std::vector<Glyph> glyphs;  ///< By code, starting with all of printable ASCII.

  /// A control character is a space, and one that the font lacks a question mark.
  Glyph glyph(char32_t code) const;
  double width(std::string_view line) const;
};

class Fonts {
 public:
  explicit Fonts(const std::string& assetsFolder);

  const std::vector<FontInfo>& all() const { return fonts_; }
  /// An empty name is the first font; an unknown one is an `Error`.
  int indexOf(Font font) const;
  const FontInfo& operator[](Font font) const { return fonts_[indexOf(font)]; }

 private:
  std::vector<FontInfo> fonts_;
  NameIndex index_;
};

}  // namespace zephlin
