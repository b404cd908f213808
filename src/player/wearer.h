#pragma once

#include "core/state/run.h"
#include "player/body.h"

namespace zephlin {

/// Whoever a skin, a hat or an item is drawn on, as he is in this frame.
struct Wearer {
  Body& body;
  int skin = 0;  ///< The skin's number minus 1.
  ColorCode color = ColorCode::red;
  bool zerogrv = false;
  bool left = false;  ///< Which ways are held.
  bool right = false;
  int facing = 0;
  double walksp = pace::normal;
  double realwalk = 0;

  /// In flight the body's position is its centre, and otherwise its top-left corner.
  Vec2 centre() const { return zerogrv ? body.position() : body.cellCentre(); }
  Vec2 corner() const { return centre() - Body::kHalf; }
};

}  // namespace zephlin
