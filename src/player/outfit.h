#pragma once

#include "core/game.h"
#include "player/wearer.h"

namespace zephlin {

/// How a hat is worn.
struct Hat {
  Sprite sprite;
  Vec2 offset{16, 8};  ///< From the wearer's top-left corner.
  Color tint = c_white;
  double alpha = 1;
  double xscale = 1;
};

/// The hat of a number from 1 to `kHatCount`, as it looks on a wearer of that colour.
Hat hatOf(int number, ColorCode color);

/// Draws hat `number` on the wearer; 0 is none.
void scr_hats(Game& game, const Wearer& wearer, int number);

/// The swing of the item in a wearer's hand.
struct HeldItem {
  double itemrot = 0;
  double itemtimer = 80;
  double itemscale = 1;
  double rot1 = 0;
  double rot2 = -180;
};

/// Advances the swing and draws item `number`; 0 is none.
void scr_items(Game& game, const Wearer& wearer, int number, HeldItem& swing);

}  // namespace zephlin
