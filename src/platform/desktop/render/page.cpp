/*
 * Packs strips of frames into one texture. Adding a strip first finds a cell on a shelf for each
 * frame, then pulls the rows in bands, cuts each band into frames with borders, and uploads every
 * piece at all levels. Cells begin and end on multiples of the grid, so halving a band never mixes
 * two cells. Clearing forgets the shelves but leaves the texels until new pictures overwrite them.
 */
#include "platform/desktop/render/page.h"

#include <algorithm>

namespace zephlin {
namespace {

/// One texel of the smallest level; filtering reaches half of that beyond a picture's edge.
constexpr int kGrid = 1 << (Page::kAllLevels - 1);
constexpr int kBorder = kGrid / 2;
/// A picture is sent in bands, so that no second copy of it is ever in memory.
constexpr int kBandRows = 4 * kGrid;

/// One frame's columns of `band`, between their borders.
Image bordered(const Image& band, int left, int width) {
  Image cell(Page::cellSide(width), band.height);
  for (int y = 0; y < cell.height; ++y) {
    const Pixel* from = &band.at(left, y);
    Pixel* to = std::fill_n(&cell.at(0, y), kBorder, from[0]);
    to = std::copy_n(from, width, to);
    // The right border also takes up the rounding of the cell: a width of 30 in a cell of 40
    // leaves 6 columns here.
    std::fill_n(to, cell.width - kBorder - width, from[width - 1]);
  }
  return cell;
}

}  // namespace

Page::Page(int width, int height, int levels) : width_(width), height_(height), levels_(levels) {
  allocateTexture(texture_, width, height, levels);
}

// Adds both borders and rounds up to the grid of 8: 24 gives 32, and 30 gives 40.
int Page::cellSide(int side) { return (side + 2 * kBorder + kGrid - 1) / kGrid * kGrid; }

std::optional<std::vector<Region>> Page::add(const Strip& strip) {
  const int width = cellSide(strip.frameWidth);
  std::vector<Region> regions;
  while (std::ssize(regions) < strip.frames) {
    Shelf* shelf = shelfFor(width, cellSide(strip.height));
    if (!shelf) return std::nullopt;
    const int left = std::exchange(shelf->used, shelf->used + width);
    regions.push_back({texture_.name(), static_cast<GLushort>(left + kBorder),
                       static_cast<GLushort>(shelf->top + kBorder), static_cast<GLushort>(strip.frameWidth),
                       static_cast<GLushort>(strip.height)});
  }
  // Rows are pulled only once every frame has its place, since each can be had just once.
  fill(regions, strip);
  return regions;
}

void Page::fill(const std::vector<Region>& regions, const Strip& strip) {
  const int cellHeight = cellSide(strip.height);
  std::vector<Pixel> row(static_cast<std::size_t>(strip.frames) * strip.frameWidth);
  // Row 0 is read ahead and the loop reads the others. At a height of 30, cell rows 0 to 4 hold
  // row 0, rows 5 to 33 hold rows 1 to 29, and rows 34 to 39 repeat the last.
  strip.nextRow(row);
  for (int top = 0; top < cellHeight; top += kBandRows) {
    Image band(static_cast<int>(row.size()), std::min(kBandRows, cellHeight - top));
    for (int y = 0; y < band.height; ++y) {
      // The first and the last row also make the borders above and below.
      if (const int number = top + y - kBorder; number > 0 && number < strip.height) strip.nextRow(row);
      std::ranges::copy(row, band.row(y).begin());
    }
    for (int frame = 0; const Region& region : regions)
      upload(bordered(band, frame++ * strip.frameWidth, strip.frameWidth), region.x - kBorder,
             region.y - kBorder + top);
  }
}

Page::Shelf* Page::shelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    // A shelf may be up to half as tall again as the cell, so a cell of 40 fits one of 60 but not
    // of 64.
    const bool snug = height <= shelf.height && shelf.height <= height * 3 / 2;
    if (snug && shelf.used + width <= width_) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > height_ || width > width_) return nullptr;
  // The pointer holds only until the next shelf is added, as the vector may move.
  return &shelves_.emplace_back(Shelf{top, height, 0});
}

void Page::upload(Image band, int x, int y) {
  glBindTexture(GL_TEXTURE_2D, texture_.name());
  for (int level = 0; level < levels_; ++level) {
    if (level > 0) band = halved(band);
    glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.pixels.data());
  }
}

}  // namespace zephlin
