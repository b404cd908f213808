#pragma once

#include <array>
#include <vector>

#include "platform/desktop/render/gl_object.h"
#include "platform/desktop/render/target.h"
#include "platform/graphics/canvas.h"

namespace zephlin {

/// Premultiplied colours for the corners of a `Quad`.
using Tints = std::array<Pixel, 4>;

Pixel tintOf(Color color, double alpha);
inline Tints evenTints(Pixel tint) { return {tint, tint, tint, tint}; }

/// Gathers quads and draws them in one call for as long as texture, program and target stay the same.
class Batch {
 public:
  explicit Batch(GLuint program);

  void drawInto(const Target& target);
  void use(GLuint program);
  void setUniform(const std::string& name, int count, const float* values);
  /// `corners` are in the target's pixels. Without `smooth` an enlarged picture shows its texels.
  void add(const Region& picture, const Quad& corners, const Tints& tints, bool smooth);
  /// Whether a quadrilateral lies wholly beyond one edge of the target.
  bool missesTarget(const Quad& corners) const;
  void flush();

  /// The draw calls since this was last asked.
  int takeDrawCalls() { return std::exchange(drawCalls_, 0); }

 private:
  struct Vertex {
    std::array<float, 2> pixel;
    std::array<GLushort, 4> region;
    Pixel tint;
    std::array<GLubyte, 2> point;
    GLushort smoothing;
  };

  void describeVertices();

  GlVertexArray layout_;
  GlBuffer vertexBuffer_;
  GlBuffer indexBuffer_;
  std::vector<Vertex> vertices_;
  const Target* target_ = nullptr;
  GLuint program_;
  GLuint texture_ = 0;
  int drawCalls_ = 0;
};

}  // namespace zephlin
