#pragma once

#include "player/player.h"

namespace zephlin {

/// The player's side of touching zones, items, spirals, keys, fire and lava.
void addPlayerTouches(KindBuilder<Player>& player);

/// The double-jump item and the oxygen bubble, which act on nobody else.
void addPersonalPickups(Kinds& kinds);

}  // namespace zephlin
