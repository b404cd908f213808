#pragma once

#include <array>

#include "core/saves/savefile.h"

namespace zephlin {

inline constexpr std::array kAntialiasingLevels{0, 2, 4, 8};

/// Stored files rely on every name and on the order of these tables, misspellings included.
extern const SaveFile kSettingsFile;
extern const SaveFile kStoryFile;
extern const SaveFile kStatsFile;
extern const SaveFile kSkinsFile;
extern const SaveFile kHatsFile;
extern const SaveFile kItemsFile;
extern const SaveFile kAchievementsFile;
extern const SaveFile kHardmodeFile;
extern const SaveFile kEndlessFile;
extern const SaveFile kChallengeTimeFile;
extern const SaveFile kChallengeDeathsFile;
extern const SaveFile kCalendarFile;

/// The story file's one section, which also holds the name of the room reached.
inline constexpr std::string_view kStorySection = "SaveFile Information";

}  // namespace zephlin
