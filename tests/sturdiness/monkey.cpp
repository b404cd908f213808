/*
 * Drives a Harness with random state and random input, taking its choices from one stream of dice,
 * so adding, removing or reordering a draw changes everything a seed plays afterwards. Inventing a
 * player alters the game and writes it to the save files; a visit sets up a run and its mode
 * before it enters the room; play then feeds keys, pointer, pad, touch and focus to the game and
 * advances it. Actions aimed at things in the room get their targets from one method that picks by
 * event handler.
 */
#include "sturdiness/monkey.h"

#include <gtest/gtest.h>

#include "core/run.h"
#include "core/saves.h"
#include "solve/trial.h"

namespace zephlin {
namespace {

struct KeyHabit {
  int key;
  int framesUp;  ///< On average, as is the other.
  int framesDown;
};

// The right arrow is down for 30 frames of every 50 on average and the left for 15 of 55, so the
// player drifts to the right.
constexpr KeyHabit kKeyHabits[] = {
    {vk_right, 20, 30}, {vk_left, 40, 15},   {'Z', 12, 10},     {'X', 25, 4},         {'R', 300, 2},
    {'C', 500, 70},     {vk_escape, 150, 2}, {vk_enter, 90, 2}, {vk_up, 90, 10},      {vk_down, 90, 10},
    {vk_space, 90, 5},  {'Y', 200, 2},       {'N', 200, 2},     {vk_lshift, 200, 20}, {vk_lcontrol, 200, 20},
};

/// A frame of no length, a hitch, and a computer that was asleep.
constexpr double kOddFrameSeconds[] = {0, 0.25, 30'000};

constexpr int kLargestKeyCode = 255;
// Derived from the last button, so `right` must keep the highest value in PadButton.
constexpr int kPadButtons = static_cast<int>(PadButton::right) + 1;

// Pointers to members let one loop flip all the switches; a new switch is varied only once it is
// listed here.
constexpr bool Settings::*kSwitches[] = {
    &Settings::itempar,
    &Settings::backround,
    &Settings::autopausesettings,
    &Settings::musicdistortionsettings,
    &Settings::vignettesettings,
    &Settings::decimalsettings,
    &Settings::visual3dsettings,
    &Settings::blockbackgroundsettings,
    &Settings::troopvoicelinesettings,
    &Settings::watershadersettings,
    &Settings::gunvisibilitysettings,
    &Settings::skiplevelholdsettings,
    &Settings::oldGSsettings,
    &Settings::objcountersettings,
    &Settings::casualmode,
};

constexpr int Settings::*kThreeWayOptions[] = {&Settings::stars, &Settings::whiteblock, &Settings::playerpar,
                                               &Settings::fpssettings, &Settings::biglevelperfsettings};

}  // namespace

// Looks at the room's stored layout and not at a running game, so a player that something else
// creates later does not count.
bool isPlayable(Room room) {
  return std::ranges::count(sharedContent().rooms.layout(room).placements, o_player, &Placement::kind) > 0;
}

// The shift binds tighter than the exclusive or, so the command line's seed lands in bit 40 and
// above and leaves the lower bits of `seed` alone. With a flag of 0 the seed is used unchanged.
Monkey::Monkey(Harness& run, std::uint64_t seed)
    : run_(run), game_(run.game), dice_(seed ^ static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)) << 40) {
  // The game has random numbers of its own, which must follow from the same seed for a run to
  // repeat.
  game_.seed(dice_.whole(0, 1 << 30));
}

void Monkey::inventPlayer(int rate) {
  // Days stop at 28 so that the date exists in every month.
  game_.machine.now = {2026, dice_.whole(1, 12), dice_.whole(1, 28), dice_.whole(0, 23), 0, 0};
  game_.machine.touchDevice = dice_.oneIn(5);
  game_.input.padConnected = dice_.oneIn(4);
  inventSettings(rate);
  // One player in four stays without invented progress.
  if (!dice_.oneIn(4)) inventProgress();
  for (auto save : {scr_savesettings, scr_savestats, scr_saveskins, scr_savehats, scr_saveitems, scr_savehardmode})
    save(game_);
}

void Monkey::inventSettings(int rate) {
  Settings& settings = game_.settings;
  for (auto option : kSwitches) settings.*option = flip();
  for (auto option : kThreeWayOptions) settings.*option = dice_.whole(0, 2);
  settings.language = static_cast<Language>(dice_.whole(0, kLanguageCount - 1));
  settings.colorblindsettings = static_cast<ColorFilter>(dice_.whole(0, static_cast<int>(ColorFilter::grayscale)));
  settings.skipintroscreensettings = true;
  settings.maxfps = rate;
}

void Monkey::inventProgress() {
  Cosmetics& cosmetics = game_.cosmetics;
  for (bool& completed : cosmetics.world) completed = !dice_.oneIn(4);
  // Adds to the skins already owned and takes none away, unlike the items below.
  for (bool& owned : cosmetics.skin) owned |= flip();
  for (bool& owned : cosmetics.item) owned = flip();
  for (HatState& hat : cosmetics.hat) hat = static_cast<HatState>(dice_.whole(-1, 1));
  cosmetics.skinselected = dice_.whole(0, kSkinCount - 1);
  // Hats and items may take the value of their count itself, one choice more than there are
  // entries, while skins stop one short of theirs.
  cosmetics.hatselected = dice_.whole(0, kHatCount);
  cosmetics.itemselected = dice_.whole(0, kItemCount);
  game_.records.hardmodeunlock = dice_.whole(0, 8);
  game_.stats.totaltime = dice_.real(0, 300'000);
  game_.stats.creditscurrency = dice_.whole(0, 20'000);
  game_.stats.totaldeaths = dice_.whole(0, 20'000);
}

void Monkey::visit(Room room) {
  if (!isPlayable(room)) return game_.enterRoom(room);
  beginStoryIn(game_, room);
  enterCalendarDay(game_, room);
  chooseMode();
  game_.run.deaths = flip() ? 0 : dice_.whole(0, 700);
  // Kept above the deaths so that the run has lives left at the start: 300 deaths and a draw of 3
  // give 303.
  game_.run.hardmodelives = {game_.run.deaths + dice_.whole(1, 5)};
  game_.run.special = dice_.whole(0, 100);
  game_.enterRoom(room);
}

void Monkey::chooseMode() {
  if (dice_.oneIn(3)) {
    game_.mode.hardmode = true;
    game_.mode.hardmodedifficulty = dice_.whole(1, 7);
    game_.run.timeleftHM = dice_.real(2, 20);
  } else {
    game_.mode.levelselect = dice_.oneIn(3);
  }
  if (dice_.oneIn(3)) game_.cheat = {true, flip(), flip(), flip(), flip()};
}

void Monkey::play(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Input is set before the frame advances, so that the frame sees it.
    pressKeys();
    usePointer();
    useOtherDevices();
    if (dice_.oneIn(40)) hop();
    if (dice_.oneIn(600)) doze();
    // An extra frame, on top of the usual one below.
    if (dice_.oneIn(200)) game_.frame(dice_.pick(kOddFrameSeconds));
    run_.wait();
    // Nobody collects the pictures here, so they would pile up over a long run.
    game_.window.screenshots.clear();
  }
}

void Monkey::pressKeys() {
  Input& input = game_.input;
  for (const auto& [key, framesUp, framesDown] : kKeyHabits) {
    const bool down = input.held(key);
    // Each frame is an independent draw, so the habit's numbers are mean durations: Z is pressed
    // after about 12 frames up and released after about 10 down.
    if (dice_.oneIn(down ? framesDown : framesUp)) input.setKey(key, !down);
  }
  if (dice_.oneIn(20)) {
    // Pressed and released with no frame between, and a key that a habit was holding is let go as
    // well.
    const int key = dice_.whole(1, kLargestKeyCode);
    input.setKey(key, true);
    input.setKey(key, false);
  }
  constexpr std::string_view kTyped[] = {"a", "7", " ", "[", "\"", "ő", "語"};
  if (dice_.oneIn(50)) input.type(dice_.pick(kTyped));
}

void Monkey::usePointer() {
  Input& input = game_.input;
  // Targets are in room coordinates and the pointer is relative to the view, hence the
  // subtraction.
  if (dice_.oneIn(8)) input.pointer = somewhere(flip() ? event::click : event::present) - game_.viewCorner();
  if (dice_.oneIn(200)) input.pointer = {-1, -1};
  if (dice_.oneIn(4)) input.set(MouseButton::left, !input.held(MouseButton::left));
  if (dice_.oneIn(30)) input.set(dice_.pick(kMouseButtons), flip());
  if (dice_.oneIn(20)) input.wheel = dice_.whole(-10, 10);
}

void Monkey::useOtherDevices() {
  Input& input = game_.input;
  if (input.padConnected && dice_.oneIn(6))
    input.set(static_cast<PadButton>(dice_.whole(0, kPadButtons - 1)), dice_.oneIn(3));
  if (game_.machine.touchDevice && dice_.oneIn(6)) {
    Touch& touch = input.touches[dice_.whole(0, 2)];
    touch.position = somewhere(event::step) - game_.viewCorner();
    touch.contact.set(flip());
  }
  // Focus is lost about once in 600 frames and comes back after about 10, so most of the play
  // happens with it. Keys are released at both changes.
  if (dice_.oneIn(game_.machine.focused ? 600 : 10)) {
    game_.machine.focused = !game_.machine.focused;
    input.releaseAll();
  }
}

/// Random keys never get far into a level, so the player is now and then put beside something in it.
void Monkey::hop() {
  constexpr double kReach = 40;
  Instance* player = game_.first(o_player);
  if (!player || game_.paused()) return;
  const Vec2 thing = somewhere(flip() ? event::step : event::present);
  // The offset is never positive, so the player lands up to 40 to the left of the thing's middle
  // and up to 40 above it.
  player->moveTo(thing + Vec2{dice_.real(-kReach, 0), dice_.real(-kReach, 0)});
}

/// Lets whatever it has set off run its course.
void Monkey::doze() {
  constexpr int kLongest = 600;
  game_.input.releaseAll();
  run_.watching = false;
  run_.wait(dice_.whole(1, kLongest));
  // Has to be switched on again, or the rest of the play would go on unwatched.
  run_.watching = true;
}

Vec2 Monkey::somewhere(std::uint32_t events) {
  // By kind first, or the blocks would get all the attention.
  const Kinds& kinds = game_.kinds();
  std::vector<Kind> present;
  for (int i = 0; i < kinds.size(); ++i)
    if ((kinds[i].events & events) && game_.exists(exactly(kinds[i].name))) present.push_back(kinds[i].name);
  // The test for an empty list comes first and guards the pick below, which needs at least one
  // kind. With 200 blocks and one door present, each kind is picked half the time.
  if (present.empty() || dice_.oneIn(8))
    return game_.viewCorner() + Vec2{dice_.real(0, kScreenWidth), dice_.real(0, kScreenHeight)};
  return game_.bounds(*dice_.pick(game_.all(exactly(dice_.pick(present))))).centre();
}

}  // namespace zephlin
