#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/game.h"
#include "solve/replay_file.h"

namespace zephlin {

/// A rough map of a room, by cell and colour, for guessing how far a goal is. It knows walls, colours and that far from
/// any footing the only easy way is down, and nothing else of the physics.
class Chart {
 public:
  static constexpr double kCell = 32;

  /// The guessed distance from each cell in each colour.
  using Field = std::vector<float>;

  /// For one who starts with gravity `grv`.
  Chart(Game& game, double grv);

  /// With the colour items, spirals and keys that `game` still has.
  Field distancesTo(Game& game, const std::vector<Waypoint>& targets) const;
  double read(const Field& field, Vec2 point, ColorCode color) const;
  /// The cells that `area` fills a good part of, brought into the room.
  std::vector<Vec2> cellsOf(const Rect& area) const;

 private:
  static constexpr int kColorCount = 5;
  /// Colours as bits.
  using ColorSet = std::uint8_t;

  struct Cell {
    bool wall = false;
    float toll = 0;
    ColorSet deadlyTo = 0;
    ColorSet bears = 0;  ///< Who may stand on top of it.
    ColorSet reach = 0;  ///< Who can get here with a plain jump.
    int barredMove = -1;
  };

  template <class Change>
  void mark(Game& game, Kind kind, Change change);
  void markPlatforms(Game& game);
  void spreadReach();
  float costOf(int to, int move, int color) const;
  int indexAt(Vec2 cell) const;
  int neighbour(int index, int move) const;

  int columns_;
  int rows_;
  bool wraps_;
  bool floats_;  ///< Something in the room makes jumps longer.
  std::vector<Cell> cells_;
};

}  // namespace zephlin
