#pragma once

namespace zephlin {

class Game;

/// The one Back action, of the Esc key and of every Return button: it closes a dialog or a page, goes to the parent
/// screen, or ends the run.
void scr_back(Game& game);

}  // namespace zephlin
