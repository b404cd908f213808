#pragma once

#include <memory>

#include "solve/guide.h"

namespace zephlin {

/// Whether the room is a boss's arena.
bool isFight(Room room);

/// The guide through the boss fight that `start` is in, whatever its seed; outside the arenas, `path` itself. The
/// hammer's and the lava's follow `path`, so they need the waypoints of their replay files.
std::unique_ptr<Guide> fightGuide(const Game& start, std::unique_ptr<Guide> path);
std::unique_ptr<Guide> kingGuide();

/// Fights have long waits in them, so every few seconds count as a stage of their own; else the search gives up.
Guide::Estimate estimateOf(const Game& game, int errands, double cells, std::uint64_t stage = 0);

/// From the player, as the crow flies.
double cellsTo(Game& game, Vec2 place);

}  // namespace zephlin
