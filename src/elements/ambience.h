#pragma once

#include "core/game.h"

namespace zephlin {

/// Whether white things bubble and ice drips just now.
inline bool blocksBubble(const Game& game) { return game.settings.whiteblock > 0 && !game.paused(); }

/// Whether the setting asks for motes around coloured blocks.
inline bool motesWanted(const Game& game) { return game.settings.whiteblock > 1; }

/// Frames from one bubble of a white block or platform to the next.
double bubbleInterval(Game& game);

/// Sets a mote of that colour adrift somewhere around `position`.
void scatterMote(Game& game, ColorCode color, Vec2 position);

}  // namespace zephlin
