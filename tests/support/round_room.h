#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

namespace zephlin {

/// A white floor the width of the screen whose top is at `floorTop`, and players 1 to `players` standing on it, player
/// p at `xOf(p)`.
inline std::string playersOnAFloor(int players, double floorTop, const std::function<double(int)>& xOf) {
  std::string layout = fmt::format("place o_whiteblock 0 {} size 1024 32\n", floorTop);
  for (int p = 1; p <= players; ++p)
    layout += fmt::format("place o_playerMU {} {} set multiplayerplayer {}\n", xOf(p), floorTop - 32, p);
  return layout;
}

}  // namespace zephlin
