#pragma once

#include <algorithm>
#include <cmath>

namespace zephlin {

/// The size of the picture, and so of the view and of the overlay.
inline constexpr double kScreenWidth = 1024;
inline constexpr double kScreenHeight = 768;

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Vec2&) const = default;
};

/// Half-open: the right and bottom edges are outside, so touching is not overlapping.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect around(Vec2 centre, double reach) {
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
  }
  /// Where a thing drawn within `reach`, times one plus its larger scale, of its position may show, however it is
  /// stretched or turned.
  static Rect sighted(Vec2 position, Vec2 scale, double reach) {
    return around(position, reach * (1 + std::max(std::abs(scale.x), std::abs(scale.y))));
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr bool overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  constexpr bool operator==(const Rect&) const = default;
};

constexpr double sign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

/// Moves `value` by the share `weight` of its distance to `target`.
constexpr void ease(double& value, double target, double weight) { value += (target - value) * weight; }

inline double roundHalfUp(double value) {
  // This is in every overlap test, and on baseline x86-64 std::floor is several times slower.
  constexpr double kDropsFraction = 0x1.8p52;
  const double raised = value + 0.5, nearest = raised + kDropsFraction - kDropsFraction;
  return nearest > raised ? nearest - 1 : nearest;
}

/// The nearest whole number; halves go to the even one.
inline double nearestWhole(double value) { return std::nearbyint(value); }

/// Brings an angle in degrees into [0, 360).
double wrapDegrees(double degrees);

/// The shortest turn from one direction to another, in [-180, 180).
double turnBetween(double from, double to);

/// The step of `length` in a direction (degrees counter-clockwise, y down); exact along the axes.
Vec2 stepToward(double degrees, double length);

double directionBetween(Vec2 from, Vec2 to);
double distanceBetween(Vec2 a, Vec2 b);

/// The gap between two boxes: 0 when they touch or overlap.
double gapBetween(const Rect& a, const Rect& b);

/// A direction in degrees that keeps itself in [0, 360).
class Heading {
 public:
  Heading(double degrees = 0) : degrees_(wrapDegrees(degrees)) {}
  operator double() const { return degrees_; }
  Heading& operator+=(double turn) { return *this = degrees_ + turn; }
  Heading& operator-=(double turn) { return *this = degrees_ - turn; }

 private:
  double degrees_;
};

}  // namespace zephlin
