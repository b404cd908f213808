/*
 * Writes a point as (x, y) and a rectangle as its top left corner to its bottom right.
 */
#include "support/printers.h"

namespace zephlin {

std::ostream& operator<<(std::ostream& out, Vec2 point) { return out << '(' << point.x << ", " << point.y << ')'; }

std::ostream& operator<<(std::ostream& out, const Rect& area) {
  return out << Vec2{area.left, area.top} << " to " << Vec2{area.right, area.bottom};
}

}  // namespace zephlin
