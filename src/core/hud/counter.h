#pragma once

#include <string_view>

#include "core/game.h"

namespace zephlin {

inline constexpr double kHudDepth = -10000;

/// A row in the screen's bottom-left corner: an icon and a number. Rules belong in the step handlers, so that drawing
/// can be skipped when nobody is looking.
class HudCounter : public Instance {
 public:
  void drawOverlayEnd(Game& game) override;

 protected:
  static constexpr double kNumberX = 64;
  static constexpr SpriteStyle kIconStyle{.xscale = 0.38, .yscale = 0.38};

  /// The canvas comes in the counters' font, white and opaque, and is put back to white and opaque afterwards.
  virtual void drawCounter(Game& game) const = 0;

  /// Under the settings overlay the counters neither draw nor apply their rules.
  static bool suspended(const Game& game) { return game.exists(o_settingspausemenu); }
  /// Faint while the player stands behind the row: left of the number's end and below `threshold` on the screen.
  static double cornerAlpha(Game& game, std::string_view number, double threshold);
  /// Draws on a dark backing, which keeps the number legible in front of white and yellow blocks.
  static void drawNumber(Canvas& canvas, Vec2 at, std::string_view number, Color color = c_white);
};

/// A number with every digit 0, whose width stands still while the digits of a clock change.
std::string withZeros(std::string_view number);

/// Offsets of up to `strength` pixels. They depend on the frame alone, so drawing with them changes nothing.
class Shake {
 public:
  Shake(const Game& game, double strength);
  Vec2 operator()(Vec2 point);

 private:
  Random random_;
  double strength_;
};

}  // namespace zephlin
