#pragma once

#include <memory>

#include "solve/guide.h"

namespace zephlin {

/// The guide through the boss fight that `start` is in, whatever its seed; outside the arenas, `path` itself. The
/// hammer's and the lava's follow `path`, so they need the waypoints of their replay files.
std::unique_ptr<Guide> fightGuide(const Game& start, std::unique_ptr<Guide> path);

}  // namespace zephlin
