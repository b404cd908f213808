#pragma once

#include <optional>
#include <vector>

#include "solve/replay_file.h"
#include "solve/search.h"
#include "solve/trial.h"

namespace zephlin {

struct ProveOptions {
  bool fresh = false;     ///< Searches even where a stored route still wins.
  bool unguided = false;  ///< Leaves out the designer's waypoints, to look for shortcuts.
  SearchLimits limits;
};

/// Whether `route` wins the variant from a cold start, with fair holds.
bool wins(Room room, const Variant& variant, const Route& route);

/// Finds a route for the variant, trying the stored ones first.
SearchResult prove(Room room, const Variant& variant, const ReplayFile& stored, const ProveOptions& options);

/// Searches from a game as it stands, led by `waypoints`.
SearchResult searchFrom(const Game& start, const Variant& variant, std::vector<Waypoint> waypoints,
                        SearchLimits limits);

/// A fight can go badly by chance, so several narrow searches at different rhythms do better than one wide one. The
/// rhythms are stated for 60 frames a second.
std::optional<Route> searchPatiently(const Game& start, const Variant& variant, const std::vector<Waypoint>& waypoints);

}  // namespace zephlin
