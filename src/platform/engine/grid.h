#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace zephlin {

/// The spatial index: which slots reach into each square of the room. It is flat, so it copies quickly.
class Grid {
 public:
  /// A block of cells, both ends included. What lies outside the room falls into the border cells.
  struct Cells {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = -1;
    std::int16_t bottom = -1;

    int count() const { return (right - left + 1) * (bottom - top + 1); }
    bool operator==(const Cells&) const = default;
  };

  void reset(Vec2 roomSize);

  Cells cellsOf(const Rect& area) const {
    return {cell(area.left, columns_), cell(area.top, rows_), cell(area.right, columns_), cell(area.bottom, rows_)};
  }
  void insert(std::uint32_t slot, Cells cells);
  void erase(std::uint32_t slot, Cells cells);

  /// Calls `visit(slot)`, perhaps more than once for a slot, until it returns true.
  template <class Visit>
  bool any(Cells cells, Visit visit) const {
    for (int row = cells.top; row <= cells.bottom; ++row)
      for (int column = cells.left; column <= cells.right; ++column)
        for (std::uint32_t node = heads_[row * columns_ + column]; node != kEnd; node = nodes_[node].next)
          if (visit(nodes_[node].slot)) return true;
    return false;
  }

 private:
  static constexpr double kCellSize = 64;
  static constexpr std::uint32_t kEnd = 0xFFFFFFFF;

  struct Node {
    std::uint32_t slot;
    std::uint32_t next;
  };

  static std::int16_t cell(double coordinate, int count) {
    const double index = coordinate / kCellSize;
    return static_cast<std::int16_t>(index >= count ? count - 1 : index > 0 ? index : 0);
  }

  int columns_ = 1;
  int rows_ = 1;
  std::vector<std::uint32_t> heads_{kEnd};
  std::vector<Node> nodes_;
  std::uint32_t spare_ = kEnd;
};

}  // namespace zephlin
