#pragma once

#include "core/game.h"

namespace zephlin {

/// The page that a tab of the customisation screen is turned to, from 1.
int pageOf(const Game& game, CosmeticTab tab);

}  // namespace zephlin
