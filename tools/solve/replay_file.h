#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game.h"
#include "solve/route.h"

namespace zephlin {

/// A cell that the search is led through, written "12,20", or "12,20y" when he must be yellow there.
struct Waypoint {
  Vec2 cell;
  ColorCode color = ColorCode::none;
};

/// A file of tests/replays. A line "NAME: R12 RJ6 ..." is a route, "via: 3,4 ..." gives the designer's waypoints, and
/// "via NAME: ..." those of one variant.
class ReplayFile {
 public:
  /// A file that is not there yet is empty.
  explicit ReplayFile(std::string_view name);

  std::optional<Route> route(std::string_view name) const;
  std::vector<Waypoint> waypoints(std::string_view variant) const;
  bool hasOwnWaypoints(std::string_view variant) const;

  void setRoute(const std::string& name, const Route& route);
  /// Drops the routes that `wanted` does not name.
  void keepRoutes(const std::vector<std::string>& wanted);
  void save() const;

 private:
  const std::string* find(std::string_view key) const;

  std::string path_;
  std::vector<std::pair<std::string, std::string>> lines_;
};

}  // namespace zephlin
