/*
 * Rendering goes into an offscreen texture or, when more than one sample is asked for and the card
 * can complete such a framebuffer, into a multisampled renderbuffer of the same size. `drawInto`
 * binds whichever of the two is in use. `picture`, `read` and `show` first go through `readFrom`,
 * which brings the texture up to date and leaves its framebuffer bound for reading. The earlier
 * bindings are not restored, so a caller has to bind its own target again.
 */
#include "platform/desktop/render/target.h"

#include <algorithm>

namespace zephlin {

Target::Target(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
  allocateTexture(texture_, width, height, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
  if (samples > 1) addSamples();
}

void Target::addSamples() {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  multisampled_.emplace();
  glBindRenderbuffer(GL_RENDERBUFFER, multisampled_->storage.name());
  // Only the storage is limited to what the card offers. `samples_` keeps the number asked for, so
  // that `is` still matches a caller who asks for 16 where the card gives 8.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples_, most), GL_RGBA8, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_->framebuffer.name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampled_->storage.name());
  // Without the multisampled part, drawing falls back to the plain texture.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) multisampled_.reset();
}

void Target::drawInto() const {
  glBindFramebuffer(GL_FRAMEBUFFER, (multisampled_ ? multisampled_->framebuffer : framebuffer_).name());
  glViewport(0, 0, width_, height_);
}

void Target::readFrom() const {
  if (multisampled_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->framebuffer.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.name());
    // This averages the samples into the texture. The two rectangles must be equal, since a
    // multisampled blit cannot scale.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
}

Region Target::picture() const {
  readFrom();
  return {texture_.name(), 0, 0, static_cast<GLushort>(width_), static_cast<GLushort>(height_)};
}

Image Target::read() const {
  readFrom();
  Image image(width_, height_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void Target::show(int left, int bottom) const {
  readFrom();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Top and bottom are swapped, because row 0 is the top of the picture while the window counts
  // upwards. With a height of 200 and `bottom` at 10, row 0 lands at 210 and the last row ends at
  // 10.
  glBlitFramebuffer(0, 0, width_, height_, left, bottom + height_, left + width_, bottom, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace zephlin
