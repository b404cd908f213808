#pragma once

#include <optional>

#include "platform/desktop/render/gl_object.h"
#include "platform/desktop/render/image.h"

namespace zephlin {

/// A picture on the graphics card that can be drawn into and then drawn. Its first row is the top one.
class Target {
 public:
  /// `samples` above 1 ask for anti-aliasing, as far as the card offers it.
  Target(int width, int height, int samples = 0);

  bool is(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  bool multisampled() const { return multisampled_.has_value(); }

  void drawInto() const;
  /// What has been drawn so far, as a texture. This and the two below leave another framebuffer bound.
  Region picture() const;
  Image read() const;
  /// Copies the picture into the window, with its bottom left corner that far from the window's.
  void show(int left, int bottom) const;

 private:
  struct Multisampled {
    GlFramebuffer framebuffer;
    GlRenderbuffer storage;
  };

  void addSamples();
  void readFrom() const;

  int width_;
  int height_;
  int samples_;
  GlTexture texture_;
  GlFramebuffer framebuffer_;
  std::optional<Multisampled> multisampled_;
};

}  // namespace zephlin
