#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace zephlin {

/// The files of assets/texts that hold the narrator's lines, a section for each room.
inline constexpr std::string_view kNarratorFiles[] = {"narrator",           "narrator_world1", "narrator_world2",
                                                      "narrator_world3",    "narrator_world4", "narrator_world5",
                                                      "narrator_challenges"};

/// The lines that the narrator has for one room, and the rule that chooses among them.
class RoomScript {
 public:
  /// Which line applies, counted from 0; none leaves the narrator with what he was saying.
  using Variant = std::optional<int> (*)(const Game&);

  RoomScript() = default;
  /// For the current room.
  explicit RoomScript(const Game& game);

  /// Empty in a room without lines.
  std::optional<std::string_view> choose(const Game& game) const;

 private:
  const std::vector<std::string>* lines_ = nullptr;  ///< In the game's content, which never changes.
  Variant variant_ = nullptr;
};

/// The values that a line may quote, as they stood when the room started.
class Quotes {
 public:
  Quotes() = default;
  explicit Quotes(const Game& game);

  std::string fill(std::string_view line) const;

 private:
  std::string interact_;
  std::string restart_;
  std::string leveltext_;
  int deaths_ = 0;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
};

}  // namespace zephlin
