#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics/color.h"

namespace zephlin {

class Files;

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

/// A board's score of a time: whole milliseconds.
std::int64_t boardScore(double seconds);

/// The best time that a Workshop level's medal file holds while the level has never been finished.
inline constexpr double kNoWorkshopTime = 9999999;
/// Where the player's best time on a Workshop item and the level's diamond time are kept.
std::string workshopMedalFolder(std::uint64_t item);
std::string workshopMedalFile(std::uint64_t item);
/// The best time that the item's medal file holds, if it holds one that a run could have taken.
double workshopBestTime(const Files& files, std::uint64_t item);

/// The rating of a challenge run by its deaths, from 0 "PERFECT!" to 4 "Terrible...".
int endgrade(int deaths);
/// Cyan, magenta, green, yellow and red.
Color gradeColor(int grade);
/// In English, as the result screen always shows it.
std::string_view gradeWord(int grade);

}  // namespace zephlin
