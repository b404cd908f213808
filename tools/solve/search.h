#pragma once

#include <optional>
#include <vector>

#include "solve/guide.h"
#include "solve/route.h"
#include "solve/trial.h"

namespace zephlin {

/// Where the player was in some frame.
struct Sighting {
  Vec2 centre;
  ColorCode color;
};

struct SearchLimits {
  int shortestHold = 1;  ///< In frames; `searchFrom` raises it to what is fair in the room.
  /// How many games are kept for each moment; the search starts narrow and widens up to `widest` while it fails.
  int narrowest = 30;
  int widest = 500;
  /// It gives up when this much game time has brought nothing new.
  double patienceSeconds = 5;
  double longestSeconds = 150;
  /// Plays like a person: slower fingers, clear of hazards, and no take-off or landing on the very edge.
  bool careful = false;
};

struct SearchResult {
  std::optional<Route> route;
  Route bestTry;                  ///< What came nearest, when there is no route.
  std::vector<Sighting> visited;  ///< A sample of everywhere the last attempt got to.
};

/// Looks for key presses that win from `start`, by playing copies of it. It finds a quick route, but need not find
/// the quickest, nor every route there is.
SearchResult search(const Game& start, const Judge& judge, Guide& guide, const SearchLimits& limits);

}  // namespace zephlin
