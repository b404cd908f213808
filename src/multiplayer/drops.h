#pragma once

#include "core/game.h"

namespace zephlin {

/// Drops one random thing at ever shorter intervals, after a gun that falls in first.
class Spawner : public Instance {
 public:
  static constexpr double kFirstInterval = 400;

  void create(Game& game) override;
  void step(Game& game) override;

  double timer = kFirstInterval;  ///< In frames at 60 a second, to the next drop.
  double maxtimer = kFirstInterval;
};

/// Homes in on the nearest player, and wobbles more and more until it bursts of old age. It ages only while there is
/// somebody to hunt, and flies straight on when there is nobody.
class RocketMU : public Instance {
 public:
  RocketMU() { image_angle = 270; }

  void destroy(Game& game) override { game.create(o_smallexplosion, position()); }
  void step(Game& game) override;

  void burst(Game& game) { game.destroy(*this); }

  double speedold = 0;
  double randomness = 0;  ///< Its age, which is also its wobble in degrees.
  double realpointdir = 0;
  int inwater = 1;

 private:
  static constexpr double kThrust = 0.05;
  static constexpr double kTopSpeed = 3.5;
};

}  // namespace zephlin
