#pragma once

#include "editor/parts.h"

namespace zephlin {

/// An item of the toolbar: it keeps its place on the screen, in front of the level.
class ToolbarItem : public Instance {
 public:
  explicit ToolbarItem(Vec2 slot = {}) : slot_(slot) {
    depth = kToolbarItemDepth;
    image_speed = 0;
  }

  void beginStep(Game& game) override { moveTo(onScreen(game, slot_ + offset_)); }
  void draw(Game& game) override;

 protected:
  /// Where it stands on the screen.
  Vec2 slot_;
  Vec2 offset_;
};

/// A button of one of the toolbar's two pages. It slides up out of the strip while its page is hidden, and takes
/// clicks only while its page is shown and no prompt is open.
class PageButton : public ToolbarItem {
 public:
  PageButton(int page, int slot);

  void step(Game& game) override;
  void mouseEnter(Game& game) override;
  void mouseLeave(Game& game) override;
  void mousePressed(Game& game, MouseButton button) override;
  void draw(Game& game) override;

 protected:
  /// A press that the toolbar's rules let through.
  virtual void press(Game& game) = 0;
  bool pageShown(const Game& game) const { return game.editor.LEbuttonpage == page_; }
  /// Most buttons act only in Build Mode and not while a dialog is open.
  static bool editing(const Game& game) { return building(game) && !dialogOpen(game); }

 private:
  int page_;
  double slid_ = 0;  ///< 0 in the strip, 1 out of it.
};

}  // namespace zephlin
