/*
 * Collects quads as vertices in memory and sends them to OpenGL in one indexed draw. Adding only
 * appends; flushing draws, and it happens before a change of texture, target, program or uniform,
 * so earlier quads keep the state they were added under. The constructor leaves its vertex array
 * and buffers bound, and flushing relies on that. A target has to be set before the first flush
 * that has quads to draw.
 */
#include "platform/desktop/render/batch.h"

#include <algorithm>
#include <cstddef>

namespace zephlin {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t kMostVertices = 1 << 16;
constexpr std::array<GLubyte, 2> kCornerPoints[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Each quad is two triangles that share corners 0 and 2: the one at vertex 4 gives 4, 5, 6, 4, 6,
// 7. The last starts at 65532 and ends at 65535, the largest GLushort.
std::vector<GLushort> quadIndices() {
  std::vector<GLushort> indices;
  for (std::size_t first = 0; first < kMostVertices; first += 4)
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
  return indices;
}

}  // namespace

Pixel tintOf(Color color, double alpha) {
  // The comparison is false for NaN, which therefore becomes 0 as well.
  alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
  const auto scaled = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5); };
  return {scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)), scaled(255)};
}

Batch::Batch(GLuint program) : program_(program) {
  // Bound first, because the vertex array records which index buffer is bound.
  glBindVertexArray(layout_.name());
  const std::vector<GLushort> indices = quadIndices();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
  describeVertices();
  glEnable(GL_BLEND);
  // The source factor is one because the colours are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// In the order of the inputs of quad.vert.
void Batch::describeVertices() {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  GLuint location = 0;
  const auto input = [&location](GLint count, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, normalised, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  input(2, GL_FLOAT, false, offsetof(Vertex, pixel));
  input(2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, point));
  input(4, GL_UNSIGNED_SHORT, false, offsetof(Vertex, region));
  input(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, tint));
  input(1, GL_UNSIGNED_SHORT, false, offsetof(Vertex, smoothing));
}

void Batch::drawInto(const Target& target) {
  flush();
  target_ = &target;
  target.drawInto();
}

void Batch::use(GLuint program) {
  if (program != program_) flush();
  program_ = program;
}

void Batch::setUniform(const std::string& name, int count, const float* values) {
  flush();
  glUseProgram(program_);
  const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
  // `count` is 1 to 4; `at` throws for anything else. OpenGL ignores a name that the program
  // lacks.
  setters.at(count - 1)(glGetUniformLocation(program_, name.c_str()), 1, values);
}

void Batch::add(const Region& picture, const Quad& corners, const Tints& tints, bool smooth) {
  // Vertices come in fours and the limit is a multiple of four, so the size meets it exactly.
  if (picture.texture != texture_ || vertices_.size() == kMostVertices) flush();
  texture_ = picture.texture;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices_.push_back({{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)},
                         {picture.x, picture.y, picture.width, picture.height},
                         tints[i],
                         kCornerPoints[i],
                         smooth});
  }
}

bool Batch::missesTarget(const Quad& corners) const {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  // A rotated quad beyond a corner can pass this test unseen, which costs only a needless draw.
  return right < 0 || bottom < 0 || left > target_->width() || top > target_->height();
}

void Batch::flush() {
  if (vertices_.empty()) return;
  target_->drawInto();
  glUseProgram(program_);
  glUniform2f(glGetUniformLocation(program_, "targetSize"), static_cast<float>(target_->width()),
              static_cast<float>(target_->height()));
  // Bound for each draw, since `Page::upload` binds its own texture in between.
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  vertices_.clear();
  ++drawCalls_;
}

}  // namespace zephlin
