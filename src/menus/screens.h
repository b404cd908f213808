#pragma once

namespace zephlin {

class Game;

/// Whether the reset prompt or the prize wheel covers the game-mode screen, whose buttons then ignore the pointer.
bool gameModesCovered(const Game& game);

}  // namespace zephlin
