#pragma once

#include <string_view>

#include "playtest/harness.h"

namespace zephlin {

/// A level that someone gave the player: its item folder, put into the Workshop's by hand.
inline constexpr ItemId kGivenItem = 77;
void giveLevel(Files& files);

/// Through the custom-levels menu and the given level's row, as a player starts it. False when the level did not start.
bool playGivenLevel(Harness& run);

/// The calendar's list, then a month of it, once its day buttons have read their week files.
void openCalendarMonth(Harness& run, std::string_view month);

}  // namespace zephlin
