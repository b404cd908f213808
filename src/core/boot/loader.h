#pragma once

namespace zephlin {

class Game;

/// Returns the whole state to its start values, reads every save file but the story's over it, applies the display
/// settings and creates the controllers that live as long as the game. Running it again changes nothing.
void scr_loading(Game& game);

/// Turns cheats on, silently, when there are more credits than the time played could have earned.
void scr_anticheat(Game& game);

}  // namespace zephlin
