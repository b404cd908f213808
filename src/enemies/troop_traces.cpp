// What troops leave behind: the markers that free a stuck one, and the corpse.

#include <algorithm>

#include "enemies/troop.h"
#include "player/effects.h"

namespace zephlin {
namespace {

/// Ripens while troops loiter near it, and withers while they keep away.
class WanderMarker : public Instance {
 public:
  WanderMarker() { visible = false; }

  void step(Game& game) override {
    // The test precedes the count, so a marker that reaches 311 or -101 lasts until its next step.
    if (boredom > kSpent || boredom < kWithered) return game.destroy(*this);
    // Moves one point a step, unscaled by frame rate: up when the distance is under 50, down when
    // over, unchanged at exactly 50. With company throughout, it is ripe from the 200th step until
    // it passes 310.
    if (game.exists(o_enemyplayer)) boredom += static_cast<int>(sign(kNear - game.distance(*this, o_enemyplayer)));
  }
  bool ripe() const { return boredom >= kRipe; }

 private:
  static constexpr double kNear = 50;
  static constexpr int kWithered = -100;
  static constexpr int kRipe = 200;
  static constexpr int kSpent = 310;

  int boredom = 0;
};

class Corpse : public Instance {
 public:
  void create(Game& game) override {
    const double tick = game.fpsfactor();
    image_speed = tick / 3;
    tumble_ = {.gotheredead = game.looks.real(-5, 5) * tick, .fall = game.looks.real(-1, 1) * tick};
  }
  void step(Game& game) override {
    // Holds the animation once it reaches frame 5 instead of letting it loop.
    if (image_index >= kLastFrame) image_speed = 0;
    if (!tumble_.advance(*this, 1, kLift, kPull, kFade * game.fpsfactor())) game.destroy(*this);
  }

 private:
  static constexpr double kLastFrame = 5;
  static constexpr double kLift = 7;
  static constexpr double kPull = 0.5;
  static constexpr double kFade = 0.05;

  Tumble tumble_;
};

}  // namespace

bool onRipeMarker(Game& game, const Troop& troop) {
  if (!game.meets(troop, o_boredomblock)) return false;
  // The marker touched may be unripe while another overlapping one is ripe, so the search needs
  // both conditions on the same marker.
  return std::ranges::any_of(game.all<WanderMarker>(o_boredomblock), [&](const WanderMarker* marker) {
    return marker->ripe() && game.overlap(troop, *marker);
  });
}

void addTroopTraces(Kinds& kinds) {
  kinds.add<WanderMarker>(o_boredomblock).depth(2);
  kinds.add<Corpse>(o_enemydead).depth(-11);
}

}  // namespace zephlin
