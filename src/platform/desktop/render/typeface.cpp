/*
 * FreeType renders single characters to coverage bitmaps, which are copied into images with a
 * clear border and positioned relative to the baseline and the middle of the advance. One library
 * and one face serve every call, and `draw` sets the face's size anew each time.
 */
#include "platform/desktop/render/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/error.h"

namespace zephlin {
namespace {

constexpr int kMargin = 2;
constexpr float kFixedPointOne = 65536;

Image withMargin(const FT_Bitmap& coverage) {
  const int width = static_cast<int>(coverage.width);
  const int height = static_cast<int>(coverage.rows);
  Image image(width + 2 * kMargin, height + 2 * kMargin);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows lie `pitch` bytes apart, which can be more than the width.
      const std::uint8_t ink = coverage.buffer[y * coverage.pitch + x];
      // Coverage fills all four channels alike, which is white already multiplied by its alpha.
      image.at(x + kMargin, y + kMargin) = {ink, ink, ink, ink};
    }
  }
  return image;
}

}  // namespace

void Typeface::Close::operator()(FT_Library library) const { FT_Done_FreeType(library); }

Typeface::Typeface(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // The library is owned before the face is opened, so that it is closed if the constructor fails.
  // Closing it frees the face as well.
  library_.reset(library);
  if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) fail(file.string(), ": missing, or not a font");
}

bool Typeface::has(char32_t code) const { return FT_Get_Char_Index(face_, code) != 0; }

// A character that cannot be loaded yields a one by one image with no offset.
GlyphImage Typeface::draw(char32_t code, int emWidth, int emHeight) {
  FT_Set_Pixel_Sizes(face_, emWidth, emHeight);
  // Light hinting fits a character to the rows of pixels and leaves its width alone.
  if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {Image(1, 1)};
  const FT_GlyphSlotRec& glyph = *face_->glyph;
  // The unhinted advance comes in 16.16 fixed point: 655360 stands for 10 texels.
  const float advance = static_cast<float>(glyph.linearHoriAdvance) / kFixedPointOne;
  // With `bitmap_left` 1 and an advance of 10, the left edge is 1 - 2 - 5 = -6. `bitmap_top`
  // counts upwards from the baseline, so it is negated.
  return {withMargin(glyph.bitmap), static_cast<float>(glyph.bitmap_left - kMargin) - advance / 2,
          static_cast<float>(-glyph.bitmap_top - kMargin)};
}

}  // namespace zephlin
