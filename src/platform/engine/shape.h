#pragma once

#include "platform/assets.h"
#include "platform/geometry.h"

namespace zephlin {

/// A mask as it stands in the room: scaled, turned and at a whole-pixel position.
class Shape {
 public:
  Shape() = default;
  /// `outline` is the unscaled box; `mask`, when given, narrows it to an ellipse or a polygon.
  Shape(const Rect& outline, const Mask* mask, Vec2 scale, double angle);
  static Shape box(const Rect& area);

  /// Rounds `position` half up.
  void place(Vec2 position) {
    position_ = {roundHalfUp(position.x), roundHalfUp(position.y)};
    bounds_ = extent_.moved(position_);
  }

  const Rect& bounds() const { return bounds_; }
  bool contains(Vec2 point) const { return bounds_.contains(point) && (plain_ || covers(point)); }
  bool overlaps(const Shape& other) const {
    return bounds_.overlaps(other.bounds_) && ((plain_ && other.plain_) || sharesPixel(other));
  }
  bool crosses(Vec2 from, Vec2 to) const;

 private:
  bool covers(Vec2 point) const;
  bool sharesPixel(const Shape& other) const;

  Rect bounds_;
  Rect extent_;  ///< The bounds relative to the position.
  Vec2 position_;
  bool plain_ = true;  ///< Fills its bounds.
  const Mask* mask_ = nullptr;
  /// From a point relative to the position into the outline, as a unit square.
  float toUnit_[6] = {};
};

}  // namespace zephlin
