/*
 * Turns routes into text and back, and presses their keys in a game. Routes are built through
 * `append`, which keeps neighbouring holds different in keys and leaves out empty ones, so the
 * lengths that `shortestHold` compares are real times between changes of input.
 */
#include "solve/route.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "multiplayer/player.h"
#include "platform/parse_number.h"

namespace zephlin {
namespace {

struct Action {
  Keys bit;
  char letter;
  int key;
};

// The order of the rows is that of the letters in written routes, and must also match the order of
// the key codes in a racer's scheme, which `press` pairs with them by index.
constexpr Action kActions[] = {{keys::left, 'L', vk_left},
                               {keys::right, 'R', vk_right},
                               {keys::jump, 'J', 'Z'},
                               {keys::interact, 'X', 'X'},
                               {keys::restart, 'K', 'R'}};

Hold parseHold(const std::string& word) {
  // A word without digits gives `npos`, on which `substr` would throw, so it is brought down to
  // the word's size. For "RJ6" this is 2, which leaves "6" as the frames.
  const std::size_t digits = std::min(word.find_first_of("0123456789"), word.size());
  const auto frames = parseNumber<int>(std::string_view(word).substr(digits));
  if (digits == 0 || !frames) fail("\"", word, "\" is no hold");
  Hold hold{keys::none, *frames};
  for (char letter : word.substr(0, digits)) {
    const auto* action = std::ranges::find(kActions, letter, &Action::letter);
    if (action != std::end(kActions))
      hold.keys |= action->bit;
    else if (letter != '.')
      fail("\"", word, "\" is no hold");
  }
  return hold;
}

}  // namespace

Route Route::parse(std::string_view text) {
  Route route;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) route.append(parseHold(word));
  return route;
}

std::string Route::text() const {
  std::string text;
  for (const Hold& hold : holds) {
    if (!text.empty()) text += ' ';
    // A bare number would be refused by `parseHold`, hence the dot.
    if (hold.keys == keys::none) text += '.';
    for (const Action& action : kActions)
      if (hold.keys & action.bit) text += action.letter;
    text += std::to_string(hold.frames);
  }
  return text;
}

int Route::frames() const {
  int total = 0;
  for (const Hold& hold : holds) total += hold.frames;
  return total;
}

void Route::append(Hold hold) {
  if (hold.frames <= 0) return;
  if (!holds.empty() && holds.back().keys == hold.keys)
    holds.back().frames += hold.frames;
  else
    holds.push_back(hold);
}

void Route::append(const Route& more) {
  for (const Hold& hold : more.holds) append(hold);
}

Route Route::start(int count) const {
  Route head;
  for (const Hold& hold : holds) {
    // Once `count` is used up, the rest is zero or negative and `append` drops it. The first 14
    // frames of "R12 RJ6" are "R12 RJ2".
    head.append(Hold{hold.keys, std::min(hold.frames, count)});
    count -= hold.frames;
  }
  return head;
}

int Route::shortestHold() const {
  // With fewer than two holds this stays the result, so such a route passes as fair.
  int shortest = std::numeric_limits<int>::max();
  // The last hold is cut short by the door, not by the hand.
  for (std::size_t i = 0; i + 1 < holds.size(); ++i) shortest = std::min(shortest, holds[i].frames);
  return shortest;
}

void press(Game& game, Keys held, int racer) {
  if (racer == 0) {
    // Keys that are not held are released too, so nothing lingers from the hold before.
    for (const Action& action : kActions) game.input.setKey(action.key, held & action.bit);
    return;
  }
  const std::array<int, 5> scheme = schemeKeyCodes(game.lobby.multiplayerplayercontrols.at(racer - 1));
  for (std::size_t i = 0; i < scheme.size(); ++i) game.input.setKey(scheme[i], held & kActions[i].bit);
}

}  // namespace zephlin
