/*
 * Holds the layout of every provable room to tables of expected counts and set-up lines, and then
 * plays the rooms to check how they start and what they show. The table tests read the placements
 * and evaluate set-up conditions against game states without starting the room, while the playing
 * tests begin a fresh harness for each try. The same parameterised tests run once per room and
 * return early where a room does not concern them. A change to a room's conditional pieces or
 * set-up therefore has to be matched in the tables. One further test looks across all these rooms
 * for kinds that are never placed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>

#include "core/editor_hooks.h"
#include "core/hud/counter.h"
#include "core/text.h"
#include "editor/names.h"
#include "modes/challenges/catalogue.h"
#include "solve/trial.h"
#include "support/printers.h"

namespace zephlin {
namespace {

using Counts = std::map<std::string_view, int>;

// How many pieces each room has of each sort; a room that is not listed has none.
const Counts kOnlyInHardMode{
    {"r_lvl1", 1},          {"r_lvl2", 8},          {"r_lvl3", 12},      {"r_lvl4", 6},       {"r_lvl5", 1},
    {"r_lvl6", 1},          {"r_lvl7", 1},          {"r_lvl8", 3},       {"r_lvl9", 1},       {"r_lvl10", 7},
    {"r_lvl11", 4},         {"r_lvl13", 4},         {"r_lvl14", 2},      {"r_lvl16", 1},      {"r_lvl17", 7},
    {"r_lvl20", 4},         {"r_boss1prepare", 1},  {"r_lvl21", 1},      {"r_lvl22", 2},      {"r_lvl23", 4},
    {"r_lvl24", 3},         {"r_lvl25", 1},         {"r_lvl26", 3},      {"r_lvl28", 9},      {"r_lvl29", 2},
    {"r_lvl30", 1},         {"r_lvl31", 1},         {"r_lvl35", 2},      {"r_lvl37", 1},      {"r_boss2prepare", 3},
    {"r_lvl41", 2},         {"r_lvl42", 2},         {"r_lvl43", 1},      {"r_lvl44", 26},     {"r_lvl45", 2},
    {"r_lvl46", 2},         {"r_lvl47", 15},        {"r_lvl51", 5},      {"r_lvl54", 6},      {"r_lvl58", 1},
    {"r_lvl60", 5},         {"r_lvl62", 1},         {"r_lvl65", 4},      {"r_lvl66", 6},      {"r_lvl67", 13},
    {"r_lvl68", 1},         {"r_lvl70", 2},         {"r_lvl71", 1},      {"r_lvl72", 1},      {"r_lvl74", 3},
    {"r_lvl76", 2},         {"r_lvl78", 6},         {"r_lvl79", 1},      {"r_lvl80", 10},     {"r_boss4prepare", 1},
    {"r_lvl85", 1},         {"r_lvl86", 1},         {"r_lvl93", 3},      {"r_lvl94", 1},      {"r_lvl97", 10},
    {"r_truelvl100_p1", 5}, {"r_truelvl100_p2", 8}, {"r_c2022lvl11", 2}, {"r_c2022lvl18", 5}, {"r_world7lvl4", 1}};
// Pieces that hard mode takes away. A room may be in this table and in the one above, since gains
// and losses are counted apart: r_lvl60 gains five pieces in hard mode and loses two.
const Counts kNotInHardMode{{"r_lvl16", 1},  {"r_lvl43", 1},         {"r_lvl56", 1},      {"r_lvl60", 2},
                            {"r_lvl100", 1}, {"r_truelvl100_p2", 1}, {"r_lvl1", 1},       {"r_lvl2", 1},
                            {"r_lvl42", 1},  {"r_lvl11", 1},         {"r_world6lvl11", 1}};
// Pieces with a set-up condition that gives another answer after 600 deaths than in an untouched
// run. Both directions count: the pieces of r_blindlvl5 appear as deaths mount and those of
// r_blindlvl6 go, and each room has five here.
const Counts kMerciful{{"r_lvl41", 2},     {"r_lvl54", 2},          {"r_lvl57", 4},         {"r_lvl60", 9},
                       {"r_lvl66", 3},     {"r_lvl68", 13},         {"r_lvl72", 4},         {"r_lvl74", 2},
                       {"r_lvl75", 12},    {"r_lvl79", 4},          {"r_lvl81", 3},         {"r_lvl82", 8},
                       {"r_lvl85", 3},     {"r_lvl86", 5},          {"r_lvl87", 1},         {"r_lvl88", 2},
                       {"r_lvl91", 2},     {"r_lvl92", 1},          {"r_lvl93", 1},         {"r_lvl94", 1},
                       {"r_lvl99", 2},     {"r_truelvl100_p1", 14}, {"r_truelvl100_p2", 1}, {"r_blindlvl5", 5},
                       {"r_blindlvl6", 5}, {"r_c2022lvl11", 2}};
// Pieces whose set-up assigns image_alpha, whatever the value and whether or not a condition
// guards it. Challenge rooms are held to kChallengeSetUps as well, so a change there touches both
// tables: r_djlvl9 has two here for the two o_doublejumpitem lines among its three.
const Counts kFaint{{"r_lvl1", 8},   {"r_lvl4", 7},          {"r_lvl6", 8},         {"r_lvl13", 4},
                    {"r_lvl16", 2},  {"r_lvl23", 8},         {"r_lvl26", 1},        {"r_lvl33", 1},
                    {"r_lvl37", 1},  {"r_lvl38", 1},         {"r_lvl40", 1},        {"r_lvl42", 4},
                    {"r_lvl58", 1},  {"r_lvl85", 1},         {"r_lvl100", 4},       {"r_truelvl100_p1", 2},
                    {"r_djlvl9", 2}, {"r_invisiblelvl6", 1}, {"r_bigroomlvl1", 14}, {"r_world7lvl17", 1}};

// What the instances of the challenge levels set up, in the order in which they are placed; the other levels set up
// nothing.
const std::map<std::string_view, std::vector<std::string>> kChallengeSetUps{
    {"r_bigroomlvl1", std::vector<std::string>(14, "o_whiteblock: image_alpha 0")},
    {"r_slipperylvl1", {"o_player: onice 1"}},
    {"r_djlvl4", {"o_player: color 4"}},
    {"r_djlvl8", {"o_Hspikemovingup: change 1"}},
    {"r_djlvl9",
     {"o_spikemovingdownup: change 1", "o_doublejumpitem: image_alpha 0", "o_doublejumpitem: image_alpha 0"}},
    {"r_movinglvl1", std::vector<std::string>(4, "o_spikemovingdownup: change 1")},
    {"r_movinglvl5",
     {"o_spikemovingdownup: change 1", "o_spikemovingdownup: change 1", "o_spikemovingdownup: change 1",
      "o_spikemovingdownup: change 1", "o_spikemovingdownup: change 1", "o_spikemovingupdown: change 1",
      "o_spikemovingupdown: change 1"}},
    {"r_movinglvl6",
     {"o_Hspikemovingup: originalcooldown 100", "o_spikemovingrightleft: change 1", "o_spikemovingleftright: change 1",
      "o_spikemovingrightleft: change 1", "o_spikemovingleftright: change 1",
      "o_Hspikemovingdown: originalcooldown 100", "o_Hspikemovingup: originalcooldown 100",
      "o_Hspikemovingup: originalcooldown 100"}},
    {"r_movinglvl7",
     {"o_spikemovingdownup: change 1", "o_spikemovingdownup: change 1", "o_spikemovingdownup: change 1",
      "o_spikemovingdownup: change 1", "o_spikemovingupdown: change 1", "o_spikemovingupdown: change 1",
      "o_spikemovingupdown: change 1", "o_spikemovingupdown: change 1", "o_spikemovingrightleft: change 1",
      "o_spikemovingleftright: change 1", "o_spikemovingdownup: change 1 originalcooldown 60",
      "o_spikemovingdownup: change 1 originalcooldown 60", "o_spikemovingdownup: change 1 originalcooldown 60",
      "o_spikemovingdownup: change 1 originalcooldown 60", "o_Hspikemovingup: change 1", "o_Hspikemovingup: change 1"}},
    {"r_world7lvl2",
     {"o_spikemovingdownup: spikespeed 3", "o_spikemovingdownup: spikespeed 3.5 originalcooldown 0 cooldown 0",
      "o_spikemovingdownup: spikespeed 0.4 originalcooldown 0 cooldown 0"}},
    {"r_world7lvl3",
     {"o_spikemovingdownup: spikespeed 0.1 originalcooldown 420 cooldown 420",
      "o_spikemovingupdown: originalcooldown 0", "o_spikemovingupdown: originalcooldown 0",
      "o_Hspikemovingright: spikespeed 2"}},
    {"r_world7lvl4",
     {"o_spike: if remove", "o_spikemovingdownup: spikespeed 2 originalcooldown 0 cooldown 0 change 1",
      "o_spikemovingdownup: spikespeed 2 originalcooldown 0 cooldown 0", "o_Hspikemovingup: originalcooldown 40"}},
    {"r_world7lvl7", {"o_Hspikemovingup: spikespeed 16 originalcooldown 0 cooldown 0"}},
    {"r_world7lvl8", std::vector<std::string>(2, "o_spikemovingdownup: spikespeed 0.8")},
    {"r_world7lvl10",
     {"o_shooterright: originaltimer 100", "o_spikemovingdownup: spikespeed 0.8", "o_spikemovingdownup: spikespeed 0.6",
      "o_spikemovingdownup: spikespeed 0.4", "o_spikemovingdownup: spikespeed 0.6",
      "o_spikemovingdownup: spikespeed 0.8", "o_spikemovingdownup: change 1"}},
    {"r_world7lvl12",
     {"o_spikemovingupdown: spikespeed 4 originalcooldown 10 cooldown 10",
      "o_spikemovingupdown: spikespeed 4 originalcooldown 10 cooldown 10",
      "o_spikemovingupdown: spikespeed 4 originalcooldown 10 cooldown 10",
      "o_Hspikemovingdown: spikespeed 4 originalcooldown 10 cooldown 10",
      "o_spikemovingrightleft: spikespeed 4 originalcooldown 10 cooldown 10",
      "o_spikemovingleftright: spikespeed 4 originalcooldown 10 cooldown 10",
      "o_spikemovingupdown: spikespeed 4 originalcooldown 10 cooldown 10",
      "o_spikemovingupdown: spikespeed 4 originalcooldown 10 cooldown 10",
      "o_spikemovingdownup: spikespeed 4 originalcooldown 10 cooldown 10"}},
    {"r_world7lvl17", {"o_whiteblock: image_alpha 0"}},
    {"r_world7lvl20", {"o_spikemovingdownup: originalcooldown 21 cooldown 21", "o_spikemovingdownup: change 1"}},
    {"r_breakablelvl3", {"o_player: color 3"}},
    {"r_breakablelvl6",
     {"o_rocketlauncher: originaltimer 200 timer 100", "o_rocketlauncher: originaltimer 200",
      "o_shooterright: originaltimer 30"}},
    {"r_communitylvl1", {"o_player: color 2"}},
    {"r_invisiblelvl1", {"o_customstarbackground: customdirection 225"}},
    {"r_invisiblelvl2", {"o_customstarbackground: customdirection 80"}},
    {"r_invisiblelvl6", {"o_door: sprite s_lockeddoor", "o_invisibleblock: sprite s_lockeddoor image_alpha 0"}},
    // Which of these stand depends on the run's deaths; that they answer them is tested by the rooms' own tests.
    {"r_blindlvl5",
     {"o_whiteblock: if remove", "o_whiteblock: if remove", "o_whiteblock: if remove", "o_whiteblock: if remove",
      "o_torch: if remove"}},
    {"r_blindlvl6", std::vector<std::string>(5, "o_invspike: if remove")},
    {"r_blindlvl7", {"o_blueblockmove: dir 1"}},
    {"r_trooplvl2", {"o_enemyplayer: noreaction 1"}},
    {"r_trooplvl5",
     {"o_shooterright: originaltimer 65", "o_shooter: timer 42 originaltimer 168", "o_shooterright: timer 42",
      "o_shooter: timer 42"}},
    {"r_speedlvl7", {"o_shooterright: originaltimer 140"}},
    {"r_world6lvl1", {"o_shooterright: timer 42", "o_shooter: timer 42"}},
    {"r_world6lvl5", {"o_shooter: originaltimer 50"}},
    {"r_world6lvl11", {"o_whiteblock: if remove"}},
    {"r_world6lvl20", {"o_shooter: originaltimer 40"}},
    {"r_kaizolvl3", std::vector<std::string>(4, "o_Hspikemovingup: originalcooldown 10")},
};

/// Every challenge's levels are held to that table.
bool inAChallenge(std::string_view room) {
  // A chain spelt "blind" gives the prefix "r_blindlvl", which r_blindlvl5 starts with. The "lvl"
  // in the prefix keeps a chain whose name merely begins another chain's name from claiming that
  // chain's rooms.
  return std::ranges::any_of(challenges(), [&](const Challenge& challenge) {
    return room.starts_with(fmt::format("r_{}lvl", challenge.chain));
  });
}

/// A piece's set-up as "kind: steps": each a field and its value, another sprite or a removal, with "if" before a step
/// that waits on a condition.
std::string describeSetUp(const Placement& piece) {
  // Each step brings its own leading space, so steps simply append in set-up order and no space is
  // left at the end: two steps give "o_rocketlauncher: originaltimer 200 timer 100".
  std::string line = fmt::format("{}:", piece.kind.text());
  for (const SetupStep& step : piece.setup) {
    // Only the presence of a condition is written, not what it asks, so a changed threshold of
    // deaths leaves the line as it was.
    if (!step.condition.alternatives.empty()) line += " if";
    switch (step.action) {
      // The g format drops trailing zeros, so a stored 1.0 reads "1" and 3.5 stays "3.5", which is
      // how the table has to spell them.
      case SetupStep::Action::set: line += fmt::format(" {} {:g}", step.field, step.value.number); break;
      case SetupStep::Action::sprite: line += fmt::format(" sprite {}", step.sprite.text()); break;
      case SetupStep::Action::remove: line += " remove"; break;
      case SetupStep::Action::become: line += fmt::format(" become {}", step.kind.text()); break;
      case SetupStep::Action::move: line += fmt::format(" move {:g} {:g}", step.offset.x, step.offset.y); break;
    }
  }
  return line;
}

// The check comes first because at() throws for a key that the map does not have.
int listed(const Counts& counts, Room room) { return counts.contains(room.text()) ? counts.at(room.text()) : 0; }

// Counts what the layout places, not what stands in a running game, so a piece that its set-up
// would remove is still counted unless the test itself rules it out.
template <class Test>
int countPieces(Room room, Test test) {
  return static_cast<int>(std::ranges::count_if(sharedContent().rooms.layout(room).placements, test));
}

int countKind(Room room, Kind kind) {
  return countPieces(room, [kind](const Placement& piece) { return piece.kind == kind; });
}

// Asks the conditions of the remove steps against the game's present state and changes nothing.
// One that holds is enough, and steps of other actions are ignored.
bool removedIn(const Game& game, const Placement& piece) {
  return std::ranges::any_of(piece.setup, [&](const SetupStep& step) {
    return step.action == SetupStep::Action::remove && step.condition.holds(game);
  });
}

// Matches by prefix, so r_lvl100 is a level here while r_truelvl100_p1, the boss rooms and the
// challenge rooms are not.
bool isLevel(Room room) { return room.text().starts_with("r_lvl"); }

/// What the narrator's line and the counters draw over, on the screen.
constexpr Rect kNarratorRows{0, 0, kScreenWidth, 64};

/// The counters' corner, as wide as the longest number that they show in a level with its backing: a time of
/// minutes, or deaths in the hundreds.
Rect counterCorner(Game& game) {
  // The font is set before measuring because the widths depend on it, and it stays set on the
  // game's canvas afterwards.
  constexpr double kTop = 618, kBacking = 4, kLongTime = 999.99;
  Canvas& canvas = game.draw;
  canvas.font = fnt_death;
  // Whichever of the two texts is wider decides. The time's text is built from the game, so the
  // corner is worked out for each run and is not a constant.
  const double widest = std::max(canvas.measure(timerText(game, kLongTime)).x, canvas.measure("999").x);
  return {0, kTop, HudRow::kNumberX + widest + kBacking, kScreenHeight};
}

/// The king's room brings the player in from behind the counters, with a leap from where it places him.
constexpr std::array kStartsBehindTheCounters{std::string_view("r_boss5")};

/// What a player has to see to find his way. An unseen piece cannot be hidden.
bool neededInSight(const Game& game, const Instance& piece) {
  // This comes before the kind is looked at, so even a door or an item that its set-up has made
  // fully transparent is left out. A faint piece with any alpha above zero still counts.
  if (!piece.visible || piece.image_alpha <= 0) return false;
  return piece.kind().isAnyOf(o_player, o_door, o_key, o_specialcoin, o_checkpointflag) || game.isA(piece, o_anyitem);
}

/// Where a piece shows while the view is centred on it, as it is on a player who comes to take it.
Rect onScreen(Game& game, const Instance& piece) {
  // The box is in room coordinates and the view's corner is subtracted from it: with the corner at
  // 1000, 500 a box that starts at 1100, 600 shows at 100, 100. The corner has to be read after
  // centring, and the game's view stays where the last piece put it.
  const Rect box = game.bounds(piece);
  game.centreView(box.centre());
  return box.moved(Vec2{} - game.viewCorner());
}

// The parameter is the room alone; a test that needs variants or difficulties loops over them
// itself.
class Layout : public testing::TestWithParam<Room> {};

// Counts placements, so it needs no running game. Every room has to place one player, but the coin
// is wanted only in the r_lvl rooms and has to be absent from the rest.
TEST_P(Layout, HasOnePlayerOneDoorAndItsCoin) {
  const Room room = GetParam();
  EXPECT_EQ(countKind(room, o_player), 1);
  EXPECT_EQ(countKind(room, o_specialcoin), isLevel(room) ? 1 : 0);
  EXPECT_LE(countKind(room, o_portalpurpleopen), 1);
  // Together with the limit above this allows either no purple portals or one open and one closed.
  EXPECT_EQ(countKind(room, o_portalpurpleopen), countKind(room, o_portalpurpleclosed));
  // Other rooms are free to have no door or several.
  if (isLevel(room)) {
    EXPECT_EQ(countKind(room, o_door), 1);
  }
}

TEST_P(Layout, CarriesItsSetUpLines) {
  const Room room = GetParam();
  // Just these five rooms are left out. Their neighbours such as r_boss1prepare are rooms of their
  // own and are held to the tables.
  if (room.isAnyOf(r_boss1, r_boss2, r_boss3, r_boss4, r_boss5)) return;
  // All three are copies of one fresh state, and each of the other two is then changed in one
  // respect, so that a differing answer can only come from hard mode or from the deaths. None of
  // them enters the room; they only answer conditions.
  Game story(sharedContent(), {}), hard = story, weary = story;
  hard.mode.hardmode = true;
  hard.mode.hardmodedifficulty = 2;
  weary.run.deaths = 600;
  // Picks the pieces that stay in the first game and are removed in the second; one that is
  // removed in both, or in neither, does not count. The games are held by reference, so they have
  // to outlive the returned test, as the locals above do.
  const auto onlyIn = [](const Game& present, const Game& absent) {
    return [&](const Placement& piece) { return !removedIn(present, piece) && removedIn(absent, piece); };
  };
  // Turns a test of one step into a test of a piece, which then counts once however many of its
  // steps match. The step test is copied into the result because the parameter is gone once this
  // returns.
  const auto anyStep = [](auto test) {
    return [test](const Placement& piece) { return std::ranges::any_of(piece.setup, test); };
  };

  // The order of the arguments is the whole difference between these two counts: present in hard
  // mode but not in the story, and then the reverse.
  EXPECT_EQ(countPieces(room, onlyIn(hard, story)), listed(kOnlyInHardMode, room));
  EXPECT_EQ(countPieces(room, onlyIn(story, hard)), listed(kNotInHardMode, room));
  // Compares the condition's two answers and not the step's effect, so steps of every action
  // count, and it does not matter which of the two games the condition holds in.
  EXPECT_EQ(countPieces(room, anyStep([&](const SetupStep& step) {
                          return step.condition.holds(story) != step.condition.holds(weary);
                        })),
            listed(kMerciful, room));
  EXPECT_EQ(countPieces(room, anyStep([](const SetupStep& step) { return step.field == "image_alpha"; })),
            listed(kFaint, room));
}

// Compares whole lists, so the order of the pieces counts as well as their lines. Pieces without
// set-up are passed over, and adding a plain block to a room does not disturb the table.
TEST_P(Layout, SetsUpAChallengeLevelsInstancesInTheirOrder) {
  const std::string_view room = GetParam().text();
  if (!inAChallenge(room)) return;
  std::vector<std::string> setUps;
  for (const Placement& piece : sharedContent().rooms.layout(GetParam()).placements)
    if (!piece.setup.empty()) setUps.push_back(describeSetUp(piece));
  // A challenge room without an entry is compared with an empty list and not skipped, so the first
  // set-up line added to such a room fails until the table has it.
  const auto wanted = kChallengeSetUps.find(room);
  EXPECT_EQ(setUps, wanted == kChallengeSetUps.end() ? std::vector<std::string>() : wanted->second);
}

// Only a win fails here: a player who dies on the way and one who is still playing when the route
// ends both pass. The first two levels are exempt.
TEST_P(Layout, IsNotWonByHoldingOneDirection) {
  const Room room = GetParam();
  if (!isLevel(room) || room.isAnyOf(r_lvl1, Room("r_lvl2"))) return;
  for (const char* held : {"R1500", "RJ1500", "L1500", "LJ1500"}) {
    // A new game for each route, so that none starts from what the one before it left behind.
    Harness run;
    begin(run, room, {});
    EXPECT_NE(play(run.game, Route::parse(held), Judge(run.game, {})).outcome, Outcome::won) << held;
  }
}

// The player must still be playing when the short route ends, so a win in that time fails just as
// a death does.
TEST_P(Layout, StartsSafely) {
  const Room room = GetParam();
  if (!isLevel(room)) return;
  // Hard mode brings in pieces that the story lacks, so a quiet start at difficulty 0 does not
  // vouch for one at 2.
  for (int difficulty : {0, 2}) {
    Harness run;
    begin(run, room, {.hardmodedifficulty = difficulty});
    EXPECT_EQ(play(run.game, Route::parse(".90"), Judge(run.game, {})).outcome, Outcome::playing) << difficulty;
  }
}

// Looks at the room as it stands once begun and lets no further frame pass, so pieces are judged
// where they start and not where they may move to.
TEST_P(Layout, KeepsWhatTheRouteNeedsClearOfTheNarratorAndTheCounters) {
  const Room room = GetParam();
  // A skip shows up in the test report with its reason, where an early return would count as a
  // pass.
  if (std::ranges::count(kStartsBehindTheCounters, room.text()) > 0) GTEST_SKIP() << "it starts with a leap";
  for (const Variant& variant : variantsOf(room)) {
    // Variants at other rates are passed over before a game is started for them.
    if (variant.rate != 60) continue;
    Harness run;
    begin(run, room, variant);
    // Taken after the room has begun under the variant, and in screen coordinates, so moving the
    // view for each piece below does not affect it.
    const Rect counters = counterCorner(run.game);
    for (const Instance* piece : run.game.everything()) {
      if (!neededInSight(run.game, *piece)) continue;
      const Rect seen = onScreen(run.game, *piece);
      EXPECT_FALSE(seen.overlaps(kNarratorRows) || seen.overlaps(counters))
          << variant.name << ": " << piece->kind() << " at " << piece->x << ", " << piece->y;
    }
  }
}

// A new kind with editor hooks fails here until a provable room places it or it joins one of the
// two exemptions.
TEST(TheStory, ShowsEveryElementThatCanBePlaced) {
  const Kinds& kinds = sharedContent().kinds;
  const std::vector<Room> rooms = provableRooms();
  for (int index = 0; index < kinds.size(); ++index) {
    const Kind kind = kinds[index].name;
    const bool onlyMadeInPlay = kind.isAnyOf(o_goldenspike, o_weirdspike, o_lockeddoor, o_playerspawner);
    // The editor's own markers stand for elements that the story places as they are.
    const bool editorsOwn = kind.text().ends_with("LE") || kind == o_blockcheck2;
    if (!kinds.traits<EditorHooks>(kind) || onlyMadeInPlay || editorsOwn) continue;
    // A placement is enough, even one that its set-up removes under some condition. The search
    // stops at the first room that has the kind.
    EXPECT_TRUE(std::ranges::any_of(rooms, [kind](Room room) { return countKind(room, kind) > 0; })) << kind;
  }
}

// The room's text becomes part of the test's name, which GoogleTest requires to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Story, Layout, testing::ValuesIn(provableRooms()),
                         [](const auto& info) { return std::string(info.param.text()); });

}  // namespace
}  // namespace zephlin
