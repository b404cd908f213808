#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace zephlin {

/// Owns an OpenGL object of a sort that is made by `glGen...s` and ended by `glDelete...s`.
template <auto& generate, auto& destroy>
class GlObject {
 public:
  GlObject() { generate(1, &name_); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlObject() { destroy(1, &name_); }

  GLuint name() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A rectangle of texels in a texture.
struct Region {
  GLuint texture = 0;
  GLushort x = 0;
  GLushort y = 0;
  GLushort width = 0;
  GLushort height = 0;
};

/// Gives a texture its storage, and the sampling that every texture of the renderer has.
void allocateTexture(const GlTexture& texture, int width, int height, int levels);

}  // namespace zephlin
