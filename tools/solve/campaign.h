#pragma once

#include <string>
#include <string_view>

#include "solve/replay_file.h"
#include "solve/trial.h"

namespace zephlin {

/// A way to play the whole story in one go. Each room is played by its own stored route for the variant; where chance
/// has taken another turn by then, the campaign's file in tests/replays/campaigns holds another.
struct Campaign {
  std::string_view name;
  bool coins = false;
  bool hardest = false;  ///< Hard mode at its last difficulty.
  int rate = 60;         ///< As chosen in the settings before the run.

  ReplayFile file() const { return ReplayFile(std::string("campaigns/").append(name)); }
  Variant variantFor(Room room) const;
  std::optional<Route> routeFor(Room room) const;
};

inline constexpr Campaign kCampaigns[] = {{"story"},
                                          {.name = "coins", .coins = true},
                                          {.name = "hardest", .hardest = true},
                                          {.name = "story150", .rate = 150}};

/// Boots the game and clicks through the menus into the first level.
void begin(Harness& run, const Campaign& campaign);

/// Plays to the end room, searching wherever the stored routes lose, and stores what it found.
bool record(const Campaign& campaign);

}  // namespace zephlin
