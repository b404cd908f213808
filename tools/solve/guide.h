#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/game.h"
#include "solve/replay_file.h"
#include "solve/trial.h"

namespace zephlin {

/// Outweighs any distance, so that having done more always counts as nearer.
inline constexpr double kErrandCost = 2000;

/// Tells the search which games look promising. It may be wrong: only the real game decides what wins.
class Guide {
 public:
  struct Estimate {
    double cost;          ///< Lower is nearer to winning; about 1 for each cell still to be crossed.
    std::uint64_t stage;  ///< Equal for games in which the same things have been done.
  };

  virtual ~Guide() = default;

  /// Called after every frame with the living player. `progress` is the guide's own, kept with each game; 0 at first.
  virtual void observe(Game&, int& /*progress*/) {}
  /// Asked after every frame: whether the game has gone a way that no route should take.
  virtual bool forbids(Game&) { return false; }
  virtual Estimate estimate(Game& game, int progress) = 0;
};

/// Leads through the waypoints, then to the keys (and the coin, when it is wanted), then out of the room.
std::unique_ptr<Guide> pathGuide(Game& start, const Variant& variant, std::vector<Waypoint> waypoints);

/// The guide that suits the room the game is in.
std::unique_ptr<Guide> guideFor(Game& start, const Variant& variant, std::vector<Waypoint> waypoints);

/// Whether the player, or the racer of that number, stands in the waypoint's cell, in its colour.
bool isAt(Game& game, const Waypoint& waypoint, int racer = 0);

constexpr std::uint64_t hashWith(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 29;
}

}  // namespace zephlin
