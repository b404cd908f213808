#include "player/gun.h"

#include <algorithm>

#include "core/hud/counter.h"
#include "core/music.h"
#include "player/colors.h"
#include "player/effects.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr int kShotsInGun = 16;
constexpr int kShotsWithInfinite = 24;
constexpr double kBulletSpeed = 7;
constexpr double kMarkerFrames = 5;

class GunPickup : public Placeable {
 public:
  void take(Game& game) {
    game.destroy(*this);
    game.run.gunammo += kShotsInGun;
    game.tally(&Statistics::totalgunpickups);
    game.audio.play(snd_reload);
    if (game.exists(o_gunequipped)) return;
    game.create(o_gunlogo, position());
    game.create(o_gunequipped, position());
  }

  void draw(Game& game) override {
    if (game.settings.gunvisibilitysettings) game.draw.sprite(s_gunlight, 0, x, y);
    drawSelf(game.draw);
  }
};

class InfiniteAmmo : public Placeable {
 public:
  void take(Game& game) {
    game.destroy(*this);
    game.run.gunammo += kShotsWithInfinite;
    game.run.gunammoinfinite = true;
    game.audio.play(snd_reload);
  }

 private:
  void placed(Game& game) override { image_speed = game.fpsfactor(); }
};

/// Hangs at the player's hand, turns the way he faces and sinks back to rest when he stands still.
class HeldGun : public Instance {
 public:
  HeldGun() {
    image_index = kResting;
    image_speed = 0;
  }

  void step(Game& game) override {
    const Player* player = thePlayer(game);
    if (player) follow(game, *player);
    if (game.exists(o_playerdead)) image_speed = 2;
    if (!player && game.inEditor()) return game.destroy(*this);
    if (timer > kFramesUntilRest) aim(kResting, {9, 5}, 0.2 * game.fpsfactor());
    if (player && player->key_interact && player->inwater == 1 && game.run.gunammo > 0) recoil(game);
  }

  double timer = 0;  ///< Frames since the last move or shot.

 private:
  // Frames of the sprite.
  static constexpr double kAimingRight = 0;
  static constexpr double kResting = 30;
  static constexpr double kAimingLeft = 60;
  static constexpr double kFramesUntilRest = 30;

  void follow(Game& game, const Player& player) {
    moveTo(player.centre() + Vec2{xcord - 7, ycord + 7});
    if (timer < kFramesUntilRest && game.run.playermove > 0) aim(kAimingRight, {-2, 10}, 0.2);
    if (timer < kFramesUntilRest && game.run.playermove < 0) aim(kAimingLeft, {-5, 10}, 0.2);
    timer += game.fpsfactor();
    ease(image_index, gunrotation, 0.1 * game.fpsfactor());
    ease(image_angle, 0, 0.3 * game.fpsfactor());
  }

  void aim(double frame, Vec2 offset, double weight) {
    gunrotation = frame;
    ease(xcord, offset.x, weight);
    ease(ycord, offset.y, weight);
  }

  void recoil(Game& game) {
    timer = 0;
    const int facing = game.run.playermove;
    if (facing == 0) return;
    image_angle = 40 * facing;
    if (game.settings.playerpar == 1) game.create(o_ammoparticle, facing < 0 ? x + 20 : x, y - 10);
  }

  double gunrotation = kResting;
  double xcord = 7;
  double ycord = 5;
};

/// What a hit does to its target is the target's own business.
class Bullet : public Instance {
 public:
  void create(Game& game) override {
    game.audio.play(snd_smallexplosion);
    leftward_ = game.run.playermove < 0;
    const Player* player = thePlayer(game);
    direction = player && player->zerogrv ? player->direction : Heading(leftward_ ? 180 : 0);
  }

  void step(Game& game) override {
    speed = game.paused() ? 0 : kBulletSpeed * game.fpsfactor() / inwater;
    if (game.paused()) return;
    inwater = game.meets(*this, o_allliquids) ? 2 : 1;
    if (blocked(game) || (game.inEditor() && !game.exists(o_player))) vanish(game);
  }

  void outsideRoom(Game& game) override { vanish(game); }
  void vanish(Game& game) { game.destroy(*this); }

 private:
  bool blocked(Game& game) const {
    const Kind obstacles[] = {
        o_iceblock,     o_movingplatforms, o_deathblock,          o_shooter,
        o_shooterright, o_rocketlauncher,  o_rocketlauncherright, leftward_ ? o_onewayrightblock : o_onewayleftblock};
    return std::ranges::any_of(obstacles, [&](Kind obstacle) { return game.meets(*this, obstacle); });
  }

  bool leftward_ = false;
  int inwater = 1;
};

/// Where the last shot was fired, for troops to hear.
class ShotMarker : public Instance {
 public:
  void create(Game&) override { setAlarm(0, kMarkerFrames); }
  void alarm(Game& game, int) override { game.destroy(*this); }
};

class SpentShell : public Instance {
 public:
  void create(Game& game) override {
    image_alpha = 0.5;
    setScale(0.4);
    bulletmovement = game.looks.real(-2.5, 2.5) * game.fpsfactor();
    fall = game.looks.real(-1, 1) * game.fpsfactor();
    rotationspeed = game.looks.real(-10, 10) * game.fpsfactor();
  }

  void step(Game& game) override {
    const double frames = game.run.delta * game.fpsfactor();
    x += bulletmovement * frames;
    y -= (5 - fall) * frames;
    image_angle += rotationspeed * frames;
    fall += 0.25 * frames;
    if ((image_alpha -= 0.0125 * game.fpsfactor()) < 0) game.destroy(*this);
  }

 private:
  double bulletmovement = 0;
  double fall = 0;
  double rotationspeed = 0;
};

/// Slides in from the right to announce the gun, and leaves sooner when it hides the player.
class Banner : public Instance {
 public:
  void create(Game& game) override {
    const Instance* camera = game.first(o_smoothcamera);
    moveTo((camera ? camera->position() : Vec2{game.roomSize().x, game.roomSize().y / 2}) + Vec2{200, 0});
    playSound(game, snd_gunvoice);
  }

  void step(Game& game) override {
    const Instance* camera = game.first(o_smoothcamera);
    ease(x, camera ? camera->x : game.roomSize().x / 2, 0.1 * game.fpsfactor());
    timergunlogo += game.fpsfactor() * (game.meets(*this, o_player) ? 2 : 1);
    if (timergunlogo > 70 && (image_alpha -= 0.02 * game.fpsfactor()) < 0) game.destroy(*this);
  }

  void draw(Game&) override {}
  void drawEnd(Game& game) override { drawSelf(game.draw); }

 private:
  double timergunlogo = 0;
};

class AmmoCounter : public HudCounter {
 public:
  void step(Game& game) override {
    if (!game.paused()) frame_ += 0.2 * game.fpsfactor();
  }

 private:
  void drawCounter(Game& game) const override {
    if (!game.exists(o_gunequipped) || game.room() == r_tale) return;
    const bool infinite = game.run.gunammoinfinite;
    const std::string text = infinite ? "Infinite" : std::to_string(game.run.gunammo);
    const bool stacked = !game.inEditor() && (game.exists(o_coincounter) || game.exists(o_levelcounter));
    const double top = stacked ? 618 : 653;
    game.draw.color = game.run.gunammo < 1 ? c_red : c_white;
    game.draw.alpha = cornerAlpha(game, text, 600);
    game.draw.sprite(infinite ? s_ammoinfinite : s_ammo, frame_, 20, top, {.alpha = game.draw.alpha});
    game.draw.text(kNumberX, top + 7, text);
  }

  double frame_ = 0;
};

void fire(Game& game, Player& player) {
  game.destroy(o_lastshotplayer);
  game.create(o_lastshotplayer, player.cellCentre());
  game.tally(&Statistics::totalgunshots);
  const int facing = game.run.playermove;
  if (facing == 0) player.image_index = 1;
  const Vec2 muzzle{facing < 0 ? 0.0 : facing > 0 ? 30.0 : 25.0, 12};
  game.create(o_playerbullet, player.zerogrv ? player.position() : player.position() + muzzle);
  if (!game.run.gunammoinfinite) --game.run.gunammo;
}

}  // namespace

void Ammo::take(Game& game) {
  game.destroy(*this);
  game.run.gunammo += containsammo;
  game.tally(&Statistics::totalammopickups);
  game.audio.play(snd_reload);
}

void Ammo::destroy(Game& game) {
  if (!game.settings.itempar) return;
  for (int shells = game.looks.whole(3, 7); shells > 0; --shells) game.create(o_ammoparticle, x + 16, y + 16);
}

void Player::shoot(Game& game) {
  HeldGun* gun = game.first<HeldGun>(o_gunequipped);
  if (!gun) return;
  if (key_interact && game.overlap(*this, *gun)) {
    if (inwater == 1 && game.run.gunammo > 0) fire(game, *this);
    if (inwater == 2 || game.run.gunammo < 1) game.audio.play(snd_noammo);
  }
  if (key_left || key_right) gun->timer = 0;
}

void addGun(Kinds& kinds) {
  placeable(kinds.add<GunPickup>(o_gun), {.pick = 56, .liveCopy = true})
      .in(o_anyitem)
      .pureDraw()
      .collides(o_player, &GunPickup::take);
  placeable(kinds.add<Ammo>(o_ammo), {.liveCopy = true})
      .in(o_anyitem)
      .field("containsammo", &Ammo::containsammo)
      .collides(o_player, &Ammo::take);
  placeable(kinds.add<InfiniteAmmo>(o_ammoinfinite), {.liveCopy = true})
      .in(o_anyitem)
      .collides(o_player, &InfiniteAmmo::take);

  auto bullet = kinds.add<Bullet>(o_playerbullet).depth(-1);
  for (const ColorFamily& color : kColors) bullet.collides(color.block, &Bullet::vanish);
  for (Kind target : {o_rocket2, o_bulletleft, o_bulletright, o_box, o_boxwithammo, o_boxwithinfiniteammo,
                      o_enemyplayer, o_kingboss, o_enemytroopprojectileboss5})
    bullet.collides(target, &Bullet::vanish);

  kinds.add<HeldGun>(o_gunequipped);
  kinds.add<ShotMarker>(o_lastshotplayer);
  kinds.add<SpentShell>(o_ammoparticle);
  kinds.add<Banner>(o_gunlogo).depth(-10000).pureDraw();
  kinds.add<AmmoCounter>(o_ammocounter).depth(kHudDepth).persistent().pureDraw();
}

}  // namespace zephlin
