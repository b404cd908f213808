#pragma once

#include "platform/online/web.h"

namespace zephlin {

class Game;

/// Asks how many people are playing the game and its demo, and keeps the answers in `game.online`.
class PlayerCountRequests {
 public:
  void send(Game& game);
  /// Ignores replies to other requests, failed ones, those without a count and any that arrive while offline.
  void read(Game& game, const WebReply& reply) const;

 private:
  WebRequest get = 0;
  WebRequest getdemo = 0;
};

}  // namespace zephlin
