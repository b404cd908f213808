/*
 * Angle and distance arithmetic in which `wrapDegrees` brings the angles of the other functions
 * into range.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <numbers>

namespace zephlin {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

}  // namespace

double wrapDegrees(double degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  // For -90 the floor is -1, which gives 270.
  const double wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle can round up to 360 itself, and NaN fails both comparisons; each becomes
  // 0.
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

// From 350 to 10: -160 wraps to 200, so the turn is 20.
double turnBetween(double from, double to) { return wrapDegrees(to - from + 180) - 180; }

Vec2 stepToward(double degrees, double length) {
  degrees = wrapDegrees(degrees);
  // Sine and cosine of a rounded pi leave tiny remainders, so the axes are answered without them.
  if (degrees == 0) return {length, 0};
  if (degrees == 90) return {0, -length};
  if (degrees == 180) return {-length, 0};
  if (degrees == 270) return {0, length};
  return {length * std::cos(degrees * kRadiansPerDegree), -length * std::sin(degrees * kRadiansPerDegree)};
}

double directionBetween(Vec2 from, Vec2 to) {
  return wrapDegrees(std::atan2(from.y - to.y, to.x - from.x) / kRadiansPerDegree);
}

double distanceBetween(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

double gapBetween(const Rect& a, const Rect& b) {
  const Vec2 gap{std::max({0.0, a.left - b.right, b.left - a.right}),
                 std::max({0.0, a.top - b.bottom, b.top - a.bottom})};
  return distanceBetween(gap, {});
}

}  // namespace zephlin
