/*
 * Stores the day and reward marks of calendar weeks, one small ini file per week. Reading and
 * writing go through the same key list from weekKeys, so the two cannot disagree on names or
 * ranges. The scr_ functions join those files to the current week held in game.calendar: loading
 * replaces it, saving writes it out. The year is taken from game.calendar, while the reader and
 * writer are handed the month and week.
 */
#include "core/saves/calendar_weeks.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/saves/savefile.h"
#include "platform/files/ini.h"

namespace zephlin {
namespace {

constexpr std::string_view kSection = "Day";
constexpr std::string_view kRewardedKey = "Rewarded?";
constexpr std::array<std::string_view, kDaysInCalendarWeek> kDayKeys{"1", "2", "3", "4", "5", "6", "7"};
constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

/// The one table of a week file, which its reader and its writer both walk.
std::vector<SaveKey> weekKeys(CalendarWeek& week) {
  std::vector<SaveKey> keys;
  // Names count from 0 and days from 1, so day 3 pairs kDayKeys[2], which is "3", with days[3].
  for (int day = 1; day <= kDaysInCalendarWeek; ++day)
    keys.push_back(SaveKey(kDayKeys[day - 1], week.days[day]).within(0, 1));
  keys.push_back(SaveKey(kRewardedKey, week.rewarded).within(0, 1));
  return keys;
}

}  // namespace

std::string calendarYearFolder(int year) { return fmt::format("Save Files/Calendar/{}/", year); }

std::optional<std::string> calendarWeekPath(int year, int month, int week) {
  if (month < 1 || month > std::ssize(kMonthNames)) return std::nullopt;
  return fmt::format("{}{}/Cal{}_{}_{}.sav", calendarYearFolder(year), kMonthNames[month - 1], year, month, week);
}

std::optional<CalendarWeek> readCalendarWeek(const Game& game, int month, int week) {
  const auto path = calendarWeekPath(game.calendar.calendaryear, month, week);
  if (game.cheat.cheats || !path) return std::nullopt;
  const auto ini = Ini::load(game.files(), *path);
  if (!ini) return std::nullopt;
  CalendarWeek record;
  CalendarWeek start;
  const std::vector<SaveKey> keys = weekKeys(record);
  // Both lists come from weekKeys, so index k is the same key in each; an untouched week supplies
  // the fallbacks.
  const std::vector<SaveKey> starts = weekKeys(start);
  for (std::size_t k = 0; k < keys.size(); ++k) keys[k].read(*ini, kSection, starts[k]);
  return record;
}

void writeCalendarWeek(Game& game, int month, int week, const CalendarWeek& record) {
  const auto path = calendarWeekPath(game.calendar.calendaryear, month, week);
  if (game.cheat.cheats || !path) return;
  // A SaveKey binds to a field that it could also set, so it needs a week that is not const.
  CalendarWeek copy = record;
  Ini ini;
  for (const SaveKey& key : weekKeys(copy)) key.write(ini, kSection);
  ini.save(game.files(), *path);
}

void scr_loadrewardscalendar(Game& game) {
  // Without this return, the read would come back empty under cheats and value_or would wipe the
  // current week.
  if (game.cheat.cheats) return;
  CalendarState& calendar = game.calendar;
  calendar.setCurrentWeek(
      readCalendarWeek(game, calendar.calendarmonth, calendar.calendarweek).value_or(CalendarWeek{}));
}

void scr_saverewardscalendar(Game& game) {
  const CalendarState& calendar = game.calendar;
  writeCalendarWeek(game, calendar.calendarmonth, calendar.calendarweek, calendar.currentWeek());
}

void scr_createrewardsavefiles(Game& game) {
  // Files already stored for these weeks are overwritten.
  for (int week = 1; week <= kWeeksInCalendarMonth; ++week)
    writeCalendarWeek(game, game.calendar.calendarmonth, week, game.calendar.currentWeek());
}

}  // namespace zephlin
