// What falls on a survival round: the spawner, its drops, and the rockets that hunt the nearest player.

#include "multiplayer/drops.h"

#include <cmath>

#include "editor/names.h"
#include "enemies/artillery.h"
#include "multiplayer/rounds.h"
#include "player/effects.h"

namespace zephlin {

ZEPHLIN_NAME(Sprite, s_rocket);

namespace {

constexpr double kDropLeft = 130;
constexpr double kDropRight = 830;
/// The interval shrinks only while the countdown is above this, so drops never come closer than it.
constexpr double kShortestInterval = 45;
constexpr double kShrink = 0.2;
constexpr double kDropY = -32;
constexpr double kRocketRiseY = 780;
/// Its drops come with rockets rising from below.
constexpr std::string_view kRisingRocketsRoom = "r_MUSurvival10";

double dropX(Game& game) { return game.random.real(kDropLeft, kDropRight); }

/// Each as likely; the empty entry drops nothing.
constexpr Kind kDropTable[] = {o_gunMU,       o_spikesMU,    o_movingspikesMU, o_mayoneseMU, Kind{},
                               o_gravity15MU, o_gravity25MU, o_gravity05MU,    o_rocketMU};

struct Fall {
  double speed[2];
  double step[2];  ///< Of the sway's phase, in radians a frame; none for a drop that only falls.
  double start[2];
  double limit[2];
  double below;  ///< How far below the room it goes before it is removed.
};

constexpr Fall kGunFall{{1, 3}, {0, 0.25}, {0, 20}, {30, 45}, 0};
constexpr Fall kStraightFall{{1, 3}, {0, 0}, {0, 0}, {0, 0}, 32};
constexpr Fall kSwayingFall{{0.5, 2.5}, {0, 0.1}, {0, 100}, {100, 150}, 32};

/// Falls at its own speed, swaying from side to side as its phase runs to and fro between its bounds.
class FallingDrop : public Instance {
 public:
  explicit FallingDrop(const Fall& fall) : fall_(fall) {}

  void create(Game& game) override {
    Random& random = game.random;
    randomfallspeed = random.real(fall_.speed[0], fall_.speed[1]);
    if (fall_.step[1] == 0) return;
    change = random.oneIn(2);
    sinchange = random.real(fall_.step[0], fall_.step[1]);
    singo = random.real(fall_.start[0], fall_.start[1]);
    singolimit = random.real(fall_.limit[0], fall_.limit[1]);
  }

  void step(Game& game) override {
    if (game.paused()) return;
    y += randomfallspeed * game.fpsfactor();
    if (fall_.step[1] != 0) sway(game.fpsfactor());
    if (y > game.roomSize().y + fall_.below) game.destroy(*this);
  }

  void taken(Game& game) { game.destroy(*this); }

  double randomfallspeed = 0;
  bool change = false;  ///< The phase is falling.
  double sinchange = 0;
  double singo = 0;
  double singolimit = 0;

 private:
  /// The sideways step is a pixel at most a frame at any rate; the phase runs at the game's pace.
  void sway(double tick) {
    singo += (change ? -sinchange : sinchange) * tick;
    if (singo > singolimit) change = true;
    if (singo < -singolimit) change = false;
    x += std::sin(singo);
  }

  Fall fall_;
};

class GunDrop : public FallingDrop {
 public:
  GunDrop() : FallingDrop(kGunFall) {}

  void draw(Game& game) override {
    if (game.settings.gunvisibilitysettings) game.draw.sprite(s_gunlight, 0, x, y);
    drawSelf(game.draw);
  }
};

/// Sets the gravity of whoever takes it, as the placed pickup of its value does.
class GravityDrop : public FallingDrop {
 public:
  explicit GravityDrop(Sprite oldLook) : FallingDrop(kSwayingFall), oldLook_(oldLook) {}

  void step(Game& game) override {
    image_speed = game.paused() ? 0 : game.fpsfactor();
    FallingDrop::step(game);
  }
  void draw(Game& game) override {
    const Sprite look = game.settings.oldGSsettings ? oldLook_ : sprite_index;
    game.draw.sprite(look, image_index, x, y, style());
  }
  void animationEnd(Game& game) override {
    if (game.settings.itempar) sparkle(game, position() + kMiddle, c_fuchsia);
  }

  void takenByPlayer(Game& game) {
    playVaried(game, snd_gravity);
    game.destroy(*this);
    if (game.settings.itempar) sparkles(game, position() + kMiddle, c_fuchsia);
  }

 private:
  static constexpr Vec2 kMiddle{16, 16};
  Sprite oldLook_;
};

/// Flies off towards a random point and on past it, spinning.
class Mayonnaise : public Instance {
 public:
  void create(Game& game) override {
    image_angle = game.random.real(0, 360);
    direction = directionBetween(position(), {game.random.real(0, kScreenWidth), game.random.real(150, 600)});
  }

  void step(Game& game) override {
    if (game.paused()) {
      speed = 0;
      return;
    }
    speed = kSpeed * game.fpsfactor();
    image_angle += kSpin * game.fpsfactor();
    const Vec2 room = game.roomSize();
    if (y > room.y + kBeyond || x > room.x + kBeyond || x < 0) game.destroy(*this);
  }

 private:
  static constexpr double kSpeed = 5;
  static constexpr double kSpin = 4;
  static constexpr double kBeyond = 32;
};

}  // namespace

void Spawner::create(Game& game) { game.create(o_gunMU, dropX(game), game.random.real(-300, -200)); }

void Spawner::step(Game& game) {
  if (game.paused()) return;
  const double tick = game.fpsfactor();
  timer -= tick;
  if (timer > kShortestInterval) maxtimer -= kShrink * tick;
  if (timer >= 0) return;
  if (const Kind drop = game.random.pick(kDropTable)) game.create(drop, dropX(game), kDropY);
  if (game.room().text() == kRisingRocketsRoom)
    for (int rockets = game.random.whole(2, 7); rockets > 0; --rockets)
      game.create(o_rocketMU, dropX(game), kRocketRiseY);
  timer = maxtimer;
}

void RocketMU::step(Game& game) {
  const Instance* target = game.nearest(o_playerMU, position());
  if (game.paused()) {
    speed = 0;
    return;
  }
  speed = speedold;
  if (!target) return;
  inwater = game.meets(*this, o_water) ? 2 : 1;
  if (ageRocket(game, *this, randomness, inwater == 2)) return game.destroy(*this);
  steerRocket(game, *this, realpointdir, randomness, target->position() + Vec2{16, 16});
  const double tick = game.fpsfactor();
  speed = speedold = std::min(speed + kThrust * tick, kTopSpeed / inwater * tick);
}

void addDrops(Kinds& kinds) {
  kinds.add<Spawner>(o_itemspawnerMU);
  kinds.add<GunDrop>(o_gunMU).sprite(s_gun).collides(o_playerMU, &GunDrop::taken);
  kinds.add<FallingDrop>(o_spikesMU, kStraightFall).sprite(s_spiketop).in(o_hazard);
  kinds.add<FallingDrop>(o_movingspikesMU, kSwayingFall).sprite(s_spiketop).in(o_hazard);
  for (auto [kind, look, oldLook] : {std::tuple{o_gravity05MU, s_gravity05, s_gravity05_o},
                                     {o_gravity15MU, s_gravity15, s_gravity15_o},
                                     {o_gravity25MU, s_gravity25, s_gravity25_o}})
    kinds.add<GravityDrop>(kind, oldLook).sprite(look).depth(-100).collides(o_playerMU, &GravityDrop::takenByPlayer);
  kinds.add<Mayonnaise>(o_mayoneseMU).in(o_hazard);
  auto rocket = kinds.add<RocketMU>(o_rocketMU).sprite(s_rocket).depth(1).in(o_hazard);
  for (Kind shot : {o_playerbullet, o_box, o_playerbulletMU}) rocket.collides(shot, &RocketMU::burst);
}

}  // namespace zephlin
