#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game.h"

namespace zephlin {

/// How much of one collection the player has.
struct Measure {
  std::string_view label;  ///< A section of assets/texts/statistics.txt.
  int count = 0;
  int required = 1;

  double percentage() const { return 100.0 * count / required; }
};

/// In the order in which the screen lists them.
using Measures = std::array<Measure, 9>;

inline constexpr std::string_view kHardmodeMeasure = "hardmode";

/// The collectors' achievements, which cheats do not hold back.
void grantCollectorAchievements(Game& game);
Measures completionMeasures(const Game& game);
/// The average percentage.
double gameprogress(const Measures& measures);

/// Every kind of pickup, coins and extra lives included.
int pickupsTotal(const Statistics& stats);
double experience(const GlobalState& state);
/// In the player's language.
std::string rankTitle(const Game& game, double xp);
/// The horizontal scale of the experience bar, which fills up to 125 anew in each band of experience.
double experienceBarScale(double xp);

}  // namespace zephlin
