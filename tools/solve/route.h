#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace zephlin {

/// The actions that are held, as bits. They are written L, R, J, X (interact) and K (restart), or "." for none.
using Keys = std::uint8_t;
namespace keys {
enum : Keys { none = 0, left = 1, right = 2, jump = 4, interact = 8, restart = 16 };
}

struct Hold {
  Keys keys = keys::none;
  int frames = 0;
};

/// Key presses over time, written as "R12 RJ6 .30".
struct Route {
  static Route parse(std::string_view text);
  std::string text() const;

  int frames() const;
  /// Joins it to the last hold when the keys are the same.
  void append(Hold hold);
  void append(const Route& more);
  /// The first `count` frames.
  Route start(int count) const;
  /// The fewest frames between two changes of input.
  int shortestHold() const;

  std::vector<Hold> holds;
};

/// Holds exactly these actions down, by their default keys, or by the keys of a racer's scheme.
void press(Game& game, Keys held, int racer = 0);

/// Runs one frame that nobody sees.
inline void runFrame(Game& game) { game.frame(1.0 / game.window.rate); }

}  // namespace zephlin
