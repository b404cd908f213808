#pragma once

#include <utility>

#include "core/names/kinds.h"
#include "platform/engine/instance.h"

namespace zephlin {

/// The values that the gravity pickups give. Gates and sounds compare them exactly.
namespace gravity {
inline constexpr double ultraLow = 0.027;
inline constexpr double low = 0.172;
inline constexpr double normal = 0.5;
inline constexpr double high = 0.83;
}  // namespace gravity

/// The values that the speed pickups give.
namespace pace {
inline constexpr double slow = 2.8;
inline constexpr double normal = 4;
inline constexpr double fast = 5.5;
inline constexpr double lightning = 8.5;
}  // namespace pace

/// What each gravity and speed pickup gives whoever takes it.
inline constexpr std::pair<Kind, double> kGravityPickups[] = {{o_gravity01, gravity::ultraLow},
                                                              {o_gravity05, gravity::low},
                                                              {o_gravity15, gravity::normal},
                                                              {o_gravity25, gravity::high}};
inline constexpr std::pair<Kind, double> kSpeedPickups[] = {
    {o_speed5, pace::slow}, {o_speed7, pace::normal}, {o_speed10, pace::fast}, {o_speed15, pace::lightning}};

/// What the story's player and a round's players share. Amounts are for 60 frames a second.
inline constexpr double kFullBreath = 500;
inline constexpr double kBreathRegained = 3;
inline constexpr double kOxygenBreath = 350;  ///< What an oxygen bubble gives back.
inline constexpr double kIceGrip = 0.05;
inline constexpr double kClimbSpeed = 3;
/// Less than a block in a frame, so that he never falls through a floor.
inline constexpr double kFallLimit = 30;
inline constexpr double kVoidMargin = 30;
inline constexpr double kFramesToFirstDust = 12;
inline constexpr double kFramesBetweenDust = 3;
/// Frames after a change of colour in which a pass block of another colour does not hurt him.
inline constexpr int kPassBlockGrace = 10;
inline constexpr int kShotsInGun = 16;
inline constexpr double kBulletSpeed = 7;
inline constexpr double kTearCooldown = 5;

/// What stops a body from every side, in the order in which it is tested.
inline constexpr Kind kSolids[] = {o_anyblock,       o_redblockmove,       o_yellowblockmove, o_greenblockmove,
                                   o_blueblockmove,  o_whiteblockmove,     o_shooter,         o_shooterright,
                                   o_rocketlauncher, o_rocketlauncherright};

/// A creature one cell in size that walks, falls and jumps: a player or a troop.
class Body : public Instance {
 public:
  static constexpr double kSize = 32;
  static constexpr Vec2 kHalf{kSize / 2, kSize / 2};

  /// The middle of the cell whose corner is the position.
  Vec2 cellCentre() const { return position() + kHalf; }

  double hsp = 0;  ///< This frame's move in pixels, already scaled to the rate.
  double vsp = 0;  ///< Pixels in a frame at 60 per second, down positive.
  double grv = gravity::normal;
  int inwater = 1;  ///< 1 dry, 2 in water: it divides walking speed and gravity.
};

/// Gives `body` the jump impulse of the current rate and raises its dust. False when jumping is switched off (no-clip,
/// or the editor's text box has the keyboard). What else a jump means to a player or a troop is the caller's.
bool jump(Game& game, Body& body);

/// Brings `mover` up against the `solid` that it would run into by `move` along `axis`, a pixel at a time. One that is
/// inside it already stays where it is.
void stepUpTo(Game& game, Instance& mover, Kind solid, Vec2 axis, double move);

/// If the coming move would end in something solid, these step `body` up to it and cancel the move. The caller then
/// moves it by what is left.
void horizontalcollision(Game& game, Body& body);
void verticalcollision(Game& game, Body& body);

/// Whether a block, a platform, a turret or a launcher lies right under `body`.
bool onSolidGround(Game& game, const Body& body);

}  // namespace zephlin
