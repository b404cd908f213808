#pragma once

#include "menus/parts.h"
#include "menus/picture_button.h"

namespace zephlin {

/// The settings exist as a screen of their own and as an overlay on the pause screen, which lacks a few options.
enum class SettingsForm { screen, overlay };

/// Creates the controls of all pages, each parked out of sight at its own height.
void createSettingsControls(Game& game, SettingsForm form);

/// For the create handler of a control that stands in a stack: which one it is, from 0 at the top.
int numberInStack(const Game& game, const Instance& control);

bool pageIsShown(const Game& game, const Instance& control);
/// Eases a control toward its column while its page is shown, and out of sight otherwise.
void slideIntoPlace(const Game& game, Instance& control);

/// Whether a settings change now falls into a story run, where it may forfeit a hidden achievement.
inline bool duringStoryRun(const Game& game) {
  return game.room() != r_settings && !game.mode.endless && !game.mode.challenges;
}

/// A picture on a settings page. It ignores clicks while it slides away.
class SettingsPicture : public ClickablePicture {
 public:
  void step(Game& game) override;
  void mousePressed(Game& game, MouseButton button) override;
  void draw(Game&) override {}
  void drawEnd(Game& game) override;

 protected:
  /// Follows the settings, once a frame.
  virtual void update(Game&) {}
  void click(Game&) override {}
};

/// One that the help strip explains while the pointer is over it.
class Option : public SettingsPicture {
 public:
  explicit Option(int help, double hoveredScale = PictureButton::kHoveredScale)
      : help_(help), hoveredScale_(hoveredScale) {}

  void mouseEnter(Game& game) override;
  void mouseLeave(Game& game) override;
  void endStep(Game& game) override;

 private:
  int help_;
  double hoveredScale_;
};

/// Makes a kind part of the settings pages, so that closing the overlay removes it.
template <class T>
KindBuilder<T> onSettingsPages(KindBuilder<T> kind) {
  return kind.in(o_allsettings).depth(kMenuDepth);
}

}  // namespace zephlin
