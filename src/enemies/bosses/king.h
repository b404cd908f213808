#pragma once

#include "core/game.h"

namespace zephlin {

/// The last boss, and the only one who can be shot. His position is between his feet.
class King final : public Instance {
 public:
  enum class State { waiting, entering, patrolling, away };

  static constexpr double kStoryHealth = 150;
  static constexpr double kHardHealth = 250;
  static constexpr double kLeftTurn = 1144;
  static constexpr double kRightTurn = 1929;
  static constexpr double kJumpSpeed = 15;

  void create(Game& game) override;
  void step(Game& game) override;
  void draw(Game& game) override;
  void drawOverlay(Game& game) override;

  /// A shot hurts twice as much while he is in the air.
  void takeHit(Game&) { hp -= vsp == 0 ? 1 : 2; }
  /// Puts him in the wings, ready to leap back in.
  void recall(Game& game);

  State state = State::waiting;
  double hp = 0;
  double hsp = 0;
  double vsp = 0;
  double timerjump = 0;

 private:
  void die(Game& game);
  void act(Game& game, const Instance& player);
  void beginFight(Game& game);
  void enter(Game& game);
  void turnAtWalls();
  void countDownToJump(Game& game);
  void travel(Game& game);
  void become(State next);

  double maxhp = 0;
  int timercannon = 0;  ///< Jumps left before he calls the cannon.
  double squash_ = 1;
};

}  // namespace zephlin
