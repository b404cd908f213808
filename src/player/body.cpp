/*
 * Moves a body up against what blocks it, and starts its jumps. The two collision functions test
 * where `hsp` or `vsp` would take it; on a hit they step it up to the obstacle and set that speed
 * to 0. They must therefore run before the caller applies the move, which they leave untouched
 * when the way is free.
 */
#include "player/body.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "player/effects.h"

namespace zephlin {
namespace {

/// Tuned by hand for each rate, so that a jump is about equally high at all of them.
struct Impulse {
  int rate;
  double dry;
  double heavy;  ///< Dry, under high gravity.
  double wet;
};

// Found by an exact `maxfps`; a rate without a row leaves `vsp` as it was.
constexpr Impulse kImpulses[] = {
    {60, -10, -10, -8},         {75, -10.01, -10.01, -8.02}, {100, -10.01, -10.01, -8.015},
    {120, -10.1, -10.1, -8.05}, {144, -10.12, -10.5, -8.04}, {150, -10.135, -10.53, -8.04},
};

void raiseJumpDust(Game& game, const Body& body) {
  // A block within one cell overhead leaves less room, so fewer grains rise.
  const bool cramped = game.meets(body, o_anyblock, 0, -Body::kSize);
  for (int grains = cramped ? game.looks.whole(1, 3) : game.looks.whole(4, 7); grains > 0; --grains)
    raiseDust(game, body.position(), true);
}

void stopAt(Game& game, Body& body, Kind solid, Vec2 axis, double& move) {
  // Tests the end of the move, not the way there, so a move longer than an obstacle is thick could
  // pass it.
  if (move == 0 || !game.meets(body, solid, axis.x * move, axis.y * move)) return;
  stepUpTo(game, body, solid, axis, move);
  move = 0;
}

// `move` is shared by reference: once one obstacle has set it to 0, the remaining tests return at
// once.
void resolve(Game& game, Body& body, Vec2 axis, double& move, Kind oneWay) {
  for (Kind solid : kSolids) stopAt(game, body, solid, axis, move);
  stopAt(game, body, oneWay, axis, move);
  stopAt(game, body, o_playerMU, axis, move);
}

}  // namespace

bool jump(Game& game, Body& body) {
  if (game.cheat.noclip) return false;
  if (game.settings.playerpar == 2) raiseJumpDust(game, body);
  if (game.editor.writingmode) return false;
  const auto* impulse = std::ranges::find(kImpulses, game.settings.maxfps, &Impulse::rate);
  if (impulse != std::end(kImpulses))
    body.vsp = body.inwater == 2 ? impulse->wet : body.grv == gravity::high ? impulse->heavy : impulse->dry;
  return true;
}

void stepUpTo(Game& game, Instance& mover, Kind solid, Vec2 axis, double move) {
  if (game.meets(mover, solid)) return;
  const Vec2 pixel = axis * sign(move);
  // A move of 2.5 allows at most three steps, and fewer if the next pixel would already overlap.
  for (double left = std::abs(move); left > 0 && !game.meets(mover, solid, pixel.x, pixel.y); --left)
    mover.moveTo(mover.position() + pixel);
}

void horizontalcollision(Game& game, Body& body) {
  // A one-way block counts only against its own direction: moving left is stopped by
  // `o_onewayrightblock`, moving right by `o_onewayleftblock`.
  resolve(game, body, {1, 0}, body.hsp, body.hsp < 0 ? o_onewayrightblock : o_onewayleftblock);
}

void verticalcollision(Game& game, Body& body) {
  // Down is positive, so a fall is stopped by `o_onewayupblock` and a rise by `o_onewaydownblock`.
  resolve(game, body, {0, 1}, body.vsp, body.vsp > 0 ? o_onewayupblock : o_onewaydownblock);
}

bool onSolidGround(Game& game, const Body& body) {
  return std::ranges::any_of(kSolids, [&](Kind solid) { return game.meets(body, solid, 0, 1); });
}

}  // namespace zephlin
