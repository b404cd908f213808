#pragma once

#include "core/game.h"

namespace zephlin {

/// A coin counts only once its level is left alive.
void takeBackCoin(Game& game);

/// What is left of the player after a death, and the editor's marker that brings him back.
void addDeadPlayers(Kinds& kinds);

}  // namespace zephlin
