#pragma once

#include <string_view>

#include "core/game.h"

namespace zephlin {

inline constexpr double kHudDepth = -10000;

/// Where a counter stands on the screen.
struct HudRow {
  static constexpr double kNumberX = 64;

  constexpr Vec2 number() const { return {kNumberX, numberY}; }

  Vec2 icon;
  double numberY;
  double faintBelow;  ///< A player lower than this may be hidden by it.
};

/// A row in the screen's bottom-left corner: an icon and a number. Rules belong in the step handlers, so that drawing
/// can be skipped when nobody is looking.
class HudCounter : public Instance {
 public:
  void drawOverlayEnd(Game& game) override;

 protected:
  static constexpr SpriteStyle kIconStyle{.xscale = 0.38, .yscale = 0.38};

  /// The canvas comes in the counters' font, white and opaque, and is put back to white and opaque afterwards.
  virtual void drawCounter(Game& game) const = 0;

  /// Under the settings overlay the counters neither draw nor apply their rules.
  static bool suspended(const Game& game) { return game.exists(o_settingspausemenu); }
  /// Faint while the player stands behind the row: left of the number's end and low enough.
  static double cornerAlpha(Game& game, std::string_view number, const HudRow& row);
};

/// Draws on a dark backing, which keeps the text legible in front of white and yellow blocks.
void drawBacked(Canvas& canvas, Vec2 at, std::string_view text, Color color = c_white, const TextStyle& style = {});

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
