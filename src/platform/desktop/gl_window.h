#pragma once

#include <cstdint>
#include <memory>

#include "platform/desktop/sdl_subsystem.h"

struct SDL_Window;

namespace zephlin {

/// An SDL window with a current OpenGL 3.3 context.
class GlWindow {
 public:
  /// An `Error` explains to a player what their computer lacks.
  GlWindow(const char* title, int width, int height, std::uint32_t flags);

  SDL_Window* get() const { return window_.get(); }
  void makeCurrent() const;

 private:
  SdlSubsystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace zephlin
