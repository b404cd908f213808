#pragma once

#include "core/game.h"

namespace zephlin {

/// Whether a finger holds down the on-screen button of that kind.
bool touchButtonDown(Game& game, Kind button);

void addTouchButtons(Kinds& kinds);

}  // namespace zephlin
