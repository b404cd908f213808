#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/desktop/render/gl_object.h"
#include "platform/desktop/render/image.h"

namespace zephlin {

/// Frames of one size, side by side.
struct Strip {
  int frames;
  int frameWidth;
  int height;
  /// Gives the rows from the top, premultiplied, each once.
  std::function<void(std::span<Pixel>)> nextRow;
};

/// A texture that pictures are packed into, in shelves. Each picture has its own smaller copies and a border that
/// repeats its edge, so that shrinking never mixes in a neighbour and adjacent blocks show no seam.
class Page {
 public:
  /// A picture at its own size and at a half, a quarter and an eighth of it.
  static constexpr int kAllLevels = 4;

  Page(int width, int height, int levels = kAllLevels);
  /// The side of the cell that a picture's side needs.
  static int cellSide(int side);

  int width() const { return width_; }
  int height() const { return height_; }

  /// A region for each frame. Nothing, and no row is taken, when the page has no room for them all.
  std::optional<std::vector<Region>> add(const Strip& strip);
  bool holds(const Region& region) const { return region.texture == texture_.name(); }
  void clear() { shelves_.clear(); }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Shelf* shelfFor(int width, int height);
  void fill(const std::vector<Region>& regions, const Strip& strip);
  void upload(Image band, int x, int y);

  GlTexture texture_;
  int width_;
  int height_;
  int levels_;
  std::vector<Shelf> shelves_;
};

}  // namespace zephlin
