#pragma once

#include "core/game.h"

namespace zephlin {

/// Writes the editor's level to the folder of its name. False, with nothing changed on the disk, when the level has
/// no valid name or the files cannot be written.
bool scr_saveleveleditor(Game& game);

}  // namespace zephlin
