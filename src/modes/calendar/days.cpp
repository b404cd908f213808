// A day of the calendar, from the click on its button to the door, and the weeks' rewards.

#include <fmt/format.h>

#include "core/game.h"
#include "core/level_record.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/saves/calendar_weeks.h"
#include "menus/screens.h"
#include "modes/calendar/calendar.h"
#include "platform/files/disk_files.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Room, r_calendartemplate);

constexpr int kRewardYear = 2022;
constexpr int kMonthsInYear = 12;

int firstDayOfWeek(int week) { return 1 + kDaysInCalendarWeek * (week - 1); }

enum class Reward { none, skin, credits, item, hat };

struct WeekReward {
  Reward kind = Reward::none;
  int number = 0;  ///< Of the cosmetic, or the credits' base.
};

/// By month and week; the months after February give nothing.
constexpr WeekReward kRewards[2][kWeeksInCalendarMonth] = {
    {{Reward::skin, 46}, {Reward::credits, 25}, {Reward::item, 1}, {Reward::hat, 39}},
    {{Reward::skin, 47}, {Reward::credits, 50}, {Reward::item, 2}, {Reward::hat, 45}},
};

WeekReward rewardOf(int year, int month, int week) {
  if (year != kRewardYear || month < 1 || month > std::ssize(kRewards) || week < 1 || week > kWeeksInCalendarMonth)
    return {};
  return kRewards[month - 1][week - 1];
}

/// Whether the next day's week has not yet come by today's month and day. Unlike the day buttons, this compares no
/// year, so a day that its button would open in a later year is still out of reach through the door.
bool nextDayClosed(const Game& game) {
  const CalendarState& c = game.calendar;
  if (c.calendarmonth > c.calendarcurrentmonth) return true;
  return c.calendarmonth == c.calendarcurrentmonth && c.calendarcurrentday < firstDayOfWeek(c.calendarweek);
}

void setPresence(Game& game, int level) {
  game.presence().presence_set_details(
      fmt::format("Playing Calendar - Year: {} | Day: {}", game.calendar.calendaryear, level));
}

/// The week that holds the day, and the month after day 28.
void moveToNextDay(Game& game) {
  CalendarState& c = game.calendar;
  if (++c.calendarday > kDaysInCalendarMonth) {
    c.calendarday = 1;
    ++c.calendarmonth;
    c.calendarweek = 1;
    calendarcheckmusic(game);
  }
  c.calendarweek = (c.calendarday - 1) / kDaysInCalendarWeek + 1;
}

RecordPlace shippedRecord(const std::string& room) { return {std::string(kCalendarLevels) + room}; }

/// The template room made the level's that the day's shipped record holds, or the last level's without one. Its header
/// is taken now; its objects are placed once the room has started.
void buildDayRoom(Game& game, const Files& shipped, const std::string& name) {
  if (const auto record = readLevelRecord(shipped, game.kinds(), shippedRecord(name)); record && record->header)
    adoptHeader(game, *record->header);
  RoomLayout layout = levelRoomLayout(game.layoutOf(r_calendartemplate), game.editor);
  layout.name = name;
  game.gotoRoom(game.defineRoom(std::move(layout)));
}

/// A record's start only shows where the player begins, and sends away any player outside the editor and Workshop
/// play, so here the start becomes the player, in the level's colour.
void bringInPlayer(Game& game) {
  Instance* start = game.first(o_playerspawner);
  if (!start || game.exists(o_player)) return;
  game.change(*start, o_player);
  game.run.color = game.editor.defaultcolorLE;
}

}  // namespace

void placeCalendarRecord(Game& game, const Files& shipped) {
  if (game.rooms().find(game.room().text())) return;
  const auto record = readLevelRecord(shipped, game.kinds(), shippedRecord(std::string(game.room().text())));
  if (record && record->objects) placeStoredObjects(game, *record->objects, game.editor.leveleditorversion);
  bringInPlayer(game);
}

namespace {

/// The day's own room when the order holds one, else one built for it.
void enterDayRoom(Game& game, int level) {
  const std::string name = calendarRoomName(game.calendar.calendaryear, level);
  if (const Room room = game.roomInOrder(name)) return game.gotoRoom(room);
  buildDayRoom(game, DiskFiles(game.assets().folder()), name);
}

void finishCalendarDay(Game& game) {
  CalendarState& c = game.calendar;
  c.calendardayrequired[c.calendarday - kDaysInCalendarWeek * (c.calendarweek - 1)] = true;
  scr_saverewardscalendar(game);
  scr_checkcalendarrewards(game, c.calendarmonth, c.calendarweek);
  moveToNextDay(game);
  setPresence(game, calendarlevelnumber(c.calendarmonth, c.calendarday));
  scr_loadrewardscalendar(game);
  // The door has asked for the next room in the order, which a built room does not have.
  if (nextDayClosed(game)) return kickoutofcalendar(game);
  enterDayRoom(game, calendarlevelnumber(c.calendarmonth, c.calendarday));
}

}  // namespace

int calendarlevelnumber(int month, int day) { return day + kDaysInCalendarMonth * (month - 1); }

std::string calendarRoomName(int year, int level) { return fmt::format("r_c{}lvl{}", year, level); }

bool calendarunlock(const Game& game, int month, int week) {
  const CalendarState& c = game.calendar;
  if (c.calendaryear < c.calendarcurrentyear || month < c.calendarcurrentmonth) return true;
  return c.calendarcurrentday >= firstDayOfWeek(week);
}

void calendarcheckmusic(Game& game) {
  game.audio.stopAll();
  const int month = game.calendar.calendarmonth;
  if (month == 1) playMusic(game, m_neoncolor);
  if (month == 2) playMusic(game, m_readyornot);
}

void kickoutofcalendar(Game& game) {
  game.gotoRoom(r_calendar);
  game.window.cursor = Cursor::arrow;
  hidehud(game);
  game.audio.stopAll();
  fadeInFunModeMusic(game);
}

void scr_getrewardcalendar(Game& game, int month, int week) {
  const WeekReward reward = rewardOf(game.calendar.calendaryear, month, week);
  Cosmetics& owned = game.cosmetics;
  switch (reward.kind) {
    case Reward::none: return;
    case Reward::skin:
      if (owned.skin[reward.number]) return;
      owned.skin[reward.number] = true;
      return scr_saveskins(game);
    case Reward::item:
      if (owned.item[reward.number]) return;
      owned.item[reward.number] = true;
      return scr_saveitems(game);
    case Reward::hat:
      if (owned.hat[reward.number] != HatState::forSale) return;
      owned.hat[reward.number] = HatState::owned;
      return scr_savehats(game);
    case Reward::credits:
      if (game.room() == r_calendar) return;
      creditaward(game, reward.number);
      return scr_savestats(game);
  }
}

void scr_checkcalendarrewards(Game& game, int month, int week) {
  if (game.cheat.cheats) return;
  CalendarState& c = game.calendar;
  if (const auto stored = readCalendarWeek(game, month, week)) c.calendarrewarded = stored->rewarded;
  if (!c.currentWeek().complete() || c.calendarrewarded) return;
  scr_getrewardcalendar(game, month, week);
  c.calendarrewarded = true;
  writeCalendarWeek(game, month, week, c.currentWeek());
}

void startCalendarDay(Game& game, int week, int day) {
  CalendarState& c = game.calendar;
  const int level = calendarlevelnumber(c.calendarmonth, day);
  game.mode.calendar = true;
  calendarcheckmusic(game);
  enterDayRoom(game, level);
  c.calendarweek = week;
  c.calendarday = day;
  scr_loadrewardscalendar(game);
  setPresence(game, level);
  game.run.time = 0;
  loadhud(game);
}

void addCalendarDays(GameContent& content) {
  content.hooks.finishCalendarDay = finishCalendarDay;
  for (int level = 1; level <= kMonthsInYear * kDaysInCalendarMonth; ++level) {
    content.rooms.onEnter(calendarRoomName(kRewardYear, level),
                          [](Game& game) { placeCalendarRecord(game, DiskFiles(game.assets().folder())); });
  }
}

}  // namespace zephlin
