#pragma once

#include "core/game.h"

namespace zephlin {

/// Starts the level's music: `Music.ogg` of the level's folder when there is one, otherwise its built-in track.
void scr_leveleditormusic(Game& game);

/// Gives the level-text box, made when there is none, the level's text, and ends typing.
void showLevelText(Game& game);

}  // namespace zephlin
