#include "platform/desktop/render/page.h"

#include <algorithm>

namespace zephlin {
namespace {

constexpr int kLevels = 4;
/// One texel of the smallest level; filtering reaches half of that beyond a picture's edge.
constexpr int kGrid = 1 << (kLevels - 1);
constexpr int kBorder = kGrid / 2;
/// A large picture is sent in bands, so that no second copy of it is ever in memory.
constexpr int kBandRows = 16 * kGrid;

/// Some rows of a picture's cell.
Image bordered(const ImageSlice& picture, int top, int rows) {
  Image cell(Page::cellSide(picture.width), rows);
  for (int y = 0; y < cell.height; ++y) {
    const Pixel* from = &picture.image.at(picture.left, std::clamp(top + y - kBorder, 0, picture.image.height - 1));
    Pixel* to = std::fill_n(&cell.at(0, y), kBorder, from[0]);
    to = std::copy_n(from, picture.width, to);
    std::fill_n(to, cell.width - kBorder - picture.width, from[picture.width - 1]);
  }
  return cell;
}

}  // namespace

Page::Page(int width, int height) : width_(width), height_(height) {
  allocateTexture(texture_, width, height, kLevels);
}

int Page::cellSide(int side) { return (side + 2 * kBorder + kGrid - 1) / kGrid * kGrid; }

std::optional<Region> Page::add(const ImageSlice& picture) {
  const int width = cellSide(picture.width);
  const int height = cellSide(picture.image.height);
  Shelf* shelf = shelfFor(width, height);
  if (!shelf) return std::nullopt;
  const int left = std::exchange(shelf->used, shelf->used + width);
  for (int top = 0; top < height; top += kBandRows)
    upload(bordered(picture, top, std::min(kBandRows, height - top)), left, shelf->top + top);
  return Region{texture_.name(), static_cast<GLushort>(left + kBorder), static_cast<GLushort>(shelf->top + kBorder),
                static_cast<GLushort>(picture.width), static_cast<GLushort>(picture.image.height)};
}

Page::Shelf* Page::shelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    const bool snug = height <= shelf.height && shelf.height <= height * 3 / 2;
    if (snug && shelf.used + width <= width_) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > height_ || width > width_) return nullptr;
  return &shelves_.emplace_back(Shelf{top, height, 0});
}

void Page::upload(Image band, int x, int y) {
  glBindTexture(GL_TEXTURE_2D, texture_.name());
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) band = halved(band);
    glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.pixels.data());
  }
}

}  // namespace zephlin
