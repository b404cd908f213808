/*
 * Tests placed shapes for a common pixel or a crossing segment. The constructor works out the
 * extent around the turned outline and a map from points to the unit square, through which
 * `covers` takes a point back to the untransformed outline. Bounds narrow the search first, and
 * plain shapes, which fill theirs, need no map.
 */
#include "platform/engine/shape.h"

#include <algorithm>
#include <limits>

namespace zephlin {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// An odd number of edges to the right of `p` means inside. An edge counts only when its ends lie
// on different sides of `p.y`, which also keeps level edges out of the division. There must be at
// least one corner.
bool insidePolygon(const std::vector<Vec2>& corners, Vec2 p) {
  bool inside = false;
  Vec2 a = corners.back();
  for (Vec2 b : corners) {
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    a = b;
  }
  return inside;
}

/// Narrows [enter, leave] to the part of a segment that lies between two edges on one axis.
bool clip(double start, double travel, double low, double high, double& enter, double& leave) {
  if (travel == 0) return start >= low && start < high;
  // From 0 with travel 10, edges at 2 and 4 give 0.2 and 0.4; backward travel swaps them, hence
  // min and max.
  const double a = (low - start) / travel, b = (high - start) / travel;
  enter = std::max(enter, std::min(a, b));
  leave = std::min(leave, std::max(a, b));
  return enter < leave;
}

}  // namespace

// The mask is kept by address and must outlive the shape.
Shape::Shape(const Rect& outline, const Mask* mask, Vec2 scale, double angle)
    : extent_{kInfinity, kInfinity, -kInfinity, -kInfinity},
      mask_(mask && mask->shape != Mask::Shape::box ? mask : nullptr) {
  const Vec2 across = stepToward(angle, 1), down{-across.y, across.x};
  for (double u : {outline.left, outline.right})
    for (double v : {outline.top, outline.bottom}) {
      const Vec2 p = across * (u * scale.x) + down * (v * scale.y);
      extent_ = {std::min(extent_.left, p.x), std::min(extent_.top, p.y), std::max(extent_.right, p.x),
                 std::max(extent_.bottom, p.y)};
    }
  const double width = outline.width() * scale.x, height = outline.height() * scale.y;
  // At an exact right angle a box fills its extent. Zero width or height counts as plain too,
  // since the map below divides by both.
  plain_ = (!mask_ && (across.x == 0 || across.y == 0)) || width == 0 || height == 0;
  if (plain_) return;
  // With an outline from 0 to 32 at scale 2 and angle 0, x = 16 maps to 16 / 64 = 0.25.
  const double rows[] = {across.x / width, across.y / width, -outline.left / outline.width(),
                         down.x / height,  down.y / height,  -outline.top / outline.height()};
  std::ranges::transform(rows, toUnit_, [](double value) { return static_cast<float>(value); });
}

Shape Shape::box(const Rect& area) {
  Shape shape;
  shape.bounds_ = shape.extent_ = area;
  return shape;
}

bool Shape::covers(Vec2 point) const {
  const Vec2 p = point - position_;
  const double u = toUnit_[0] * p.x + toUnit_[1] * p.y + toUnit_[2];
  const double v = toUnit_[3] * p.x + toUnit_[4] * p.y + toUnit_[5];
  if (u < 0 || u >= 1 || v < 0 || v >= 1) return false;
  if (!mask_) return true;
  // In the unit square an ellipse is a circle of radius 0.5.
  if (mask_->shape == Mask::Shape::ellipse) return (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5) < 0.25;
  const Rect& outline = mask_->bounds;
  return insidePolygon(mask_->corners, {outline.left + u * outline.width(), outline.top + v * outline.height()});
}

bool Shape::sharesPixel(const Shape& other) const {
  const Rect common{std::max(bounds_.left, other.bounds_.left), std::max(bounds_.top, other.bounds_.top),
                    std::min(bounds_.right, other.bounds_.right), std::min(bounds_.bottom, other.bounds_.bottom)};
  // Centres of pixels: a common box from 10.2 to 12.8 has 10.5, 11.5 and 12.5, so the middle one
  // is 11.5.
  const Vec2 first{std::floor(common.left) + 0.5, std::floor(common.top) + 0.5};
  // Shapes that meet mostly meet in the middle of their common box, so its middle pixel is asked first.
  const double across = std::ceil(common.right - first.x), down = std::ceil(common.bottom - first.y);
  if (across <= 0 || down <= 0) return false;
  const Vec2 middle{first.x + std::floor((across - 1) / 2), first.y + std::floor((down - 1) / 2)};
  if (contains(middle) && other.contains(middle)) return true;
  for (double y = first.y; y < common.bottom; ++y)
    for (double x = first.x; x < common.right; ++x)
      if (contains({x, y}) && other.contains({x, y})) return true;
  return false;
}

bool Shape::crosses(Vec2 from, Vec2 to) const {
  const Vec2 travel = to - from;
  double enter = 0, leave = 1;
  if (!clip(from.x, travel.x, bounds_.left, bounds_.right, enter, leave) ||
      !clip(from.y, travel.y, bounds_.top, bounds_.bottom, enter, leave))
    return false;
  if (plain_) return true;
  // Steps cover at most one pixel on the longer axis: travel (30, 40) takes steps of 1/40. The 1.0
  // keeps a segment without length from dividing by zero.
  const double pixel = 1 / std::max({1.0, std::abs(travel.x), std::abs(travel.y)});
  for (double along = enter; along <= leave; along += pixel)
    if (covers(from + travel * along)) return true;
  return false;
}

}  // namespace zephlin
