#pragma once

#include "core/game.h"

namespace zephlin {

/// Opens a tab of the customisation screen: only its group of buttons stays active.
void showTab(Game& game, CosmeticTab shown);

/// The page that a tab is turned to, from 1.
int pageOf(const Game& game, CosmeticTab tab);

}  // namespace zephlin
