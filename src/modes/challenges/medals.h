#pragma once

#include <string_view>

#include "platform/graphics/color.h"

namespace zephlin {

/// The frames of `s_medals`.
enum class Medal { none = -1, bronze, silver, gold, diamond, ruby };

/// Each bound in seconds, from the diamond time D, worked out in this order so that they come out alike everywhere.
struct MedalBounds {
  explicit MedalBounds(double diamond)
      : diamond(diamond), ruby(diamond * 0.9), gold(diamond * 1.1), silver(gold * 1.2), bronze(silver * 1.3) {}

  double diamond;
  double ruby;
  double gold;
  double silver;
  double bronze;
};

/// The medal of a time against a diamond time: each bound is the first time that misses its tier. The ruby belongs to
/// the cards alone, which award it themselves.
Medal medaltier(double time, double diamondtime);

/// The rating of a challenge run by its deaths, from 0 "PERFECT!" to 4 "Terrible...".
int endgrade(int deaths);
/// Cyan, magenta, green, yellow and red.
Color gradeColor(int grade);
/// In English, as the result screen always shows it.
std::string_view gradeWord(int grade);

}  // namespace zephlin
