/*
 * Lists the variants in which a room has to be proven, sets up a game for one of them, and judges
 * how play goes. `begin` must come before the `Judge` is made, and the `Judge` before play,
 * because it remembers the deaths, coins and scores at the start and compares later frames with
 * them. `play` runs a route under a judge up to the deciding frame, and `winningPart` cuts the
 * route there.
 */
#include "solve/trial.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/state/settings.h"
#include "modes/calendar/calendar.h"
#include "multiplayer/player.h"
#include "player/player.h"

namespace zephlin {
namespace {

/// More than any room's threshold of mercy.
constexpr int kManyDeaths = 600;

int placedCount(Room room, Kind kind) {
  const auto& placements = sharedContent().rooms.layout(room).placements;
  return static_cast<int>(std::ranges::count(placements, kind, &Placement::kind));
}

void applyMode(Game& game, const Variant& variant) {
  game.mode.hardmode = variant.hardmodedifficulty > 0;
  game.mode.hardmodedifficulty = variant.hardmodedifficulty;
  game.mode.endless = variant.endless;
  game.run.deaths = variant.deaths;
  game.run.hardmodelives.count = 1;
  game.settings.casualmode = variant.flag > 0;
}

/// Whether any set-up line of the room decides otherwise in one variant than in the other.
bool changesLayout(Room room, const Variant& variant, const Variant& base = {}) {
  // The two games differ in nothing but the mode applied to them, so a condition that turns out
  // differently does so because of the variant.
  Game one(sharedContent(), {}), other = one;
  applyMode(one, base);
  applyMode(other, variant);
  return std::ranges::any_of(sharedContent().rooms.layout(room).placements, [&](const Placement& placement) {
    return std::ranges::any_of(placement.setup, [&](const SetupStep& step) {
      return step.condition.holds(one) != step.condition.holds(other);
    });
  });
}

/// The layouts between no mercy and full mercy, each at the fewest deaths that give it.
void addPartialMercies(Room room, std::vector<Variant>& variants) {
  // Collects the values of all tests in the conditions, whether or not they are about deaths. The
  // check below drops those that change nothing. The set sorts them and removes doubles.
  std::set<int> thresholds;
  for (const Placement& placement : sharedContent().rooms.layout(room).placements)
    for (const SetupStep& step : placement.setup)
      for (const auto& tests : step.condition.alternatives)
        for (const Condition::Test& test : tests)
          thresholds.insert(static_cast<int>(test.value) + (test.relation == '>' ? 1 : 0));
  for (int deaths : thresholds) {
    const Variant partial{.name = "mercy" + std::to_string(deaths), .deaths = deaths};
    // A threshold stays if the layout changes right at it and is not yet that of full mercy. If
    // set-up lines ask for more than 9 and more than 19 deaths, 10 is kept, as it differs from
    // both 9 and 600, while 20 is dropped because it already equals 600.
    if (changesLayout(room, partial, {.deaths = deaths - 1}) && changesLayout(room, partial, {.deaths = kManyDeaths}))
      variants.push_back(partial);
  }
}

bool isSecretRoom(Room room) { return room.isAnyOf(r_easteregg1, r_easteregg2); }

bool isRaceRoom(Room room) { return room.text().starts_with("r_MUrace"); }

/// Each start of a race is proven on its own, at the slowest rate and at a fast one.
std::vector<Variant> raceVariants() {
  std::vector<Variant> variants;
  for (int racer = 1; racer <= 4; ++racer)
    for (int rate : kHardModeRates)
      variants.push_back({.name = rate == kFrameRates.front() ? fmt::format("start{}", racer)
                                                              : fmt::format("start{}at{}", racer, rate),
                          .rate = rate,
                          .racer = racer});
  return variants;
}

// The lookup takes a game that is not const, while the judge has a const one. Null means that the
// racer is not there.
const MultiplayerPlayer* racerOf(const Game& game, int number) { return findPlayerMU(const_cast<Game&>(game), number); }
constexpr int kCalendarYear = 2022;

/// The calendar level that the room is the day of, or 0.
int calendarLevel(Room room) {
  for (int level = 1; level <= kDaysInCalendarMonth * 12; ++level)
    if (room.text() == calendarRoomName(kCalendarYear, level)) return level;
  return 0;
}

}  // namespace

// Leaves the game alone when the room is not a day of the calendar.
void enterCalendarDay(Game& game, Room room) {
  const int level = calendarLevel(room);
  if (level == 0) return;
  CalendarState& calendar = game.calendar;
  game.mode.calendar = true;
  calendar.calendaryear = kCalendarYear;
  // Levels count from 1 through all the months, so 1 is taken off before dividing: the level after
  // the first `kDaysInCalendarMonth` is day 1 of month 2.
  calendar.calendarmonth = (level - 1) / kDaysInCalendarMonth + 1;
  calendar.calendarday = (level - 1) % kDaysInCalendarMonth + 1;
  calendar.calendarweek = (calendar.calendarday - 1) / kDaysInCalendarWeek + 1;
}

std::string atRate(std::string_view name, int rate) {
  return rate == kFrameRates.front() ? std::string(name) : fmt::format("{}{}", name, rate);
}

std::vector<Room> provableRooms() {
  std::vector<Room> rooms = sharedContent().rooms.order();
  for (Room secret : {r_easteregg1, r_easteregg2})
    if (sharedContent().rooms.find(secret.text())) rooms.push_back(secret);
  // A room that places no player has nobody to steer.
  std::erase_if(rooms, [](Room room) { return placedCount(room, o_player) == 0; });
  return rooms;
}

std::vector<Room> raceRooms() {
  std::vector<Room> rooms;
  for (int number = 1; number <= kRaceRoomCount; ++number)
    if (const Room race = sharedContent().rooms.find(fmt::format("r_MUrace{}", number))) rooms.push_back(race);
  return rooms;
}

std::vector<Variant> variantsOf(Room room) {
  if (isRaceRoom(room)) return raceVariants();
  const bool secret = isSecretRoom(room);
  std::vector<Variant> variants;
  for (int rate : kFrameRates) variants.push_back({.name = atRate("story", rate), .rate = rate, .secret = secret});
  if (room != r_easteregg2)
    for (int rate : kHardModeRates)
      variants.push_back({.name = atRate("hard", rate), .rate = rate, .hardmodedifficulty = 2, .secret = secret});
  // Secret rooms have no variants beyond these rates.
  if (secret) return variants;

  if (placedCount(room, o_specialcoin) > 0) variants.push_back({.name = "coin", .coin = true});
  if (placedCount(room, o_eastereggtp) > 0) variants.push_back({.name = "secret", .secret = true});
  const Variant endless{.name = "endless", .endless = true}, mercy{.name = "mercy", .deaths = kManyDeaths};
  if (room.text().starts_with("r_lvl") && changesLayout(room, endless)) variants.push_back(endless);
  if (changesLayout(room, mercy)) variants.push_back(mercy);
  addPartialMercies(room, variants);
  const Variant gentle{.name = "hard1", .hardmodedifficulty = 1};
  // The rates above play at difficulty 2, so difficulty 1 is worth proving just where it lays out
  // the room differently.
  if (changesLayout(room, gentle, {.hardmodedifficulty = 2})) variants.push_back(gentle);
  // The number is the place in the order in which the story touches the flags, as `restartAtFlag`
  // counts them.
  for (int flag = 1; flag <= placedCount(room, o_checkpointflag); ++flag)
    variants.push_back({.name = "flag" + std::to_string(flag), .flag = flag});
  return variants;
}

int shortestFairHold(Room room, int rate) {
  const std::vector<Room>& order = sharedContent().rooms.order();
  // A room that is not in the order is found at its end, and so does not count as early.
  const bool early = isRaceRoom(room) || room == r_easteregg1 ||
                     (room != r_easteregg2 && std::ranges::find(order, room) < std::ranges::find(order, r_lvl41));
  // A tenth of a second in early rooms, 66 milliseconds in later ones, rounded up to whole frames:
  // 6 and 4 at 60 frames a second, 15 and 10 at 144.
  return ((early ? 100 : 66) * rate + 999) / 1000;
}

void begin(Harness& run, Room room, const Variant& variant) {
  run.watching = false;
  run.setRate(variant.rate);
  if (variant.racer > 0) {
    Lobby& lobby = run.game.lobby;
    lobby.multiplayerplayers = 4;
    // Gives the four racers a control scheme each, so `press` can move one without the others.
    lobby.multiplayerplayercontrols = {0, 1, 2, 3};
    lobby.MinigameMU = Minigame::race;
    return run.game.enterRoom(room);
  }
  // The mode is set before the room is entered, because the conditions of its set-up lines depend
  // on it.
  applyMode(run.game, variant);
  enterCalendarDay(run.game, room);
  run.play(room);
}

// Gives the search one view of a lone player (number 0) or a racer. It is empty when there is no
// such player, and its body points into `game`, so it must be taken again once the game is
// overwritten.
Steered steered(Game& game, int number) {
  if (number > 0) {
    const MultiplayerPlayer* player = racerOf(game, number);
    if (!player) return {};
    return {.body = const_cast<MultiplayerPlayer*>(player),
            .centre = player->cellCentre(),
            .color = player->color,
            .walksp = player->walksp,
            .realwalk = player->realwalk,
            .facing = player->playermove,
            .onice = player->onice,
            .armed = player->hasgun && player->ammo > 0};
  }
  Player* player = thePlayer(game);
  if (!player) return {};
  return {.body = player,
          .centre = player->centre(),
          .color = game.run.color,
          .walksp = player->walksp,
          .realwalk = player->realwalk,
          .facing = game.run.playermove,
          .onice = player->onice,
          .zerogrv = player->zerogrv,
          .doublejump = player->doublejump,
          .armed = game.exists(o_gunequipped) && game.run.gunammo > 0};
}

// A flag variant allows one death more than the start has, for the restart at the flag.
Judge::Judge(const Game& start, const Variant& variant)
    : room_(start.room()),
      racer_(variant.racer),
      raceScore_(variant.racer > 0 ? start.lobby.racescore.at(variant.racer - 1) : 0),
      secret_(variant.secret),
      calendar_(start.mode.calendar),
      deathsAllowed_(start.run.deaths + (variant.flag > 0 ? 1 : 0)),
      coinsWanted_(variant.coin ? start.stats.totalcoins + 1 : 0),
      endlessScore_(start.endlessrun.endlesslevel) {}

/// Won at the door; lost by death, or when the clock ends the round.
Outcome Judge::judgeRace(const Game& game) const {
  // The score is looked at before the room, since a racer who has scored may be out of the room by
  // then.
  if (game.lobby.racescore.at(racer_ - 1) > raceScore_) return Outcome::won;
  return game.room() == room_ && racerOf(game, racer_) ? Outcome::playing : Outcome::lost;
}

Outcome Judge::operator()(const Game& game) const {
  if (racer_ > 0) return judgeRace(game);
  if (game.run.deaths > deathsAllowed_ || game.cheat.cheats) return Outcome::lost;
  // In endless mode a higher level is the win, whatever room follows, so it is tested before the
  // room.
  if (game.endlessrun.endlesslevel > endlessScore_) return Outcome::won;
  if (game.room() == room_) return Outcome::playing;
  // A day's door leads to the next day, or back to the calendar when that day is not open yet.
  const bool inOrder = calendar_ ? game.room() != r_hardmodedeathroom : game.room() == game.rooms().neighbour(room_, 1);
  // A secret way leads anywhere but through the usual door or to the room of death.
  const bool rightWay = secret_ ? !inOrder && game.room() != r_hardmodedeathroom : inOrder;
  // The month list starts the count of deaths anew: a day that sends the player back there has no count to compare.
  const bool countKept = !calendar_ || game.room() != r_calendar;
  // Too many deaths have lost already, so the equality turns down too few: a flag route that gets
  // out without its restart does not count. Without a coin variant `coinsWanted_` is 0 and asks
  // for nothing.
  const bool asAsked = game.stats.totalcoins >= coinsWanted_ && (!countKept || game.run.deaths == deathsAllowed_);
  return rightWay && asAsked ? Outcome::won : Outcome::lost;
}

Playback play(Game& game, const Route& route, const Judge& judge, const std::function<void(Game&)>& watch) {
  Playback playback;
  for (const Hold& hold : route.holds) {
    press(game, hold.keys, judge.racer());
    for (int i = 0; i < hold.frames; ++i) {
      const Room room = game.room();
      runFrame(game);
      ++playback.frames;
      playback.outcome = judge(game);
      // The frame in which the room changes is not shown to `watch`, which thus sees just the room
      // it was playing.
      if (watch && game.room() == room) watch(game);
      if (playback.outcome != Outcome::playing) return playback;
    }
  }
  return playback;
}

// The game is a copy, so the caller's stays at its start. The count of frames includes the
// deciding one, and the route is cut right after it.
std::optional<Route> winningPart(Game game, const Variant& variant, const Route& route) {
  const Playback playback = play(game, route, Judge(game, variant));
  return playback.outcome == Outcome::won ? std::optional(route.start(playback.frames)) : std::nullopt;
}

}  // namespace zephlin
