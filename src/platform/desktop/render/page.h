#pragma once

#include <optional>
#include <vector>

#include "platform/desktop/render/gl_object.h"
#include "platform/desktop/render/image.h"

namespace zephlin {

/// Some columns of a premultiplied image: one frame of a strip.
struct ImageSlice {
  const Image& image;
  int left;
  int width;
};

/// A texture that pictures are packed into, in shelves. Each picture has its own smaller copies and a border that
/// repeats its edge, so that shrinking never mixes in a neighbour and adjacent blocks show no seam.
class Page {
 public:
  Page(int width, int height);
  /// The side of the cell that a picture's side needs.
  static int cellSide(int side);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Nothing when the page has no room for it.
  std::optional<Region> add(const ImageSlice& picture);
  bool holds(const Region& region) const { return region.texture == texture_.name(); }
  void clear() { shelves_.clear(); }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Shelf* shelfFor(int width, int height);
  void upload(Image band, int x, int y);

  GlTexture texture_;
  int width_;
  int height_;
  std::vector<Shelf> shelves_;
};

}  // namespace zephlin
