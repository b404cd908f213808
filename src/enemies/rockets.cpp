/*
 * Launchers fire rockets on a timer, and the rockets chase the player until something stops them
 * or they grow too old. A rocket's step first ages it, then steers it by that age, and then looks
 * for a reason to burst. Age and wobble are one number, so old rockets fly more wildly. Ageing and
 * steering are free functions that take the state by reference, so they work on any instance.
 * However a rocket ends, its destruction leaves an explosion.
 */
#include <algorithm>
#include <array>

#include "core/camera.h"
#include "enemies/artillery.h"
#include "player/player.h"

namespace zephlin {
namespace {

struct LauncherModel {
  Kind rocket;
  double audibleRange;
  bool holdsFire;  ///< Keeps a due shot until there is a player, where the other model lets it lapse.
};

class Launcher : public Emplacement {
 public:
  explicit Launcher(LauncherModel model) : model_(model) {}

  void step(Game& game) override {
    // Reloading throughout building keeps a shot from falling due there, so the count starts fresh
    // when play begins.
    if (building(game)) reload();
    if (game.paused()) return;
    timer -= game.fpsfactor();
    // A launcher that holds its fire leaves the timer below zero and so shoots in the first step
    // that has a player; the other waits a whole interval again.
    if (timer >= 0) return;
    if (game.exists(o_player))
      fire(game);
    else if (!model_.holdsFire)
      reload();
  }

 private:
  static constexpr Vec2 kMuzzle{16, 20};

  void placed(Game& game) override {
    Emplacement::placed(game);
    image_index = game.looks.whole(0, 5);
  }
  void fire(Game& game) {
    game.create(model_.rocket, position() + kMuzzle);
    // A rocket sound still playing is not started over, so several launchers do not pile up.
    if (game.distance(*this, o_player) < model_.audibleRange && !game.audio.playing(snd_rocket))
      game.audio.play(snd_rocket);
    reload();
  }

  LauncherModel model_;
};

/// Homes in on the player, and wobbles more and more until it bursts of old age.
class Rocket : public Instance {
 public:
  // The angle it is given is just where the nose starts; steering turns it from there.
  explicit Rocket(double nose) { image_angle = nose; }

  void destroy(Game& game) override { game.create(o_smallexplosion, position()); }
  void outsideRoom(Game& game) override { burst(game); }

  void step(Game& game) override {
    if (building(game)) return burst(game);
    // Pausing zeroes the speed, and `speedold` brings it back in the first step after.
    speed = game.paused() ? 0 : speedold;
    if (game.paused()) return;
    const Player* player = thePlayer(game);
    // Without a player it is neither steered nor aged: it flies straight on, except in the editor,
    // where it bursts.
    if (player) pursue(game, *player);
    if (randomness > kLifeSpan || blocked(game) || (game.inEditor() && !player)) return burst(game);
    scr_activateobjects(game, *this);
  }

  void burst(Game& game) { game.destroy(*this); }
  // Counts for the statistics, unlike a burst against a wall or from age.
  void shotDown(Game& game) {
    burst(game);
    game.tally(&Statistics::totalrocketkills);
  }

 private:
  /// An age, on the scale of `randomness`.
  static constexpr double kArmed = 10;
  // At 0.25 a frame this is about 400 frames, or about 286 in water at 0.35.
  static constexpr double kLifeSpan = 100;

  static constexpr double kThrust = 0.1;
  static constexpr double kTopSpeed = 4;

  void pursue(Game& game, const Player& player) {
    const double tick = game.fpsfactor();
    const bool wet = game.meets(*this, o_water);
    ageRocket(game, *this, randomness, wet);
    steerRocket(game, *this, realpointdir, randomness, player.cellCentre());
    // From rest it takes 40 frames to gain the top speed of 4. In water the limit is 2, so a fast
    // rocket drops to it at once.
    speed = speedold = std::min(speed + kThrust * tick, kTopSpeed / (wet ? 2 : 1) * tick);
  }

  // Emplacements stop a rocket only once its age passes 10, after about 40 frames in the air;
  // sooner, it would burst in the launcher it starts from.
  bool blocked(Game& game) const {
    return game.meets(*this, o_shotstopper) || game.meets(*this, o_movingplatforms) ||
           (randomness > kArmed && inEmplacement(game)) || againstOneWay(game) || inClosedKeyBlock(game, *this);
  }
  bool inEmplacement(Game& game) const {
    return std::ranges::any_of(std::array{o_shooter, o_shooterright, o_rocketlauncher, o_rocketlauncherright},
                               [&](Kind kind) { return game.meets(*this, kind); });
  }
  bool againstOneWay(Game& game) const {
    // Only the sign matters: a rocket going left is stopped by blocks that let one pass to the
    // right, and the other way round. Straight up or down, neither stops it.
    const double sideways = stepToward(direction, 1).x;
    return sideways != 0 && game.meets(*this, sideways < 0 ? o_onewayrightblock : o_onewayleftblock);
  }

  double speedold = 0;      ///< The speed kept across a pause.
  double randomness = 0;    ///< Its age, which is also its wobble in degrees.
  double realpointdir = 0;  ///< The smoothed direction to the player.
};

class SmallExplosion : public Instance {
 public:
  void create(Game& game) override {
    image_speed = game.fpsfactor();
    if (game.distance(*this, o_player) < kAudibleRange) game.audio.play(snd_smallexplosion);
  }
  void animationEnd(Game& game) override { game.destroy(*this); }

 private:
  static constexpr double kAudibleRange = 300;
};

}  // namespace

// Tells whether the age is past its limit. Rocket does not use the answer, as its step compares
// the age itself. The red glow covers the last 5 units, some 20 frames out of water.
bool ageRocket(Game& game, Instance& rocket, double& randomness, bool wet) {
  constexpr double kAgeing = 0.25, kAgeingInWater = 0.35, kGlowing = 95, kLifeSpan = 100;
  randomness += (wet ? kAgeingInWater : kAgeing) * game.fpsfactor();
  if (randomness > kGlowing) rocket.image_blend = c_red;
  return randomness > kLifeSpan;
}

// The nose turns by the speed times the sine of the angle still missing, so never by more degrees
// than the speed. At speed 4, a target 30 degrees aside turns it 4 * 0.5 = 2 degrees, before
// wobble; a slow rocket turns slowly.
void steerRocket(Game& game, Instance& rocket, double& realpointdir, double randomness, Vec2 aim) {
  constexpr double kTracking = 0.15;
  ease(realpointdir, directionBetween(rocket.position(), aim), kTracking);
  const double wobble = game.random.real(-randomness, randomness);
  // The upward part of a step is the sine of its direction times its length.
  rocket.image_angle -= stepToward(realpointdir - rocket.image_angle + wobble, rocket.speed).y;
  // The rocket flies where its nose points, so the wobble bends its path and not just its picture.
  rocket.direction = rocket.image_angle;
}

void addRockets(Kinds& kinds) {
  emplacement(kinds.add<Launcher>(o_rocketlauncher, LauncherModel{o_rocket, 500, true}),
              {.pick = 54, .eraseSound = snd_rocket})
      .sprite(s_shooterrocket);
  emplacement(kinds.add<Launcher>(o_rocketlauncherright, LauncherModel{o_rocket2, 1000, false}),
              {.pick = 55, .eraseSound = snd_rocket})
      .sprite(s_shooterrocketright);

  // One class serves both kinds; they differ in the starting angle, 180 for left and 10 for nearly
  // right.
  for (auto [kind, nose] : {std::pair{o_rocket, 180.0}, {o_rocket2, 10.0}}) {
    auto rocket = kinds.add<Rocket>(kind, nose).depth(1).in(o_hazard, o_rocketgroup);
    rocket.collides(o_playerbullet, &Rocket::shotDown);
    for (Kind box : kBoxes) rocket.collides(box, &Rocket::burst);
  }
  kinds.add<SmallExplosion>(o_smallexplosion).depth(-100);
}

}  // namespace zephlin
