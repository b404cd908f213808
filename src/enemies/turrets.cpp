/*
 * Drives turrets that shoot left or right on a timer, and the bullets they shoot. A turret creates
 * its bullet at its cell's centre; the bullet moves itself, then tests its new place for obstacles
 * and room edges. Hitting something, building, or a registered collision all end in `burst`, whose
 * destruction sets off the sparkle.
 */
#include "core/camera.h"
#include "enemies/artillery.h"
#include "player/effects.h"

namespace zephlin {
namespace {

constexpr double kAudibleRange = 1024;

/// Fires along its row, whether or not anybody is there.
class Turret : public Emplacement {
 public:
  explicit Turret(Kind bullet) : bullet_(bullet) { image_speed = 0; }

  void step(Game& game) override {
    // Reloading before the timer test holds fire while building.
    if (building(game)) reload();
    if (timer < 0) fire(game);
    if (!game.paused()) timer -= game.fpsfactor();
  }
  // `fire` starts the animation; this returns to the first frame, so it plays once a shot.
  void animationEnd(Game&) override { image_speed = image_index = 0; }

 private:
  void fire(Game& game) {
    game.create(bullet_, cellCentre(*this));
    if (game.distance(*this, o_player) < kAudibleRange) game.audio.play(snd_shooter);
    image_speed = 1;
    reload();
  }

  Kind bullet_;
};

class Bullet : public Instance {
 public:
  explicit Bullet(int side) : side_(side) {}

  void create(Game& game) override {
    image_speed = game.fpsfactor();
    if (side_ > 0 && game.room() == r_boss1) setScale(2);
  }
  void destroy(Game& game) override { sparkle(game, cellCentre(*this), c_yellow); }

  void step(Game& game) override {
    if (building(game)) return burst(game);
    if (game.paused()) return;
    fly(game);
    if (blocked(game) || leftTheRoom(game)) return burst(game);
    scr_activateobjects(game, *this);
  }

  void burst(Game& game) { game.destroy(*this); }

 private:
  static constexpr double kSpeed = 5;
  static constexpr double kSpin = 3;
  static constexpr double kCore = 4;  ///< Only this much of it meets a one-way block.

  void fly(Game& game) {
    const double inwater = game.meets(*this, o_allliquids) ? 2 : 1;
    // Liquid halves the pace: 5 becomes 2.5 for a frame factor of 1.
    x += side_ * kSpeed / inwater * game.fpsfactor();
    image_angle += kSpin * game.fpsfactor();
    timer -= game.fpsfactor();
  }
  // At a frame factor of 1 the timer goes 2, 1, 0, -1, so turrets begin to block on the fourth
  // step.
  bool armed() const { return timer < 0; }
  bool blocked(Game& game) const {
    const Kind oneWay = side_ > 0 ? o_onewayleftblock : o_onewayrightblock;
    return game.meets(*this, o_shotstopper) || game.inRect(oneWay, Rect::around(position(), kCore)) ||
           inClosedKeyBlock(game, *this) || (armed() && inAnotherTurret(game));
  }
  // The turret whose cell centre equals the bullet's starting point is the one that fired it, and
  // it does not stop its own shot.
  bool inAnotherTurret(Game& game) const {
    for (Kind kind : {o_shooter, o_shooterright})
      if (const Instance* turret = game.met(*this, kind); turret && cellCentre(*turret) != Vec2{xstart, ystart})
        return true;
    return false;
  }
  // A right-going bullet must also be armed before the right edge counts.
  bool leftTheRoom(const Game& game) const { return side_ > 0 ? armed() && x > game.roomSize().x : x < 0; }

  int side_;
  double timer = 3;  ///< Frames in which it still passes through turrets.
};

KindBuilder<Bullet> addBullet(Kinds& kinds, Kind kind, int side) {
  return kinds.add<Bullet>(kind, side).depth(-100).in(o_hazard).collides(o_playerbullet, &Bullet::burst);
}

}  // namespace

void addTurrets(Kinds& kinds) {
  emplacement(kinds.add<Turret>(o_shooter, o_bulletleft), {.pick = 19}).sprite(s_shootersleft);
  emplacement(kinds.add<Turret>(o_shooterright, o_bulletright), {.pick = 20}).sprite(s_shootersright);
  addBullet(kinds, o_bulletleft, -1);
  addBullet(kinds, o_bulletright, 1).collides(o_evilhotdog, &Bullet::burst);
}

}  // namespace zephlin
