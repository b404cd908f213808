#pragma once

#include "core/game.h"
#include "player/body.h"

namespace zephlin {

/// A soldier who waits until he notices the player, then gives chase until he loses him or his interest.
class Troop final : public Body {
 public:
  /// Rooms set these by number.
  enum class State { lost, chasing, idle };

  void create(Game& game) override;
  void destroy(Game& game) override;
  void alarm(Game& game, int number) override;
  void step(Game& game) override;
  void endStep(Game& game) override;
  void draw(Game& game) override;

  void takeHit(Game& game);
  void sinkInLava(Game& game) { game.destroy(*this); }
  void erase(Game& game);

  State state = State::idle;
  int move = 0;  ///< -1 left, 0 standing, 1 right.
  int hp = 1;
  bool deaf = false;
  bool noreaction = false;  ///< Jumps after a higher player without thinking first.
  bool hasammo = false;

 private:
  void stopAtWalls(Game& game);
  void fall(Game& game);
  void roam(Game& game);
  void watch(Game& game);
  void chase(Game& game, const Instance& player);
  void avoidObstacles(Game& game);
  void wander(Game& game);
  void tire(Game& game);
  bool perishes(Game& game);
  void wake(Game& game);
  void dodgeAndListen(Game& game);
  void wakeSurroundings(Game& game);
  void dress(Game& game);

  void leap(Game& game);
  void hopOnWhim(Game& game);
  void speak(Game& game);
  void scr_troopvoiceline(Game& game);

  bool blockAt(Game& game, double dx, double dy) const { return game.meets(*this, o_anyblock, dx, dy); }
  bool footingAt(Game& game, double dx, double dy) const;
  bool climbingHoldAt(Game& game, double dx, double dy) const;
  bool seesPlayer(Game& game) const;
  bool seesPlayerNearby(Game& game) const;

  bool dontxrayfix = true;  ///< He stands frozen for his first frames.
  bool onground = true;
  bool bored = false;
  double reactiontime = 25;
  double boredchasing = 0;
  double preparedforbullet = 0;
  double troopsound = 0;
  /// Where the player's centre was when the last frame ended. The line to it is traced only when it matters.
  std::optional<Vec2> lastSeen_;
  Vec2 lookout_;
};

/// The helmet of an armoured troop whose cell has its corner at `position`. It grows with his hit points.
void drawHelmet(Canvas& canvas, Vec2 position, int hp);

/// The rounds that one of the king's soldiers leaves behind.
void dropAmmunition(Game& game, Vec2 position);

/// Whether `troop` stands on a wander marker near which troops have long been stuck.
bool onRipeMarker(Game& game, const Troop& troop);

void addTroops(Kinds& kinds);
void addTroopTraces(Kinds& kinds);

}  // namespace zephlin
