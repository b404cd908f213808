#pragma once

#include <cstdint>
#include <vector>

#include "playtest/harness.h"

namespace zephlin {

/// A small picture takes the same textures and draw calls as a large one.
inline constexpr RenderOptions kThumbnail{128, 96};

/// Plays at random, and the same way for the same seed. `--gtest_random_seed=N` shifts the seeds of all monkeys.
class Monkey {
 public:
  Monkey(Harness& run, std::uint64_t seed);

  /// Gives the game a date, a device, and save files with random settings, cosmetics and progress.
  void inventPlayer(int rate);
  /// Enters a menu as it is, and a room with a player as part of a run in some mode.
  void visit(Room room);
  /// Goes on through whatever rooms it is led to, and does not obey a wish to quit.
  void play(int frames);

  Random& dice() { return dice_; }

 private:
  bool flip() { return dice_.oneIn(2); }
  void inventSettings(int rate);
  void inventProgress();
  void chooseMode();

  void pressKeys();
  void usePointer();
  void useOtherDevices();
  void hop();
  void doze();
  /// The middle of some instance that has one of these handlers, or else any place in view.
  Vec2 somewhere(std::uint32_t events);

  Harness& run_;
  Game& game_;
  Random dice_;
};

/// Whether the player is placed in it.
bool isPlayable(Room room);

}  // namespace zephlin
