#pragma once

#include "core/game.h"
#include "core/ui/colorcycle.h"
#include "player/skins.h"
#include "player/wearer.h"

namespace zephlin {

/// The frames of a body, in the sprite's order.
struct Pose {
  enum Frame { idle, right, left, falling, fallingRight, fallingLeft, rising, risingRight, risingLeft };
};

/// Gives the body the sprite of its skin and colour, and in flight has it turn about its middle. Its mask stays.
void scr_changecolorplayervx(Game& game, const Wearer& wearer);

/// The bubbles over a body that is running out of air; nothing at full breath.
void drawBreath(Game& game, Vec2 corner, double breath);

/// Chooses the body's frame from how it moves.
void choosePose(const Wearer& wearer);

/// Everything about a worn skin that changes over time: its tint, eyes, squash and spin.
class Look {
 public:
  void begin(Game& game, const Wearer& wearer);
  /// Once in each step, after the wearer has moved.
  void animate(Game& game, const Wearer& wearer);
  /// Any key makes googly eyes wobble.
  void jiggle(Game& game);
  void draw(Game& game, const Wearer& wearer);

 private:
  void scr_playerrbg(ColorCode color, double frames);
  void scr_playerrbgnormal(ColorCode color);
  void scr_animatedeyes(const Wearer& wearer, Vec2 reach, double frames);
  void rollEyes(const Wearer& wearer, double frames);
  void squash(const Wearer& wearer, double frames);
  void blink(Game& game);
  void beatHeart(Game& game, const Body& body);

  void drawDressed(Game& game, const Wearer& wearer) const;
  void drawAnimated(Canvas& canvas, const Wearer& wearer) const;
  void drawBomber(Game& game, const Wearer& wearer);
  void drawEyed(Canvas& canvas, const Wearer& wearer, Sprite eye, SpriteStyle style, Vec2 angles) const;
  void drawVisor(Canvas& canvas, const Wearer& wearer) const;

  ColorCycle tint_;
  double eyesX = 0;
  double eyesY = 0;
  double basesize = 1;
  bool changesizeanimated = false;  ///< Stretching back up.
  int randomblinking = 300;
  double blinkinganimatioon = 0;
  double googlyeyesrot = 0;
  double googlyeyesrotreal = 0;
  double randomeeyerotationR = 0;
  double randomeeyerotationL = 0;
  double spiraleyerot = 0;
  double heartbump = 0;
  double hearteyeincrease = 1;
  double lightbomberframe = 0;
  double rotation = 0;
};

}  // namespace zephlin
