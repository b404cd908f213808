/*
 * Proves a variant by replaying its stored routes from a cold start, and searches for a new route
 * when none of them wins. The search starts from the opening of the room or, for a flag variant,
 * from the restart at that flag, with the way there put in front of what it finds. A fight that
 * stays unsolved gets a second, more patient search. The search plays stripped copies of the game,
 * so a route it finds is played once more in a fresh, complete game before it is returned.
 */
#include "solve/prove.h"

#include <fmt/format.h>

#include <algorithm>

#include "solve/fight_guides.h"

namespace zephlin {
namespace {

/// The part of the route that wins from a cold start, if its holds are fair.
std::optional<Route> fairWin(Room room, const Variant& variant, const Route& route) {
  Harness run;
  begin(run, room, variant);
  const std::optional<Route> part = winningPart(run.game, variant, route);
  // Fairness is judged on the trimmed part, so whatever the stored route does after the win cannot
  // spoil it.
  return part && part->shortestHold() >= shortestFairHold(room, variant.rate) ? part : std::nullopt;
}

/// Follows `story` to the variant's flag, restarts, and waits for the new player. Drops the waypoints it passes.
std::optional<Route> restartAtFlag(Game& game, const Variant& variant, const Route& story,
                                   std::vector<Waypoint>& waypoints) {
  const int shortest = shortestFairHold(game.room(), variant.rate);
  Route route;
  const auto run = [&](Keys held) {
    press(game, held);
    runFrame(game);
    route.append(Hold{held, 1});
  };
  // Flags count once, in the order the story touches them: flag 2 is the second one touched,
  // wherever the layout lists it.
  std::vector<InstanceId> touched;
  for (const Hold& hold : story.holds)
    for (int frame = 0; frame < hold.frames; ++frame) {
      const Checkpoint before = game.checkpoint;
      run(hold.keys);
      if (!waypoints.empty() && isAt(game, waypoints.front())) waypoints.erase(waypoints.begin());
      if (game.checkpoint != before && game.checkpoint.checkpointX != 0) {
        const Vec2 at{game.checkpoint.checkpointX, game.checkpoint.checkpointY};
        const Instance* flag = game.nearest(o_checkpointflag, at);
        if (flag && std::ranges::count(touched, flag->id()) == 0) touched.push_back(flag->id());
      }
      // Following the story goes on until the current keys have been held for a fair time, because
      // the restart key would otherwise cut that hold short. With a shortest hold of 6, a flag
      // touched on the third frame of a hold means three more frames.
      if (std::ssize(touched) < variant.flag || route.holds.back().frames < shortest) continue;

      // The restart leads back into a room, so the count of entries tells when it has happened.
      const std::uint64_t entered = game.roomsEntered();
      for (int i = 0; i < shortest; ++i) run(keys::restart);
      while (game.roomsEntered() == entered) run(keys::none);
      return route;
    }
  return std::nullopt;
}

SearchResult searchFromFlag(Game& game, const Variant& variant, const ReplayFile& stored, const ProveOptions& options) {
  std::vector<Waypoint> waypoints = stored.waypoints("story");
  const std::optional<Route> approach =
      restartAtFlag(game, variant, stored.route("story").value_or(Route()), waypoints);
  if (!approach) return {};
  if (stored.hasOwnWaypoints(variant.name)) waypoints = stored.waypoints(variant.name);
  // The default variant makes the judge take the deaths so far as its limit. The flag's own
  // variant would ask for one more restart.
  SearchResult result = searchFrom(game, {}, options.unguided ? std::vector<Waypoint>() : waypoints, options.limits);
  // The best try gets the approach in front as well, so it too can be played from a cold start.
  Route& found = result.route ? *result.route : result.bestTry;
  const Route rest = std::exchange(found, *approach);
  found.append(rest);
  return result;
}

}  // namespace

bool wins(Room room, const Variant& variant, const Route& route) { return fairWin(room, variant, route).has_value(); }

SearchResult searchFrom(const Game& start, const Variant& variant, std::vector<Waypoint> waypoints,
                        SearchLimits limits) {
  Game surveyed = start;
  limits.shortestHold = std::max(limits.shortestHold, shortestFairHold(start.room(), start.window.rate));
  if (limits.careful) limits.shortestHold += limits.shortestHold / 2;
  return search(start, Judge(start, variant), *guideFor(surveyed, variant, std::move(waypoints)), limits);
}

std::optional<Route> searchPatiently(const Game& game, const Variant& variant, const std::vector<Waypoint>& waypoints) {
  for (int width : {30, 90, 270})
    for (int rhythm : {6, 7, 5, 8, 4}) {
      // At 120 frames a second, rhythm 7 gives 14 frames. Rhythms shorter than the room's fair
      // hold are raised to it by `searchFrom`.
      const int hold = rhythm * variant.rate / 60;
      fmt::print("searching {} {}, {} wide, holding {} frames\n", game.room().text(), variant.name, width, hold);
      std::fflush(stdout);
      const SearchLimits limits{.shortestHold = hold, .narrowest = width, .widest = width, .longestSeconds = 90};
      if (auto route = searchFrom(game, variant, waypoints, limits).route) return route;
    }
  return std::nullopt;
}

SearchResult prove(Room room, const Variant& variant, const ReplayFile& stored, const ProveOptions& options) {
  for (const std::string& name : {variant.name, std::string("story")})
    if (const auto route = stored.route(name); route && !options.fresh)
      if (const auto part = fairWin(room, variant, *route)) return {part};

  Harness run;
  begin(run, room, variant);
  SearchResult result =
      variant.flag > 0
          ? searchFromFlag(run.game, variant, stored, options)
          : searchFrom(run.game, variant, options.unguided ? std::vector<Waypoint>() : stored.waypoints(variant.name),
                       options.limits);
  // Without a flag, `run.game` still stands at its start here, as the first search played copies.
  if (!result.route && isFight(room) && variant.flag == 0 && !options.unguided && !options.limits.careful)
    if (auto route = searchPatiently(run.game, variant, stored.waypoints(variant.name))) result = {std::move(route)};
  if (result.route && !wins(room, variant, *result.route))
    fail(room.text(), " ", variant.name, ": the route was found without particles and scenery, and loses with them");
  return result;
}

}  // namespace zephlin
