// The lobby's choice of key scheme for the current player, and the picture that shows it.

#include "multiplayer/lobby.h"
#include "multiplayer/sliding.h"

namespace zephlin {
namespace {

constexpr int kLastScheme = 3;

/// Steps the current player's scheme by a click or one press of its key; it never repeats while the key is held.
class SchemeArrow : public StepArrow {
 public:
  SchemeArrow(Targets targets, int step, int key) : StepArrow(targets, step), key_(key) {}

 private:
  int& value(Game& game, std::size_t player) override { return game.lobby.multiplayerplayercontrols.at(player); }
  int limit(const Game&) const override { return step_ < 0 ? 0 : kLastScheme; }
  void react(Game& game) override {
    if (game.input.pressed(key_)) move(game);
  }

  int key_;
};

/// Shows the current player's keys, in red while two players share a scheme.
class SchemePicture : public SlidingControl {
 public:
  SchemePicture() : SlidingControl({{}, 299, -500}) { image_speed = 0; }

  void step(Game& game) override {
    slide(game);
    if (const auto player = configuredIndex(game.lobby))
      image_index = std::clamp(game.lobby.multiplayerplayercontrols.at(*player), 0, kLastScheme);
    image_blend = schemesClash(game.lobby) ? c_red : c_white;
  }
};

}  // namespace

void addSchemeChoice(Kinds& kinds) {
  kinds.add<SchemeArrow>(o_controlsleftarrowMU, SlidingControl::Targets{{}, 256, -300}, -1, 'A')
      .sprite(s_skinleftarrowMU);
  kinds.add<SchemeArrow>(o_controlsrightarrowMU, SlidingControl::Targets{{}, 750, -300}, 1, 'D')
      .sprite(s_skinrightarrowMU);
  kinds.add<SchemePicture>(o_controlsconfigMU);
}

}  // namespace zephlin
