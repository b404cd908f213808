// The calendar's days as rooms: the first week played as a player would, from a click on its first day in the month
// view and day after day through their doors by the stored routes; and the set-up that the days carry.

#include <gmock/gmock.h>

#include "core/ui/button.h"
#include "enemies/troop.h"
#include "modes/calendar/calendar.h"
#include "solve/replay_file.h"
#include "solve/trial.h"
#include "support/stage.h"

namespace zephlin {
namespace {

MenuButton* buttonSaying(Game& game, Kind kind, std::string_view caption) {
  for (Instance* each : game.all(kind))
    if (auto* button = static_cast<MenuButton*>(each); button->text == caption) return button;
  return nullptr;
}

/// Through the button's own press, so that the first day loses no frame between the click and its room.
void pressOn(Stage& run, const Instance& button) {
  run.move(run.game.bounds(button).centre());
  run.game.input.set(MouseButton::left, true);
  run.wait();
  run.game.input.set(MouseButton::left, false);
}

/// A month's first week, its reward and the week file that records it.
struct FirstWeek {
  int month;
  std::string_view name;
  int skin;
  std::string file;
  std::vector<std::string> rooms;
};

class CalendarWeek : public testing::TestWithParam<FirstWeek> {};

TEST_P(CalendarWeek, IsWonThroughItsDoorsRewardedAtItsLastAndStopsAtTheDate) {
  const FirstWeek& week = GetParam();
  Stage run;
  run.watching = false;
  run.boot();
  Game& game = run.game;
  game.destroy(o_getcalendartime);
  CalendarState& calendar = game.calendar;
  std::tie(calendar.calendarcurrentyear, calendar.calendarcurrentmonth, calendar.calendarcurrentday) =
      std::tuple(2022, week.month, 5);

  game.enterRoom(r_calendar);
  run.wait(2);
  const MenuButton* month = buttonSaying(game, o_monthbuttonC, week.name);
  ASSERT_TRUE(month);
  run.click(game.bounds(*month).centre());
  run.wait(11);
  const MenuButton* firstDay = buttonSaying(game, o_calendarlevel, "Day\n1");
  ASSERT_TRUE(firstDay);
  pressOn(run, *firstDay);

  std::vector<std::string> played;
  while (game.room() != r_calendar && played.size() < 8) {
    const Room room = game.room();
    EXPECT_FALSE(game.cosmetics.skin[week.skin]) << "before " << room;
    const std::optional<Route> route = ReplayFile(room.text()).route("story");
    ASSERT_TRUE(route) << room << " has no stored route";
    const Playback playback = play(game, *route, Judge(game, {.name = "story"}));
    ASSERT_EQ(playback.outcome, Outcome::won) << room << " at frame " << playback.frames;
    played.emplace_back(room.text());
  }
  EXPECT_EQ(played, week.rooms);
  EXPECT_EQ(game.run.deaths, 0);

  EXPECT_TRUE(game.cosmetics.skin[week.skin]);
  const Ini file = run.saved(week.file);
  for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "Rewarded?"}) EXPECT_EQ(file.real("Day", key), 1) << key;

  // The eighth lies in a week that the date has not opened: the door led to the list of months.
  run.wait();
  EXPECT_FALSE(game.mode.calendar);
  EXPECT_TRUE(game.exists(o_monthbuttonC));
  EXPECT_FALSE(game.exists(o_calendarlevel));
  EXPECT_EQ(std::tuple(calendar.calendarweek, calendar.calendarday), std::tuple(2, 8));
}

INSTANTIATE_TEST_SUITE_P(FirstWeeks, CalendarWeek,
                         testing::Values(FirstWeek{1,
                                                   "January",
                                                   46,
                                                   "Calendar/2022/January/Cal2022_1_1.sav",
                                                   {"r_c2022lvl1", "r_c2022lvl2", "r_c2022lvl3", "r_c2022lvl4",
                                                    "r_c2022lvl5", "r_c2022lvl6", "r_c2022lvl7"}},
                                         FirstWeek{2,
                                                   "February",
                                                   47,
                                                   "Calendar/2022/February/Cal2022_2_1.sav",
                                                   {"r_c2022lvl29", "r_c2022lvl30", "r_c2022lvl31", "r_c2022lvl32",
                                                    "r_c2022lvl33", "r_c2022lvl34", "r_c2022lvl35"}}),
                         [](const testing::TestParamInfo<FirstWeek>& info) { return std::string(info.param.name); });

/// A day as it stands after its set-up, in story or hard mode with that many deaths.
class Day : public Stage {
 public:
  explicit Day(std::string_view room, bool hardmode = false, int deaths = 0) {
    game.mode.hardmode = hardmode;
    game.mode.hardmodedifficulty = hardmode ? 2 : 0;
    game.run.deaths = deaths;
    game.run.hardmodelives.count = 1;
    play(sharedContent().rooms.find(std::string(room)));
    wait();
  }
};

TEST(CalendarDays, CarryTheirSetUp) {
  Day fort("r_c2022lvl2");
  EXPECT_EQ(fort.game.count(o_enemyplayer), 12);
  for (Instance* troop : fort.game.all(o_enemyplayer)) EXPECT_TRUE(static_cast<Troop*>(troop)->deaf);

  // Two spikes for hard mode; a third that mercy takes away, and a white item that it brings, both there at 235.
  struct Start {
    bool hardmode;
    int deaths, spikes, whiteItems;
  };
  for (const Start& start : {Start{false, 0, 1, 0}, Start{false, 234, 1, 0}, Start{false, 235, 1, 1},
                             Start{false, 236, 0, 1}, Start{true, 0, 3, 0}}) {
    Day cave("r_c2022lvl11", start.hardmode, start.deaths);
    EXPECT_EQ(cave.game.count(o_spike), start.spikes) << start.hardmode << " " << start.deaths;
    EXPECT_EQ(cave.game.count(o_whiteitem), start.whiteItems) << start.hardmode << " " << start.deaths;
  }

  EXPECT_EQ(Day("r_c2022lvl18").game.count(o_spike), 0);
  EXPECT_EQ(Day("r_c2022lvl18", true).game.count(o_spike), 5);

  // The duel's two suitors each take two shots.
  Day duel("r_c2022lvl35");
  EXPECT_EQ(duel.game.count(o_enemyplayer), 2);
  for (Instance* suitor : duel.game.all(o_enemyplayer)) EXPECT_EQ(static_cast<Troop*>(suitor)->hp, 2);

  // The blizzard's snow blows from the east.
  const std::vector<Placement>& blizzard =
      sharedContent().rooms.layout(sharedContent().rooms.find("r_c2022lvl24")).placements;
  const auto heading = std::ranges::find(blizzard, o_customstarbackground, &Placement::kind);
  ASSERT_NE(heading, blizzard.end());
  ASSERT_EQ(heading->setup.size(), 1u);
  EXPECT_EQ(heading->setup[0].field, "customdirection");
  EXPECT_EQ(heading->setup[0].value.number, 190);
}

}  // namespace
}  // namespace zephlin
