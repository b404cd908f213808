/*
 * Chooses the narrator's line for a room and fills in its values. RoomScript looks up the room's
 * section and its variant rule once, at construction, and choose then applies the rule to the
 * current state at each call. Quotes copies its values at construction and puts them into the
 * chosen line.
 */
#include "story/narration.h"

#include <fmt/format.h>

#include "core/keybindings.h"

namespace zephlin {
namespace {

using Choice = std::optional<int>;

Choice byMode(const Game& game) { return game.mode.hardmode; }

/// Line 0 under `First` coins, and then one line for each count up to `Last`.
template <int First, int Last = First>
Choice byCoins(const Game& game) {
  if (game.run.special > Last) return std::nullopt;
  return std::max(game.run.special - First + 1, 0);
}

constexpr std::pair<Room, RoomScript::Variant> kVariants[] = {
    {r_lvl1, byMode},
    {r_lvl2, byMode},
    {r_lvl5, byMode},
    {r_lvl6, byCoins<5, 6>},
    {r_lvl7, byCoins<7>},
    {r_lvl8, byCoins<8>},
    {r_lvl9, byCoins<9>},
    {r_lvl10, byCoins<10>},
    {r_lvl14, byMode},
    {r_boss1, [](const Game& game) -> Choice { return game.run.boss[1]; }},
    {r_boss2, [](const Game& game) -> Choice { return game.bosses.boss2health == 1; }},
    {r_taleroom, [](const Game& game) -> Choice { return game.mode.hardmode ? 2 : game.run.talelistened; }},
    {r_lvl100, [](const Game& game) -> Choice { return game.run.level100trap; }},
};

}  // namespace

RoomScript::RoomScript(const Game& game) {
  const std::string_view room = game.room().text();
  // There is no early exit, so if two files have a section for the room, the later one in the list
  // wins.
  for (std::string_view file : kNarratorFiles)
    if (game.texts(file).has(room)) lines_ = &game.texts(file).section(room);
  for (const auto& [variedRoom, variant] : kVariants)
    if (variedRoom == game.room()) variant_ = variant;
}

std::optional<std::string_view> RoomScript::choose(const Game& game) const {
  if (game.mode.calendar) return game.texts("narrator").section("calendar").front();
  // An empty text silences the narrator, whereas no value would leave the last line standing.
  if (!lines_) return "";
  const Choice choice = variant_ ? variant_(game) : 0;
  if (!choice) return std::nullopt;
  // Throws if the section has too few lines for its rule; r_lvl6, for one, needs three.
  return lines_->at(*choice);
}

Quotes::Quotes(const Game& game)
    : interact_(controls_key_display(game.controls.controlsinteract)),
      restart_(controls_key_display(game.controls.controlsrestart)),
      leveltext_(game.editor.leveleditorstring),
      deaths_(game.run.deaths),
      year_(game.calendar.calendaryear),
      month_(game.calendar.calendarmonth),
      day_(game.calendar.calendarday) {}

// The line is a format string known only at run time, so a literal brace in it must be doubled and
// a name not given here throws. Braces inside the inserted values are copied as they are.
std::string Quotes::fill(std::string_view line) const {
  return fmt::format(fmt::runtime(line), fmt::arg("interact", interact_), fmt::arg("restart", restart_),
                     fmt::arg("leveltext", leveltext_), fmt::arg("deaths", deaths_), fmt::arg("year", year_),
                     fmt::arg("month", month_), fmt::arg("day", day_));
}

}  // namespace zephlin
