#pragma once

#include "core/game.h"

namespace zephlin {

/// Adds the troops, turrets, rockets and bosses, and the code of the five arenas.
void addEnemies(GameContent& content);

}  // namespace zephlin
