#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/game.h"

namespace zephlin {

/// One challenge: a chain of levels played against the run clock for a best time, a least-deaths record, a medal and
/// a prize. Its levels are the rooms `r_<chain>lvl1`, `r_<chain>lvl2`, ... as the room order holds them, and the last
/// one's door leads into its result room.
struct Challenge {
  int id;  ///< The card's `challenge`, and `currentchallenge` while it is played.
  Kind card;
  std::string_view title;
  int difficulty;      ///< 1 to 6.
  double diamondtime;  ///< Seconds.
  bool (*opens)(const Cosmetics& owned);
  std::string_view chain;
  Sound music;
  std::string_view presence;

  Room resultRoom;
  std::string_view headline;
  std::string_view board;           ///< Holds whole milliseconds, the lowest first.
  std::string_view endAchievement;  ///< Granted at every finish; empty for most.
  int prizeSkin;                    ///< 0: the prize is hat #001, offered in the shop.
  double credits;                   ///< Times the live multiplier, unless `flatCredits`.
  bool flatCredits = false;
  int bonusSkin = 0;  ///< Won too by a finish with fewer than `bonusDeaths` deaths.
  int bonusDeaths = 0;

  std::string firstRoom() const { return "r_" + std::string(chain) + "lvl1"; }
  /// Whether its prize is owned, which is what marks a challenge beaten.
  bool beaten(const Cosmetics& owned) const;
};

inline constexpr int kTutorialHat = 1;

std::span<const Challenge> challenges();
/// Null outside 1 to 18.
const Challenge* challengeById(int id);
/// Null in any other room.
const Challenge* challengeOfResultRoom(Room room);

}  // namespace zephlin
