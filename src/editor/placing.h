#pragma once

#include "core/game.h"

namespace zephlin {

/// Whether the cell with this top-left corner refuses what the build page places there: on page 1 when anything of
/// that page overlaps it, on page 2 when a solid block, a box, a one-way block or another background piece covers
/// its corner; page 3 draws liquids freely.
bool cellTaken(Game& game, BuildPage page, Vec2 corner);

}  // namespace zephlin
