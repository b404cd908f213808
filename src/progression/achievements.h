#pragma once

#include <optional>
#include <string_view>

#include "platform/name.h"

namespace zephlin {

class Assets;
class Game;

/// Grants every achievement that is due by the lifetime counters, the boss just beaten, the first secret room or the
/// endless run's score. It does nothing under cheats.
void scr_checkachievements(Game& game);

/// The tiles of the achievements screen.
inline constexpr int kGoalCount = 118;

/// A tile's entry in assets/texts/achievements.txt.
struct Goal {
  struct Progress {
    double value;
    double target;
  };

  std::string_view name;
  std::string_view title;
  std::string_view description;
  Sprite icon;
  double titleScale = 1;
  bool secret = false;
  std::optional<Progress> progress = {};  ///< Of a counter's goal; Steam alone knows about the others.
  bool reached = false;
};

/// By the name of its section; an empty name when it has not been drawn.
Sprite achievementIcon(const Assets& assets, std::string_view name);

/// Goal 1 to `kGoalCount`, as it stands right now.
Goal goalOf(const Game& game, int number);

/// How many of the goals are reached. The three achievements that have no tile do not count.
int scr_achievementstats(const Game& game);

}  // namespace zephlin
