#pragma once

#include <optional>
#include <string>

#include "core/state/sidemodes.h"

namespace zephlin {

class Game;

/// The folder of a calendar year's week files.
std::string calendarYearFolder(int year);
/// "Save Files/Calendar/<year>/<Month>/Cal<year>_<month>_<week>.sav"; nothing for a month outside 1 to 12, which
/// has no folder name, so that a year played to its end neither reads nor writes a file.
std::optional<std::string> calendarWeekPath(int year, int month, int week);

/// The week's file, with a missing or damaged key read as 0; nothing when the file is missing or under cheats.
std::optional<CalendarWeek> readCalendarWeek(const Game& game, int month, int week);
/// Replaces the week's file whole; nothing under cheats.
void writeCalendarWeek(Game& game, int month, int week, const CalendarWeek& record);

// The week being played, `calendarmonth` and `calendarweek` of `calendaryear`, and its file.

/// A missing file reads as a week with nothing done.
void scr_loadrewardscalendar(Game& game);
void scr_saverewardscalendar(Game& game);
/// Gives all four weeks of the month the current week's record.
void scr_createrewardsavefiles(Game& game);

}  // namespace zephlin
