#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

namespace zephlin {

/// The depth of what the player walks up to and stands in front of.
inline constexpr double kBehindPlayer = 2;

/// Text in `first` at its top left and bottom right corners, and in `second` at the other two.
constexpr TextStyle shaded(Color first, Color second) { return {.gradient = {{first, second, first, second}}}; }
inline constexpr TextStyle kGoldenText = shaded(c_yellow, c_orange);

/// Tells which key to press, and for what.
std::string interactPrompt(const Game& game, std::string_view purpose);

/// Goes from the main menu to a screen that reads the statistics from their file.
void openStatisticsScreen(Game& game, Room room, std::string_view presence);

}  // namespace zephlin
