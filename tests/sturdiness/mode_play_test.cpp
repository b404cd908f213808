/*
 * Builds a list of named routes into the game's modes and lets a seeded Monkey loose once a route
 * reports success. A route is a function on a Harness, so one parameterized test can run them all,
 * at 60 and at 144 frames a second, with fresh files in memory each time. Steps within a route
 * build on one another: frames pass so that a screen's buttons can appear, and a step that fails
 * ends the route with false. The second test keeps a copy of the game with the editor open and
 * restores it before it tries each tool.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/level_record.h"
#include "core/saves.h"
#include "core/ui/button.h"
#include "editor/custom_levels.h"
#include "editor/names.h"
#include "editor/parts.h"
#include "modes/calendar/calendar.h"
#include "modes/challenges/catalogue.h"
#include "multiplayer/lobby.h"
#include "multiplayer/rounds.h"
#include "platform/files/disk_files.h"
#include "platform/files/memory_files.h"
#include "sturdiness/monkey.h"
#include "sturdiness/ways_in.h"

// A room entered directly skips what its screen sets up, so here each mode is entered as a player enters it, from the
// screen before, and then played at random. These tests fail by an error, a sanitizer's report or a timeout.
namespace zephlin {
namespace {

// Four seconds of play at 60 frames a second and about 1.7 at 144. The toolbar test takes a
// quarter of it, 60 frames, for each tool and page.
constexpr int kFrames = 240;
// The index is the month less one. The names are compared with the text of the month buttons, so
// they must match it letter for letter.
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

/// A way into a mode; false when it did not lead there.
struct Way {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest demands. It also seeds the monkey, so a renamed way is played
  // differently.
  std::string name;
  std::function<bool(Harness&)> enter;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

// True says only that the button was there and was clicked, not that the click led anywhere, so
// the callers go on to check the room or the mode.
bool clickTo(Harness& run, Kind button) {
  if (!run.game.exists(button)) return false;
  run.click(button);
  return true;
}

/// Every challenge's card is open.
void openEveryChallenge(Game& game) {
  game.cosmetics.world.values.fill(true);
  game.cosmetics.skin.values.fill(true);
}

bool startChallenge(Harness& run, const Challenge& challenge) {
  openEveryChallenge(run.game);
  for (Kind button : {o_start, Kind("o_funmodebutton"), Kind("o_challengesbutton")})
    if (!clickTo(run, button)) return false;
  run.wait(2);
  const Instance* card = run.game.first(challenge.card);
  if (!card) return false;
  // Scrolls so that the card lies about 400 from the top, within the range 0 to 500. A card that
  // starts at 650 gives 250, one at 300 gives 0, and one at 1200 stops at 500.
  run.game.challenge.challengescroll = std::clamp(card->ystart - 400, 0.0, 500.0);
  run.wait(90);
  run.click(challenge.card);
  return run.game.room().text() == challenge.firstRoom();
}

/// A later level of the chain or its result room, where the door before it leads with the challenge's run going on.
bool reachInChallenge(Harness& run, const Challenge& challenge, Room room) {
  if (!startChallenge(run, challenge)) return false;
  // The first level has already been reached by the card, so only later rooms need the jump.
  if (run.game.room() != room) run.game.gotoRoom(room);
  run.wait();
  return run.game.room() == room;
}

/// Its levels as the room order holds them, then its result room.
std::vector<Room> roomsOf(const Challenge& challenge) {
  std::vector<Room> rooms;
  // Counts up until a number has no room, so a gap in the numbering ends the list. With levels 1
  // and 2 present the result is those two and the result room; with no level 1 it is empty, and
  // the challenge adds no way.
  for (int level = 1;; ++level) {
    const Room room = sharedContent().rooms.find(fmt::format("r_{}lvl{}", challenge.chain, level));
    if (!room) break;
    rooms.push_back(room);
  }
  if (!rooms.empty()) rooms.push_back(challenge.resultRoom);
  return rooms;
}

bool startEndless(Harness& run, std::string_view button) {
  // Set before the menu is entered, so that its buttons are created with both kinds of run
  // unlocked.
  run.game.stats.customERunlock = run.game.stats.oldERunlock = true;
  run.game.enterRoom(r_endlessrunmenu);
  run.wait();
  if (!clickTo(run, Kind(button))) return false;
  // The custom run has one more screen, whose start button is looked for after 60 frames.
  if (button == "o_customendlessbutton") {
    run.wait(60);
    if (!clickTo(run, Kind("o_CERStartButton"))) return false;
  }
  run.wait();
  return run.game.mode.endless;
}

/// The end of a year after the calendar's, when every day of it is open.
void openEveryDay(Game& game) {
  game.destroy(o_getcalendartime);
  CalendarState& calendar = game.calendar;
  // The calendar's levels are those of 2022, so 28 December 2023 lies after all of them.
  std::tie(calendar.calendarcurrentyear, calendar.calendarcurrentmonth, calendar.calendarcurrentday) =
      std::tuple(2023, 12, 28);
}

bool openMonth(Harness& run, const char* month) {
  openEveryDay(run.game);
  openCalendarMonth(run, month);
  return run.game.exists(o_calendarlevel);
}

bool startCalendarDayOf(Harness& run, int level) {
  // Levels count from 1 through the whole year. If a month has D days, level D is day D of January
  // and level D + 1 is day 1 of February; without the subtraction level D would already fall into
  // February.
  const int month = (level - 1) / kDaysInCalendarMonth + 1, day = (level - 1) % kDaysInCalendarMonth + 1;
  if (!openMonth(run, kMonths[month - 1])) return false;
  // All days share one kind of button, so the right one is found by its whole text, which keeps
  // day 1 apart from day 10, and is clicked by position.
  for (Instance* button : run.game.all(o_calendarlevel))
    if (static_cast<MenuButton*>(button)->text == "Day\n" + std::to_string(day)) {
      run.click(run.game.bounds(*button).centre());
      return run.game.mode.calendar;
    }
  return false;
}

/// The days that have a room of their own or a shipped level, and the first of those built from the template alone.
std::vector<int> calendarDaysToPlay() {
  const Rooms& rooms = sharedContent().rooms;
  const DiskFiles shipped(sharedContent().assets.folder());
  std::vector<int> levels;
  bool built = false;
  for (int level = 1; level <= kDaysInCalendarMonth * std::ssize(kMonths); ++level) {
    const std::string name = calendarRoomName(2022, level);
    const bool own =
        rooms.find(name) || shipped.exists(std::string(kCalendarLevels) + name + std::string(kObjectListFile));
    // A day of its own is kept without touching the flag. The first other day finds it false, sets
    // it and is kept; later ones find it true. If only day 1 of days 1 to 3 has its own room, 1
    // and 2 are kept and 3 is dropped.
    if (own || !std::exchange(built, true)) levels.push_back(level);
  }
  return levels;
}

bool openEditor(Harness& run, BuildPage page) {
  run.game.enterRoom(r_gamemode);
  run.wait();
  if (!clickTo(run, o_leveleditor)) return false;
  run.wait();
  run.tap('S');
  constexpr double kPageSwitches[] = {655, 708, 761};
  // Pages count from 1, so the page with value 2 is clicked at x = 708 + 23 = 731. A page of value
  // 0 would read before the array.
  run.click({kPageSwitches[static_cast<int>(page) - 1] + 23, 32});
  return run.game.room() == r_leveleditor && run.game.editor.LEBuild == page;
}

/// A floor and the player's start, chosen from the item menu, then Play Mode.
bool playInEditor(Harness& run) {
  if (!openEditor(run, BuildPage::elements)) return false;
  // Positions in the open menu: entry 1 is clicked at (176, 196).
  const auto entry = [](int number) { return Vec2{96 + 64.0 * number + 16, 180 + 16}; };
  // Cells are 32 wide and the grid starts 64 down, so cell (2, 20) is clicked at (80, 720),
  // directly above the floor in row 21.
  const auto cell = [](int column, int row) { return Vec2{column * 32.0 + 16, 64 + row * 32.0 + 16}; };
  for (int column = 0; column < 32; ++column) {
    // The menu is opened anew for each of the 32 blocks, as each needs its own choice of entry.
    run.tap('I');
    run.click(entry(1));
    run.click(cell(column, 21));
  }
  run.tap('I');
  run.click(entry(0));
  run.click(cell(2, 20));
  run.click({603, 34});
  return run.waitUntil([&] { return run.game.exists(o_player); }, 10);
}

/// Two players through the count, their turns of set-up and the choice of a game.
bool chooseMinigame(Harness& run, Kind minigame) {
  constexpr int kMostPresses = 12;
  run.game.ensure(o_narrator);
  run.game.enterRoom(r_funmodemenu);
  run.wait(2);
  if (!clickTo(run, o_localmultiplayerbutton)) return false;
  run.wait(2);
  if (!clickTo(run, o_twoplayerMU)) return false;
  // The limit on presses makes a lobby that never reaches the choice of a game fail the way
  // instead of hanging the test.
  for (int press = 0; press < kMostPresses && lobbyPhase(run.game.lobby) != LobbyPhase::minigame; ++press) {
    if (schemesClash(run.game.lobby)) run.tap('D');
    run.tap(vk_enter);
  }
  run.wait(40);
  // The comma lets a wait pass between the click and the look at the lobby, and only if the click
  // was made.
  return clickTo(run, minigame) && (run.wait(), run.game.lobby.MinigameMU != Minigame::none);
}

bool playRound(Harness& run, Room room, Minigame minigame) {
  if (!chooseMinigame(run, minigame == Minigame::race ? o_MUMIRace : o_MUMISurvival)) return false;
  if (run.game.room() != room) run.game.gotoRoom(room);
  run.wait();
  return run.game.room() == room;
}

std::vector<Way> ways() {
  std::vector<Way> all;
  // The functions run long after this one has returned. Those for challenges keep a reference to
  // an element of challenges(), so that list must outlive the tests, while the room is copied
  // because it is a loop variable.
  for (const Challenge& challenge : challenges())
    for (Room room : roomsOf(challenge))
      all.push_back(
          {std::string(room.text()), [&, room](Harness& run) { return reachInChallenge(run, challenge, room); }});
  for (const char* button : {"o_endlessbutton", "o_oldendlessbutton", "o_customendlessbutton"})
    all.push_back({std::string("Endless_") + button, [=](Harness& run) { return startEndless(run, button); }});
  for (const char* month : kMonths)
    all.push_back({std::string("Calendar_") + month, [=](Harness& run) { return openMonth(run, month); }});
  for (int level : calendarDaysToPlay())
    all.push_back(
        {"CalendarDay_" + std::to_string(level), [=](Harness& run) { return startCalendarDayOf(run, level); }});
  for (BuildPage page : {BuildPage::elements, BuildPage::background, BuildPage::liquids})
    all.push_back(
        {"Editor_" + std::to_string(static_cast<int>(page)), [=](Harness& run) { return openEditor(run, page); }});
  all.push_back({"EditorPlay", playInEditor});
  all.push_back({"CustomLevels", [](Harness& run) {
                   run.game.enterRoom(r_customlevelmenu);
                   run.wait(2);
                   return clickTo(run, o_customlevelsplay);
                 }});
  all.push_back({"WorkshopPlay", playGivenLevel});
  all.push_back({"WorkshopWin", [](Harness& run) {
                   if (!playGivenLevel(run)) return false;
                   run.game.gotoRoom(r_workshoplevelwin);
                   return true;
                 }});
  all.push_back({"Lobby", [](Harness& run) {
                   run.game.enterRoom(r_funmodemenu);
                   run.wait(2);
                   return clickTo(run, o_localmultiplayerbutton);
                 }});
  // Needed only to ask which rooms a minigame has; it is never booted or played.
  const Harness probe;
  for (Minigame minigame : {Minigame::race, Minigame::survival})
    for (Room room : roundRooms(probe.game, minigame))
      all.push_back({std::string(room.text()), [=](Harness& run) { return playRound(run, room, minigame); }});
  return all;
}

class ModePlay : public testing::TestWithParam<Way> {};

TEST_P(ModePlay, EnteredAsItsScreenLeadsThereBreaksNothing) {
  for (int rate : {60, 144}) {
    auto files = std::make_shared<MemoryFiles>();
    giveLevel(*files);
    Harness run(files);
    Monkey monkey(run, std::hash<std::string>()(GetParam().name) + rate);
    // Must come before the boot, since it writes the save files that the game is to start from.
    monkey.inventPlayer(rate);
    run.boot();
    ASSERT_TRUE(GetParam().enter(run)) << "the way in is shut, at " << run.game.room().text();
    monkey.play(kFrames);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ModePlay, testing::ValuesIn(ways()),
                         [](const auto& info) { return info.param.name; });

/// Each button of the toolbar's pages, and then whatever it opened, played at random.
TEST(EditorTools, EveryToolBreaksNothing) {
  Harness run;
  Monkey monkey(run, 3);
  monkey.inventPlayer(60);
  run.boot();
  ASSERT_TRUE(openEditor(run, BuildPage::elements));
  // Assigning this copy back later changes the contents of run.game and not its address, so the
  // monkey's reference to the game stays valid.
  const Game inEditor = run.game;
  std::vector<Kind> tools;
  const Kinds& kinds = run.game.kinds();
  // A tool is anything at the toolbar's depth that handles a click, listed once per kind however
  // many instances there are.
  for (const Instance* each : run.game.everything())
    if (each->depth == kToolbarItemDepth && (kinds[kinds.indexOf(each->kind())].events & event::click))
      if (std::ranges::count(tools, each->kind()) == 0) tools.push_back(each->kind());
  // Without this, a changed depth or event mask would empty the list and the test would pass
  // without trying anything.
  ASSERT_GT(tools.size(), 8u);
  for (Kind tool : tools) {
    SCOPED_TRACE(tool.text());
    for (int page : {1, 2}) {
      run.game = inEditor;
      if (page == 2) clickTo(run, o_LEbuttonpage);
      run.wait(20);
      // A tool that is not on this page is not clicked, and the page is then just played at
      // random.
      if (Instance* button = run.game.first(exactly(tool))) run.click(run.game.bounds(*button).centre());
      monkey.play(kFrames / 4);
    }
  }
}

}  // namespace
}  // namespace zephlin
