/*
 * Measures the distance from an element to a player or viewer and turns it into a rest decision or
 * an opacity.
 */
#include "elements/sight.h"

namespace zephlin {
namespace {

constexpr double kRestingDistance = 1300;

struct Band {
  double closerThan;
  double alpha;
};
// Ordered nearest first, since the first fitting band wins: 55 passes 40 and 50 and gives 0.3.
constexpr Band kGlimpses[] = {{40, 0.5}, {50, 0.4}, {60, 0.3}, {80, 0.2}, {100, 0.1}};

}  // namespace

bool farFromPlayer(Game& game, const Instance& element) {
  return game.exists(o_player) && game.distance(element, o_player) > kRestingDistance;
}

std::optional<double> glimpse(Game& game, const Instance& element, Kind viewer) {
  if (!game.exists(viewer)) return std::nullopt;
  const double distance = game.distance(element, viewer);
  for (const Band& band : kGlimpses)
    if (distance < band.closerThan) return band.alpha;
  return distance > std::rbegin(kGlimpses)->closerThan ? std::optional(0.0) : std::nullopt;
}

}  // namespace zephlin
