#pragma once

#include <memory>
#include <string>

#include "platform/desktop/gl_window.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/render/renderer.h"
#include "platform/host.h"

struct SDL_Cursor;

namespace zephlin {

/// The window that the game is seen in.
class GameWindow {
 public:
  GameWindow(const Assets& assets, const std::string& title, Sprite icon);

  /// In the coordinates of the pointer, which on a dense screen are not pixels.
  Letterbox letterbox() const;
  /// Changes whatever differs from the last wishes.
  void follow(const Window& wishes);
  void warpPointer(Vec2 point);

  void draw(const DrawList& list);
  /// Shows what was last drawn; with V-sync this waits for the screen.
  void present();
  /// What was last drawn, as the bytes of a PNG file; empty before the first frame.
  std::string screenshot() const;

 private:
  Letterbox pixels() const;
  void setIcon(const std::string& file);
  void setCursor(Cursor cursor);
  void setVsync(bool wanted, int rate);

  GlWindow window_;
  Renderer renderer_;
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> hand_;
  Window current_;
  const Target* picture_ = nullptr;
};

}  // namespace zephlin
