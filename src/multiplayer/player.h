#pragma once

#include "core/game.h"
#include "player/body.h"
#include "player/look.h"
#include "player/outfit.h"

namespace zephlin {

/// The five actions of one player in this frame.
struct MultiplayerKeys {
  bool key_left = false;
  bool key_right = false;
  bool key_jump = false;
  bool key_interact = false;  ///< Only in the frame its key goes down.
  bool key_restart = false;
};

/// The keys of scheme `controlschemeMU` (0 arrows, 1 W A S D, 2 I J K L, 3 keypad); any other code reads none.
MultiplayerKeys multiplayerKeys(const Input& input, int controlschemeMU);
/// The key codes of a scheme 0 to 3, in the order left, right, jump, interact, restart.
std::array<int, 5> schemeKeyCodes(int controlschemeMU);

/// One of up to four players sharing the keyboard in a round. Colour, gun and looks are its own; every rule about
/// what touches it is here, acting on this instance only.
class MultiplayerPlayer final : public Body {
 public:
  void create(Game& game) override;
  void roomStart(Game& game) override;
  void alarm(Game& game, int number) override;
  void beginStep(Game& game) override;
  void step(Game& game) override;
  void draw(Game& game) override;

  /// Leaves the round by dying, and gives the round's point to the last player left.
  void deathMU(Game& game);

  // Touches.
  void takeGravity(Game& game, Instance& pickup);
  void takeSpeed(Game& game, Instance& pickup);
  void takeColor(Game& game, Instance& item);
  void burn(Game& game);
  void breatheBubble(Game& game);
  void takeGun(Game& game);
  void takeInfiniteAmmo(Game&) { infammo = true; }
  void reachDoor(Game& game);

  int multiplayerplayer = 1;
  int multiplayerplayerskin = 0;
  int multiplayerplayerhat = 0;
  int multiplayerplayeritem = 0;
  MultiplayerKeys keys;

  double walksp = pace::normal;
  double realwalk = 0;
  bool onice = false;
  double breath = kFullBreath;
  int firedeath = 10;
  int passblockcooldown = 0;
  double teleportcooldown = 0;
  bool portallast = false;  ///< The exit was touched last.
  ColorCode color = ColorCode::red;
  int playermove = 0;  ///< 1 right, -1 left, 0 before the first turn.
  bool hasgun = false;
  int ammo = 0;
  bool infammo = false;

 private:
  void readInput(Game& game);
  void obeyRestartKey(Game& game);
  void breathe(Game& game);
  void coolPassBlocks(Game& game);
  void walk(Game& game);
  void fall(Game& game);
  void feelGround(Game& game);
  void fallIntoVoid(Game& game);
  void raiseWalkingDust(Game& game);
  void tryJumps(Game& game);
  void advance(Game& game);
  void pose(Game& game);
  void face(Game& game);
  void showOff(Game& game);
  void wrapAround(Game& game);
  void usePortals(Game& game);
  void shoot(Game& game);
  void obeyColorRules(Game& game);
  void obeyHazards(Game& game);

  void soundJump(Game& game);
  void teleport(Game& game, Kind from, Kind to, bool glitter);
  void shedTears(Game& game);
  void drawAmmo(Game& game) const;
  void drawGun(Game& game);
  Wearer asWearer();

  Look look_;
  HeldItem item_;
  double par_walktimer = 0;
  double tearcooldown = 5;
  int whiteplayer = 0;  ///< 0 when a white bubble is due.
  // The held gun's pose.
  double gunframe = 30;
  double gunangle = 0;
  double gunrotation = 30;
  double xcord = 7;
  double ycord = 5;
  double guntimer = 0;
};

/// The player of that number in the round, if it is still in it.
MultiplayerPlayer* findPlayerMU(Game& game, int multiplayerplayer);

}  // namespace zephlin
