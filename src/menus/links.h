#pragma once

#include <string>

namespace zephlin {

class Game;

/// Whether the network is up; if not, a message box has said so.
bool requireNetwork(Game& game);

/// Asks through a new `o_webask` whether to open an address in the browser. It needs the network.
void offerLink(Game& game, std::string url);

}  // namespace zephlin
