/*
 * Times become medals and board scores here, and deaths become ratings whose number indexes the
 * grade table for its colour and word.
 */
#include "modes/challenges/medals.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "platform/files/ini.h"

namespace zephlin {
namespace {

struct Grade {
  int fewestDeaths;
  std::string_view word;
  Color color;
};

/// Best first.
constexpr std::array<Grade, 5> kGrades{{
    {0, "PERFECT!", c_aqua},
    {1, "Epic!", c_fuchsia},
    {5, "Good Job!", c_lime},
    {20, "Mediocre!", c_yellow},
    {50, "Terrible...", c_red},
}};

}  // namespace

std::int64_t boardScore(double seconds) {
  constexpr double kMillisecondsPerSecond = 1000;
  return std::llround(seconds * kMillisecondsPerSecond);
}

std::string workshopMedalFolder(std::uint64_t item) { return fmt::format("Custom/Workshop/Medals/{}", item); }
std::string workshopMedalFile(std::uint64_t item) { return workshopMedalFolder(item) + "/MedalData.sav"; }

// A file that doesn't load, a negative time and a NaN all end as `kNoWorkshopTime`, so callers
// have one value to test for.
double workshopBestTime(const Files& files, std::uint64_t item) {
  const auto medals = Ini::load(files, workshopMedalFile(item));
  const double best = medals ? medals->real("Medal Data", "Time", kNoWorkshopTime) : kNoWorkshopTime;
  return best >= 0 && best < kNoWorkshopTime ? best : kNoWorkshopTime;
}

// Tested from the tightest bound down, so the first hit is the best medal. With a diamond time of
// 100, 105 earns gold and 120 silver, while exactly 100 misses diamond.
Medal medaltier(double time, double diamondtime) {
  const MedalBounds bounds(diamondtime);
  if (time < bounds.diamond) return Medal::diamond;
  if (time < bounds.gold) return Medal::gold;
  if (time < bounds.silver) return Medal::silver;
  if (time < bounds.bronze) return Medal::bronze;
  return Medal::none;
}

// Climbs while the next grade's threshold is reached: 7 deaths pass 1 and 5 but not 20, giving 2.
int endgrade(int deaths) {
  int grade = 0;
  while (grade + 1 < std::ssize(kGrades) && deaths >= kGrades[grade + 1].fewestDeaths) ++grade;
  return grade;
}

Color gradeColor(int grade) { return kGrades.at(grade).color; }
std::string_view gradeWord(int grade) { return kGrades.at(grade).word; }

}  // namespace zephlin
