#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace zephlin {

/// Keeps some of SDL's subsystems running.
class SdlSubsystem {
 public:
  /// Whether it could be started shows when it is first used.
  explicit SdlSubsystem(std::uint32_t flags);
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

 private:
  std::uint32_t started_;
};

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
