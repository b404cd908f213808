#pragma once

#include "core/game.h"

namespace zephlin {

inline constexpr int kLevelsPerWorld = 20;
inline constexpr int kLevelCount = kWorldCount * kLevelsPerWorld;

constexpr int worldOfLevel(int level) { return (level - 1) / kLevelsPerWorld + 1; }
Room levelRoom(int level);

/// The track of the stretch of the story that a level belongs to.
Sound trackOfLevel(int level);

/// Takes a world's split time anew, and shows it when it is the run's first measurement of that world.
void takeSplit(Game& game, int world);
/// Grants the world's achievement for a quick split, in a whole and honest story run only.
void rewardSplit(Game& game, int world);

}  // namespace zephlin
