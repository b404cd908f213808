#pragma once

#include "platform/graphics/canvas.h"

namespace zephlin {

/// Maps one plane onto another, by where its origin and its two unit steps land.
struct Transform {
  Vec2 origin;
  Vec2 across{1, 0};
  Vec2 down{0, 1};

  /// Scales, then turns counter-clockwise, then moves to `position`.
  static Transform placing(Vec2 position, Vec2 scale, double degrees) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : stepToward(degrees, 1);
    return {position, turn * scale.x, Vec2{-turn.y, turn.x} * scale.y};
  }

  Vec2 step(Vec2 by) const { return across * by.x + down * by.y; }
  Vec2 operator()(Vec2 point) const { return origin + step(point); }
  Quad operator()(const Rect& area) const {
    const Transform& map = *this;
    return {map(Vec2{area.left, area.top}), map(Vec2{area.right, area.top}), map(Vec2{area.right, area.bottom}),
            map(Vec2{area.left, area.bottom})};
  }
  /// `inner` first, then this.
  Transform after(const Transform& inner) const {
    return {(*this)(inner.origin), step(inner.across), step(inner.down)};
  }
};

}  // namespace zephlin
