/*
 * Ties an SDL window, a renderer and the game's wishes for its window together. A frame passes
 * through draw, which renders at the size of the letterboxed picture and keeps a pointer to the
 * result, then through present, which puts that result in the window and swaps buffers. Pointer
 * positions use a letterbox in window units, rendering one in drawable pixels; the two differ on
 * dense screens.
 */
#include "platform/desktop/game_window.h"

#include <SDL2/SDL.h>

#include "platform/desktop/render/png_file.h"

namespace zephlin {
namespace {

constexpr int kWidth = static_cast<int>(kScreenWidth);
constexpr int kHeight = static_cast<int>(kScreenHeight);
/// A screen of 59.94 Hz calls itself 59.
constexpr int kRefreshTolerance = 1;

/// Finding no display, SDL falls back to a driver that shows nothing, and the game would run on unseen.
void requireDisplay() {
  // Comparing with a string_view compares the characters, not the pointers. Where a hint names a
  // driver, offscreen was asked for and is let through.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
    fail("The game needs a display and could not find one.");
}

Letterbox letterboxBy(void (*sizeOf)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0;
  int height = 0;
  sizeOf(window, &width, &height);
  return Letterbox({static_cast<double>(width), static_cast<double>(height)});
}

}  // namespace

GameWindow::GameWindow(const Assets& assets, const std::string& title, Sprite icon)
    : window_(title.c_str(), kWidth, kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      renderer_(assets),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {
  // The driver is known only once video has started, which building window_ has done.
  requireDisplay();
  // Acts on the current context, so window_ has to exist first. Swaps do not wait until follow
  // calls setVsync.
  SDL_GL_SetSwapInterval(0);
  setIcon(assets.folder() + "/sprites/" + assets[icon].name + ".png");
}

void GameWindow::setIcon(const std::string& file) {
  Image icon = loadPng(file);
  // The surface borrows the icon's pixels, so the image must outlive it. SDL copies the icon into
  // the window, and the surface can go at once.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 8 * sizeof(Pixel),
                                         icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

Letterbox GameWindow::letterbox() const { return letterboxBy(SDL_GetWindowSize, window_.get()); }

Letterbox GameWindow::pixels() const { return letterboxBy(SDL_GL_GetDrawableSize, window_.get()); }

void GameWindow::follow(const Window& wishes) {
  if (wishes.caption != current_.caption) SDL_SetWindowTitle(window_.get(), wishes.caption.c_str());
  if (wishes.cursor != current_.cursor) setCursor(wishes.cursor);
  if (wishes.fullscreen != current_.fullscreen)
    SDL_SetWindowFullscreen(window_.get(), wishes.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The rate counts too, since setVsync weighs it against the screen: 60 suits a 60 Hz screen, 120
  // does not.
  if (wishes.vsync != current_.vsync || wishes.rate != current_.rate) setVsync(wishes.vsync, wishes.rate);
  current_ = wishes;
}

void GameWindow::setCursor(Cursor cursor) {
  // Without a system hand cursor the default one stands in. Shape and visibility are separate in
  // SDL, so both are set each time.
  SDL_SetCursor(cursor == Cursor::hand && hand_ ? hand_.get() : SDL_GetDefaultCursor());
  SDL_ShowCursor(cursor == Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
}

/// There is one update a frame, so waiting for a screen slower than the rate would slow the game itself.
void GameWindow::setVsync(bool wanted, int rate) {
  SDL_DisplayMode screen{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &screen);
  // At a rate of 60, a screen that reports 59 passes, as 59 + 1 is not below 60, while one of 50
  // turns V-sync off. A refresh rate of 0 means unknown and does not count as slow.
  const bool tooSlow = screen.refresh_rate != 0 && screen.refresh_rate + kRefreshTolerance < rate;
  SDL_GL_SetSwapInterval(wanted && !tooSlow ? 1 : 0);
}

void GameWindow::warpPointer(Vec2 point) {
  const Vec2 target = letterbox().toWindow(point);
  SDL_WarpMouseInWindow(window_.get(), static_cast<int>(target.x), static_cast<int>(target.y));
}

void GameWindow::draw(const DrawList& list) {
  const Rect area = pixels().picture;
  picture_ = &renderer_.render(list, {static_cast<int>(area.width()), static_cast<int>(area.height()),
                                      current_.antialiasing, current_.textureFilter});
}

void GameWindow::present() {
  if (!picture_) return;
  const Letterbox box = pixels();
  // OpenGL measures from the bottom, so this passes the gap below the picture: in a window 721
  // high with the picture from 0 to 720, that is 1.
  picture_->show(static_cast<int>(box.picture.left), static_cast<int>(box.window.y - box.picture.bottom));
  SDL_GL_SwapWindow(window_.get());
}

std::string GameWindow::screenshot() const { return picture_ ? encodePng(picture_->read()) : ""; }

}  // namespace zephlin
