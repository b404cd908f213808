#pragma once

namespace zephlin {

class Game;

/// Forgets what the last run picked up and heard on its way; the buttons that lead to a new run do so as they appear.
void forgetRunFinds(Game& game);
/// The same, and its deaths.
void forgetRun(Game& game);

/// Opens the first hard-mode difficulty, unless one is open.
void openHardMode(Game& game);

}  // namespace zephlin
