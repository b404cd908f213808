#pragma once

#include <ostream>

#include "platform/geometry.h"
#include "platform/name.h"

namespace zephlin {

// So that failed expectations show values and not bytes.
std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, const Rect& area);

template <class Tag>
std::ostream& operator<<(std::ostream& out, Name<Tag> name) {
  return out << name.text();
}

}  // namespace zephlin
