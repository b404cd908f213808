#pragma once

#include <string>

#include "core/game.h"
#include "core/ui/drift.h"

namespace zephlin {

/// The framed button of the menus. Its box reaches 5 px for each unit of its image scale, right and down from its
/// position, and an `image_alpha` below 1 dims it. A kind of button sets its caption in `setUp`, acts in `click`,
/// and is registered with `addButton`.
class MenuButton : public Instance {
 public:
  MenuButton() { hitbox = Rect{0, 0, kUnit, kUnit}; }

  void create(Game& game) override;
  void mouseEnter(Game& game) override;
  void mouseLeave(Game& game) override;
  void mousePressed(Game& game, MouseButton button) override;
  void draw(Game& game) override;
  void drawEnd(Game& game) override;

  Rect box() const { return {x, y, x + kUnit * image_xscale, y + kUnit * image_yscale}; }
  void setBox(const Rect& area);
  void setFrameColor(Color color) { dlineC_R = redOf(color), dlineC_G = greenOf(color), dlineC_B = blueOf(color); }
  void setTextScale(double scale) { xscale = yscale = scale; }
  void setLockedTextScale(double scale) { lockedxscale = lockedyscale = scale; }

  std::string text;
  Font font = fnt_gamemode;
  double xscale = 1;
  double yscale = 1;
  double xMULTI = 1;  ///< Further factors of the caption's scale, for long translations.
  double yMULTI = 1;
  double ox = 0;  ///< The caption's offset.
  double oy = 0;
  double wide = 300;  ///< Where the caption wraps, before scaling.
  double width = 5;   ///< Of the frame's lines.
  double dlineC_R = 255;
  double dlineC_G = 255;
  double dlineC_B = 255;
  bool mouseon = false;

  bool locked = false;
  std::string lockedtext = "???????";
  double lockedxscale = 1;
  double lockedyscale = 1;
  bool lockIcon = true;  ///< While locked it shows the padlock over its caption.

  bool showsHand = true;   ///< The pointer is a hand over it, and an arrow again once it leaves or clicks.
  bool padClicks = false;  ///< The pad's second face button, pressed as the pointer enters, is a click.
  bool onTop = false;      ///< It is drawn in the draw-end pass.

 protected:
  static constexpr double kUnit = 5;

  virtual void setUp(Game&) {}
  virtual void click(Game&) {}
  virtual void clickWhileLocked(Game&) {}
  /// While this holds, as under a prompt, it neither lights up nor takes clicks.
  virtual bool inert(Game&) { return false; }

  /// Advances the animation and draws the button.
  void scr_custombutton(Game& game);

 private:
  void declarecustombutton(Game& game);
  void press(Game& game);
  void animate(double fpsfactor);
  void drawCaption(Canvas& canvas, double brightness) const;

  DriftingText drift_{.timer = 0, .period = 60, .dist = 0};
  double col = 0;  ///< Hover brightness, 0 to 50.
};

/// Adds a kind of button whose look rooms can set. `textscale` and `lockedtextscale` set both axes.
template <class T, class... Arguments>
KindBuilder<T> addButton(Kinds& kinds, Kind kind, Arguments&&... arguments) {
  return kinds.add<T>(kind, std::forward<Arguments>(arguments)...)
      .field("textscale", [](MenuButton& self, Game&, const FieldValue& to) { self.setTextScale(to.number); })
      .field("lockedtextscale",
             [](MenuButton& self, Game&, const FieldValue& to) { self.setLockedTextScale(to.number); })
      .field("width", &MenuButton::width)
      .field("wide", &MenuButton::wide)
      .field("oy", &MenuButton::oy)
      .field("locked", &MenuButton::locked);
}

}  // namespace zephlin
