#pragma once

#include "core/game.h"
#include "core/keybindings.h"
#include "player/body.h"
#include "player/look.h"
#include "player/outfit.h"

namespace zephlin {

/// The character the user steers. Elements are passive: every rule about what they do to him is here.
class Player final : public Body {
 public:
  void create(Game& game) override;
  void roomStart(Game& game) override;
  void alarm(Game& game, int number) override;
  void keyPressed(Game& game, int key) override;
  void step(Game& game) override;
  void draw(Game& game) override;
  void drawOverlay(Game& game) override;

  /// Ends his life, whatever the cause; nothing of his frame runs after it.
  void death(Game& game);
  void changeColor(Game& game, ColorCode color);
  /// In flight his position is his centre.
  Vec2 centre() const { return zerogrv ? position() : cellCentre(); }

  // Touches.
  void takeGravity(Game& game, double value);
  void enterFlight(Game& game);
  void useSpiral(Game& game, ColorCode color);
  void burn(Game& game);
  void sinkInLava(Game& game);
  void erase(Game& game);

  double walksp = pace::normal;
  double realwalk = 0;  ///< The walking speed in use, which ramps on ice.
  bool onice = false;
  bool zerogrv = false;   ///< In flight.
  double hspzerogrv = 0;  ///< Carried out of a flight until he stands on ground that is not ice.
  double breath = kFullBreath;
  bool doublejump = false;
  int firedeath = 10;  ///< Frames of fire he can still bear.
  int passblockcooldown = 0;
  double teleportcooldown = 0;
  bool portallast = false;  ///< The portal he touched last was the exit.
  int torchcount = 0;

  // This frame's actions.
  bool key_left = false;
  bool key_right = false;
  bool key_jump = false;
  bool key_interact = false;
  bool key_interact_h = false;
  bool key_restart = false;

  bool jumptestdebug = false;  ///< Shows how many frames he stays in the air, for tuning the jump.

  Look look;
  HeldItem item;

 private:
  void restoreCheckpoint(Game& game);
  void readInput(Game& game);
  void ghostWalk(Game& game);
  void obeyRestartKey(Game& game);
  void breathe(Game& game);
  void travel(Game& game);
  void fallIntoVoid(Game& game);
  void showOff(Game& game);
  void wrapAround(Game& game);
  void usePortals(Game& game);
  void shoot(Game& game);
  void obeyContactRules(Game& game);
  void leaveByDoor(Game& game);
  void obeyDebugKeys(Game& game);
  void wakeSurroundings(Game& game);

  void walk(Game& game);
  void steer(Game& game);
  void feelGround(Game& game);
  void raiseWalkingDust(Game& game);
  void tryJumps(Game& game);
  void climb(Game& game);
  void measureAirTime(Game& game);
  void soundJump(Game& game);
  void advance(Game& game);
  void fly(Game& game);
  void bounceOffBlocks(Game& game);

  void blockdeath(Game& game);
  void shedTears(Game& game);
  Wearer asWearer(const Game& game);

  ActionKeys keys_;
  ColorCode usedSpiral_ = ColorCode::none;  ///< In this frame.
  double par_walktimer = 0;
  double jumptest = 0;
  double jumptest2 = 0;  ///< The longest so far.
  double tearcooldown = 5;
  int whiteplayer = 0;  ///< 0 when a white bubble is due.
};

/// The player, or null while he is dead.
inline Player* thePlayer(Game& game) { return game.first<Player>(o_player); }

/// Whether `o_lockedblock` or `o_unlockedblock` is shut, and so deadly, with the keys that are left.
bool keyBlockClosed(const Game& game, Kind keyBlock);

/// Adds the player, his gun, his effects and his touch buttons.
void addPlayer(GameContent& content);

}  // namespace zephlin
