#pragma once

#include "core/game.h"

namespace zephlin {

/// One `o_itemstar`.
void sparkle(Game& game, Vec2 position, Color tint);
/// The burst of 3 to 7 that pickups and portals give off.
void sparkles(Game& game, Vec2 position, Color tint);

/// Plays a sound at the sound volume and a pitch between 0.9 and 1.1, so that it does not tire the ear.
void playVaried(Game& game, Sound sound);

/// A grain at the feet of a body standing at `position`, from walking or from a jump.
void raiseDust(Game& game, Vec2 position, bool jumped);

/// The arc of something tossed away: it rises, slows, falls and fades.
struct Tumble {
  /// One that drifts by up to `mostDrift` to either side.
  static Tumble tossed(Random& random, double mostDrift, double frames = 1);

  /// Advances it by `frames`, rising at first by `lift`; false once it has faded out.
  bool advance(Instance& instance, double frames, double lift, double pull, double fade);

  double gotheredead = 0;  ///< Sideways drift in a frame.
  double fall = 0;
};

void addEffects(Kinds& kinds);

}  // namespace zephlin
