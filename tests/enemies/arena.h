#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "player/player.h"
#include "playtest/harness.h"
#include "support/printers.h"

namespace zephlin {

/// A game in which hazards spare the player, so that a test can watch them for as long as it likes.
class Arena : public testing::Test {
 protected:
  Arena() {
    run.watching = false;
    game.cheat.easy = true;
    game.run.hardmodelives.count = 1000;
  }

  /// A white floor at y 640 with the player on it at `playerX`, and whatever `placements` add.
  void enterFloor(std::string_view placements, double playerX = 0) {
    run.enterLayout(
        fmt::format("place o_whiteblock 0 640 size 1024 32\nplace o_player {} 608\n{}\n", playerX, placements));
  }

  Player& player() { return *thePlayer(game); }

  /// The frames that pass until `done`, or -1.
  int framesUntil(const std::function<bool()>& done, int most = 2000) {
    for (int frames = 1; frames <= most; ++frames) {
      run.wait();
      if (done()) return frames;
    }
    return -1;
  }
  int framesUntilThereIs(Kind kind) {
    return framesUntil([&] { return game.exists(kind); });
  }
  int framesUntilGone(Kind kind) {
    return framesUntil([&] { return !game.exists(kind); });
  }

  /// Lands a player's bullet on `point` and lets it take effect.
  void shoot(Vec2 point) {
    game.create(o_playerbullet, point);
    run.wait();
  }

  Harness run;
  Game& game = run.game;
};

}  // namespace zephlin
