/*
 * Starts SDL's video, then makes a window and its OpenGL context, or fails with SDL's reason.
 * Members are destroyed in reverse, so the context goes before its window.
 */
#include "platform/desktop/gl_window.h"

#include <SDL2/SDL.h>

#include "platform/error.h"

namespace zephlin {

GlWindow::GlWindow(const char* title, int width, int height, std::uint32_t flags)
    : video_(SDL_INIT_VIDEO), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // Attributes affect only what is created afterwards, so they precede the window.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 flags | SDL_WINDOW_OPENGL));
  // A missing window leaves the context null too, so one check catches both failures.
  if (window_) context_.reset(SDL_GL_CreateContext(get()));
  if (!context_) {
    fail("The game needs a display with OpenGL 3.3 and could not get one. Please check your graphics driver.\n\n",
         SDL_GetError());
  }
}

void GlWindow::makeCurrent() const { SDL_GL_MakeCurrent(get(), context_.get()); }

}  // namespace zephlin
