#pragma once

#include <string>
#include <string_view>

namespace zephlin {

class Files;
class Game;
struct GameContent;

/// The calendar: the hub's button, the month list and month views, the days and the weekly rewards.
void addCalendar(GameContent& content);

// Its pieces.
void addCalendarDays(GameContent& content);
void addCalendarScreens(GameContent& content);

/// The level of a day of the calendar month, counted from 1 January.
int calendarlevelnumber(int month, int day);
/// "r_c<year>lvl<n>".
std::string calendarRoomName(int year, int level);
/// Whether the calendar has opened week `week` of `month` by today's date.
bool calendarunlock(const Game& game, int month, int week);

/// Stops everything and plays the track of `calendarmonth`, which only January and February have.
void calendarcheckmusic(Game& game);
/// Back to the month list, with the hub's music.
void kickoutofcalendar(Game& game);
/// Grants the reward of a week of `calendaryear`, and saves what it grants. Credits are paid outside
/// `r_calendar` only.
void scr_getrewardcalendar(Game& game, int month, int week);
/// Grants the week's reward once, when its seven days are done; nothing under cheats.
void scr_checkcalendarrewards(Game& game, int month, int week);
/// Where the levels of days without a room of their own ship, in the program's folder, each as a record whose
/// files' names follow the room's.
inline constexpr std::string_view kCalendarLevels = "Levels/Calendar/";
/// In a room built for a day: places the shipped record's objects, and brings the player in at its start.
void placeCalendarRecord(Game& game, const Files& shipped);

/// A click on an open day: its level, its music and the run's controllers.
void startCalendarDay(Game& game, int week, int day);

}  // namespace zephlin
