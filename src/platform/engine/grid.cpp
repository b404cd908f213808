/*
 * Keeps one linked list of slots per cell, all threaded through a single node array by index, so
 * that a copied grid needs no repair. Erased nodes go onto a spare list that insert draws from
 * first.
 */
#include "platform/engine/grid.h"

#include <algorithm>
#include <utility>

namespace zephlin {

void Grid::reset(Vec2 roomSize) {
  // The extra cell holds the far edge: a length of 640 gives 11 cells, and coordinate 640 falls
  // into cell 10.
  const auto cellsAcross = [](double length) {
    return static_cast<int>(std::clamp(length / kCellSize + 1, 1.0, 1024.0));
  };
  columns_ = cellsAcross(roomSize.x);
  rows_ = cellsAcross(roomSize.y);
  heads_.assign(columns_ * rows_, kEnd);
  nodes_.clear();
  spare_ = kEnd;
}

void Grid::insert(std::uint32_t slot, Cells cells) {
  for (int row = cells.top; row <= cells.bottom; ++row)
    for (int column = cells.left; column <= cells.right; ++column) {
      // With no spare node, a new one is appended and becomes the spare list.
      if (spare_ == kEnd) {
        spare_ = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({0, kEnd});
      }
      const std::uint32_t node = std::exchange(spare_, nodes_[spare_].next);
      nodes_[node] = {slot, std::exchange(heads_[row * columns_ + column], node)};
    }
}

// Takes the same cells as the insert did: the search expects the slot in each of them and has no
// test for the list's end.
void Grid::erase(std::uint32_t slot, Cells cells) {
  for (int row = cells.top; row <= cells.bottom; ++row)
    for (int column = cells.left; column <= cells.right; ++column) {
      // Pointing at the link itself lets the head and later nodes be unhooked alike.
      std::uint32_t* link = &heads_[row * columns_ + column];
      while (nodes_[*link].slot != slot) link = &nodes_[*link].next;
      const std::uint32_t node = std::exchange(*link, nodes_[*link].next);
      nodes_[node].next = std::exchange(spare_, node);
    }
}

}  // namespace zephlin
