#pragma once

#include "platform/name.h"

namespace zephlin {

class Game;
class Kinds;

/// Adds the picture that stands behind a screen.
void addScenery(Kinds& kinds, Kind scenery);

/// Of the picture behind a screen: just in front of the stars.
inline constexpr double kSceneryDepth = 20;

/// Clears the deaths and coins that the last run has left behind.
void clearRunCounters(Game& game);

/// Brings the fun modes' track in from silence, unless it plays already, and lets the main menu's fade out.
void fadeInFunModeMusic(Game& game);

/// Whether the reset prompt or the prize wheel covers the game-mode screen, whose buttons then ignore the pointer.
bool gameModesCovered(const Game& game);

}  // namespace zephlin
