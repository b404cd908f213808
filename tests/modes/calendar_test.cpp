/*
 * Plays the 2022 calendar from buying it to the reward of a finished week, and checks the week
 * files that keep its progress. Today's date is set by hand, and short rooms in which the player
 * wins at once stand in for the days, so a chain of doors can run through several weeks in one
 * test. A month has 28 days in four weeks here, and days are numbered on through the year for the
 * room names. Progress lives in game.calendar and in one file per week, which the month view reads
 * some frames after it opens.
 */
#include "modes/calendar/calendar.h"

#include <gmock/gmock.h>

#include "core/level_record.h"
#include "core/saves.h"
#include "core/saves/calendar_weeks.h"
#include "core/ui/button.h"
#include "platform/files/memory_files.h"
#include "support/stage.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_thecalendarbutton);

// Week 1 of January, named as the stage's store and saved helpers take it, without the "Save
// Files/" that calendarWeekPath puts in front.
constexpr char kWeekFile[] = "Calendar/2022/January/Cal2022_1_1.sav";
/// A day that the player wins in its first frames.
constexpr std::string_view kDoorUnderfoot = "place o_player 0 32\nplace o_door 0 0\n";

class CalendarTest : public testing::Test {
 protected:
  // o_getcalendartime is removed before the date is set; from here on the tests supply the date
  // through setToday.
  CalendarTest() {
    run.boot();
    game.destroy(o_getcalendartime);
    setToday(2022, 2, 7);
  }

  // Sets the three date fields and nothing else. Buttons already on the screen are not rebuilt, so
  // call it before entering the room that shows them.
  void setToday(int year, int month, int day) {
    CalendarState& c = game.calendar;
    std::tie(c.calendarcurrentyear, c.calendarcurrentmonth, c.calendarcurrentday) = std::tuple(year, month, day);
  }

  /// Days of the test's own, each leading to the next.
  void defineDays(int first, int last) {
    // The order holds these days and no others, so the last one has no room after it. The numbers
    // are days of the year: day 1 of February would be 29.
    std::vector<Room> order;
    for (int level = first; level <= last; ++level)
      order.push_back(run.replace(Room(calendarRoomName(2022, level)), kDoorUnderfoot));
    game.defineOrder(order);
  }

  /// Opens a month of the list, and waits for the view to read its files.
  void openMonth(std::string_view name) {
    game.enterRoom(r_calendar);
    run.wait(2);
    run.click(game.bounds(*button(o_monthbuttonC, name)).centre());
    run.wait(11);
  }

  // Finds a button by its exact caption. Callers use the result at once, so the caption has to be
  // on show when this is called; a miss is reported by name and gives null.
  MenuButton* button(Kind kind, std::string_view caption) {
    for (Instance* each : game.all(kind))
      if (auto* shown = static_cast<MenuButton*>(each); shown->text == caption) return shown;
    ADD_FAILURE() << "no button says " << caption;
    return nullptr;
  }
  // The caption has a line break in it, as drawn on the button.
  MenuButton* dayButton(int day) { return button(o_calendarlevel, "Day\n" + std::to_string(day)); }

  Stage run;
  Game& game = run.game;
};

TEST_F(CalendarTest, AWeekPlayedThroughTheDoorIsRewardedOnceAndEndsWhereTheDateStops) {
  // A later year opens every day of the month view, but the door still stops where today's day does.
  setToday(2023, 1, 5);
  // Day 8 gets a room too, so it is the date and not the end of the order that stops the chain.
  // Today's day 5 lies in week 1, which may be played to its end; week 2 begins after it.
  defineDays(1, 8);
  openMonth("January");
  run.click(game.bounds(*dayButton(1)).centre());
  ASSERT_TRUE(game.room().text().starts_with("r_c2022lvl"));
  EXPECT_TRUE(game.mode.calendar);
  EXPECT_TRUE(game.exists(o_time));

  ASSERT_TRUE(run.waitUntil([&] { return game.room() == r_calendar; }, 600));
  EXPECT_FALSE(game.mode.calendar);
  EXPECT_TRUE(game.exists(o_monthbuttonC));
  // The calendar already points at the day that comes next, though it was not entered: seven
  // levels are counted.
  EXPECT_EQ(std::tuple(game.calendar.calendarweek, game.calendar.calendarday), std::tuple(2, 8));
  EXPECT_EQ(game.stats.totallevelcompleted, 7);
  EXPECT_TRUE(game.cosmetics.skin[46]);
  EXPECT_EQ(run.saved("Skins.sav").real("Skins", "Smiley Skin"), 1);
  const Ini week = run.saved(kWeekFile);
  for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "Rewarded?"}) EXPECT_EQ(week.real("Day", key), 1) << key;

  // Played again, the rewarded week gives nothing at the door; a skin lost since comes back with the month view.
  game.cosmetics.skin[46] = false;
  openMonth("January");
  EXPECT_TRUE(game.cosmetics.skin[46]);
  game.cosmetics.skin[46] = false;
  scr_saveskins(game);
  startCalendarDay(game, 1, 7);
  run.wait();
  ASSERT_TRUE(run.waitUntil([&] { return game.room() == r_calendar; }, 100));
  EXPECT_FALSE(game.cosmetics.skin[46]);
}

TEST_F(CalendarTest, TheCreditsWeekPaysAtTheDoorOnlyAndTheLastDayTurnsTheMonth) {
  setToday(2022, 1, 30);
  defineDays(8, 29);
  game.calendar.calendarmonth = 1;
  // Marks days 8 to 13 as done. The index counts within the week, so day 8 is 1 and day 13 is 6,
  // which leaves day 14 as the one that completes week 2.
  for (int day = 8; day <= 13; ++day) game.calendar.calendardayrequired[day - 7] = true;
  game.calendar.calendarweek = 2;
  scr_saverewardscalendar(game);
  const double before = game.stats.creditscurrency;
  startCalendarDay(game, 2, 14);
  ASSERT_TRUE(run.waitUntil([&] { return game.room() == r_calendar; }, 1200));
  // The chain also ran through weeks 3 and 4, yet credits came in once, for week 2.
  EXPECT_EQ(game.stats.creditscurrency, before + 25);
  EXPECT_EQ(run.saved("Stats.sav").real("Stats", "Credits"), before + 25);
  // Day 28 turned the page to February, which lies after today's month.
  EXPECT_EQ(std::tuple(game.calendar.calendarmonth, game.calendar.calendarweek, game.calendar.calendarday),
            std::tuple(2, 1, 1));
  openMonth("January");
  EXPECT_EQ(game.stats.creditscurrency, before + 25);
}

// Twelve month buttons show that the exit leads to the list of months and not into one of them.
// The day's music has to give way to the list's as well.
TEST_F(CalendarTest, ThePauseMenusExitLeadsBackToTheMonthList) {
  game.defineOrder({run.replace(Room(calendarRoomName(2022, 3)), kPlayerOnALedge)});
  startCalendarDay(game, 1, 3);
  run.wait();
  EXPECT_THAT(run.tracks(), testing::ElementsAre(m_neoncolor));
  run.tap(vk_escape, 10);
  run.click(o_returnbutton);
  run.wait(70);
  EXPECT_EQ(game.room(), r_calendar);
  EXPECT_FALSE(game.mode.calendar || game.exists(o_time));
  EXPECT_EQ(game.count(o_monthbuttonC), 12);
  EXPECT_THAT(run.tracks(), testing::ElementsAre(m_funmodemusic));
}

// March 15 is level 71 of the year: two months of 28 days and 15 more. The height follows the
// editor's block count, 64 + 32 * 30 = 1024, and the old run time of 12 must be gone.
TEST_F(CalendarTest, ADayWithoutARoomIsBuiltFromTheTemplateWithItsLastRowAboveTheVoid) {
  game.calendar.calendarmonth = 3;
  game.editor.LELevelHeightBlocks = 30;
  game.run.time = 12;
  startCalendarDay(game, 3, 15);
  run.wait();
  EXPECT_EQ(game.room().text(), "r_c2022lvl71");
  EXPECT_EQ(game.roomSize(), (Vec2{1024, 64 + 32 * 30}));
  EXPECT_TRUE(game.exists(o_smoothcamera));
  EXPECT_LT(game.run.time, 1);
  EXPECT_TRUE(run.tracks().empty());
}

TEST_F(CalendarTest, ABuiltDayPlacesItsShippedRecordAndBringsThePlayerInAtItsStart) {
  MemoryFiles shipped;
  const std::string prefix = std::string(kCalendarLevels) + "r_c2022lvl71";
  shipped.write(
      prefix + "LevelEditor.sav",
      objectListText({{.kind = o_playerspawner, .at = {64, 96}}, {.kind = o_whiteblock, .at = {64, 128}}}, 1));
  game.calendar.calendarmonth = 3;
  startCalendarDay(game, 3, 15);
  run.wait();
  placeCalendarRecord(game, shipped);
  run.wait();
  ASSERT_TRUE(game.exists(o_player));
  EXPECT_EQ(game.first(o_player)->x, 64);
  EXPECT_EQ(game.count(o_whiteblock), 1);

  // Its door, which no room follows in the order, leads on by the calendar's own reckoning: March lies after today.
  game.create(o_door, {64, 64});
  ASSERT_TRUE(run.waitUntil([&] { return game.room() == r_calendar; }, 30));
  // Day 15 opens week 3, so the next day stays in the same week.
  EXPECT_EQ(std::tuple(game.calendar.calendarweek, game.calendar.calendarday), std::tuple(3, 16));
}

TEST_F(CalendarTest, WeekFilesReadMissingAndDamagedValuesAsNothingDone) {
  EXPECT_EQ(calendarWeekPath(2022, 2, 3), "Save Files/Calendar/2022/February/Cal2022_2_3.sav");
  // There is no month 13, so there is no path for it; a missing file likewise gives nullopt and
  // not an empty week.
  EXPECT_EQ(calendarWeekPath(2022, 13, 1), std::nullopt);
  EXPECT_EQ(readCalendarWeek(game, 1, 1), std::nullopt);

  // A day counts as done at 1 and nothing else here: 7, x, 0.5 and the absent days 5 and 6 read as
  // not done, and a reward of -1 as not given.
  run.store(kWeekFile, "[Day]\n1=1\n2=7\n3=x\n4=0.5\n7=1\nRewarded?=-1\n");
  const CalendarWeek week = *readCalendarWeek(game, 1, 1);
  EXPECT_THAT(week.days.values, testing::ElementsAre(true, false, false, false, false, false, true));
  EXPECT_FALSE(week.rewarded);

  // Set to true beforehand so that the load has to overwrite it. March has no file, and loading it
  // must clear the state instead of keeping January's.
  game.calendar.calendarrewarded = true;
  scr_loadrewardscalendar(game);
  EXPECT_EQ(game.calendar.currentWeek(), week);
  game.calendar.calendarmonth = 3;
  game.calendar.calendarrewarded = true;
  scr_loadrewardscalendar(game);
  EXPECT_EQ(game.calendar.currentWeek(), CalendarWeek{});

  // A year played to its end has no thirteenth month to keep.
  game.calendar.calendarmonth = 13;
  scr_saverewardscalendar(game);
  scr_createrewardsavefiles(game);
  EXPECT_THAT(run.files->list("Save Files/Calendar"), testing::ElementsAre("2022", "Calendar.sav"));

  // Saving under cheats leaves the file's day 3 unset, although the day is marked in memory.
  game.cheat.cheats = true;
  game.calendar.calendarmonth = 1;
  game.calendar.calendardayrequired[3] = true;
  scr_saverewardscalendar(game);
  EXPECT_EQ(run.saved(kWeekFile).real("Day", "3"), 0);
}

TEST_F(CalendarTest, TheButtonSellsByTheDateAndTheFirstEntryMakesJanuary) {
  game.stats.totaltime = game.stats.creditscurrency = 950;
  game.enterRoom(r_funmodemenu);
  run.wait();
  EXPECT_TRUE(run.shows("950"));
  // The first click buys and stays in the menu, taking the whole 950. The second, after a wait,
  // goes in and creates the four week files of January.
  run.click(o_thecalendarbutton);
  EXPECT_EQ(game.room(), r_funmodemenu);
  EXPECT_EQ(game.stats.creditscurrency, 0);
  EXPECT_TRUE(game.calendar.calendar2022unlock);
  EXPECT_EQ(run.saved("Calendar/Calendar.sav").real("Calendar", "2022"), 1);

  run.wait();
  run.click(o_thecalendarbutton);
  run.wait();
  EXPECT_EQ(game.room(), r_calendar);
  for (int week = 1; week <= 4; ++week) EXPECT_TRUE(run.files->exists(*calendarWeekPath(2022, 1, week))) << week;

  setToday(1, 1, 1);
  game.calendar.calendar2022unlock = false;
  game.enterRoom(r_funmodemenu);
  run.wait();
  EXPECT_TRUE(run.shows("Days Left: 365"));
}

TEST_F(CalendarTest, TheMonthsAndWeeksOpenByTheDate) {
  openMonth("February");
  // Today is February 7, so the first week is open and the rest is locked.
  for (int day = 1; day <= 28; ++day) EXPECT_EQ(dayButton(day)->locked, day > 7) << day;
  // Weeks are numbered through the year, so February has 5 to 8. The waiting times count from the
  // 7th to the days 8, 15 and 22.
  for (const char* label : {"Week 5", "Week 8", "Days To Unlock: 1", "Days To Unlock: 8", "Days To Unlock: 15"})
    EXPECT_TRUE(run.shows(label)) << label;
  run.tap(vk_escape);
  run.wait(2);
  int locked = 0;
  for (Instance* button : game.all(o_monthbuttonC)) locked += static_cast<MenuButton*>(button)->locked;
  // January and February are open, which leaves ten of twelve.
  EXPECT_EQ(locked, 10);
}

}  // namespace
}  // namespace zephlin
