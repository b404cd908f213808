#pragma once

#include "core/game.h"

namespace zephlin {

/// The opacity of a control that cannot be used, or whose choice is already made.
inline constexpr double kDimmed = 0.5;

/// A picture that takes left clicks.
class ClickablePicture : public Instance {
 public:
  void mousePressed(Game& game, MouseButton button) override {
    if (button == MouseButton::left) click(game);
  }

 protected:
  virtual void click(Game& game) = 0;
};

/// One over which the pointer is a hand.
class HandClickable : public ClickablePicture {
 public:
  void mouseEnter(Game& game) override { game.window.cursor = Cursor::hand; }
  void mouseLeave(Game& game) override { game.window.cursor = Cursor::arrow; }
  void roomEnd(Game& game) override {
    if (hovered()) game.window.cursor = Cursor::arrow;
  }
};

/// One that grows a little under the pointer.
class PictureButton : public ClickablePicture {
 public:
  static constexpr double kHoveredScale = 1.02;

  void mouseEnter(Game&) override { setScale(kHoveredScale); }
  void mouseLeave(Game&) override { setScale(1); }
};

}  // namespace zephlin
