/*
 * Turns pickups into rounds, and rounds into bullets. The rounds live in game.run, where the
 * pickups add to them, fire takes them away, and the held gun and the counter read them.
 * Player::shoot decides whether a shot goes off and fire creates the bullet, while HeldGun watches
 * the same key in its own step to show the recoil. Both take the facing from game.run.playermove:
 * below zero is left, above is right, and zero means not turned yet. Without an o_gunequipped
 * there is no shot and no counter.
 */
#include "player/gun.h"

#include <algorithm>

#include "core/hud/counter.h"
#include "core/music.h"
#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr int kShotsWithInfinite = 24;
constexpr double kMarkerFrames = 5;

// Where a bullet starts, from the player's corner.
constexpr Vec2 kMuzzleLeft{0, 12};
constexpr Vec2 kMuzzleRight{30, 12};
// For a playermove of 0. Such a bullet flies right, since Bullet::create treats only values below
// zero as left.
constexpr Vec2 kMuzzleUnturned{25, 12};

class GunPickup : public Placeable {
 public:
  void take(Game& game) {
    game.destroy(*this);
    game.run.gunammo += kShotsInGun;
    game.tally(&Statistics::totalgunpickups);
    game.audio.play(snd_reload);
    // A second gun adds its rounds and stops here. Otherwise two guns would hang on the player,
    // and shoot looks up a single one.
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
    // The rounds are needed despite the flag: shoot and recoil test gunammo, so with 0 rounds the
    // flag alone would leave the gun dry. fire then stops counting down, which keeps the number
    // above zero.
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
    // The frame stands for how far the gun is turned, not for a moment of an animation. It is
    // eased towards a goal, so its own playback has to stand still.
    image_index = kResting.frame;
    image_speed = 0;
  }

  void step(Game& game) override {
    const Player* player = thePlayer(game);
    if (player) follow(game, *player);
    // With the player gone, follow no longer runs: the gun stays where it was and spins through
    // its frames.
    if (game.exists(o_playerdead)) image_speed = kDroppedSpin;
    if (!player && game.inEditor()) return game.destroy(*this);
    if (timer > kFramesUntilRest) aim(kResting, kAimWeight * game.fpsfactor());
    // These are the conditions on which Player::shoot fires, apart from its overlap test, so the
    // kick goes with the bullet.
    if (player && player->key_interact && player->inwater == 1 && game.run.gunammo > 0) recoil(game);
  }

  double timer = 0;  ///< Frames since the last move or shot.

 private:
  struct Hold {
    double frame;
    Vec2 offset;  ///< From the hand.
  };
  // Frame 0 points right and 60 left, with rest halfway at 30, so easing the frame from one side
  // to the other swings the gun through the resting pose.
  static constexpr Hold kAimingRight{0, {-2, 10}};
  static constexpr Hold kResting{30, {9, 5}};
  static constexpr Hold kAimingLeft{60, {-5, 10}};

  /// From the player's centre.
  static constexpr Vec2 kHand{-7, 7};
  // The shell leaves on the side away from the muzzle: 20 to the right of the gun's position when
  // he faces left.
  static constexpr Vec2 kEjectorLeft{20, -10};
  static constexpr Vec2 kEjectorRight{0, -10};
  static constexpr double kFramesUntilRest = 30;
  static constexpr double kAimWeight = 0.2;
  static constexpr double kTurnWeight = 0.1;
  static constexpr double kSteadyWeight = 0.3;
  static constexpr double kRecoilAngle = 40;
  static constexpr double kDroppedSpin = 2;

  void follow(Game& game, const Player& player) {
    // Uses the offset from the step before, as aim changes it further down. The gun therefore
    // trails a change of facing by a step.
    moveTo(player.centre() + Vec2{xcord, ycord} + kHand);
    const int facing = game.run.playermove;
    if (timer < kFramesUntilRest && facing != 0) aim(facing < 0 ? kAimingLeft : kAimingRight, kAimWeight);
    timer += game.fpsfactor();
    // aim sets gunrotation at once as a goal, and the frame that is drawn catches up here.
    ease(image_index, gunrotation, kTurnWeight * game.fpsfactor());
    ease(image_angle, 0, kSteadyWeight * game.fpsfactor());
  }

  void aim(const Hold& hold, double weight) {
    gunrotation = hold.frame;
    ease(xcord, hold.offset.x, weight);
    ease(ycord, hold.offset.y, weight);
  }

  void recoil(Game& game) {
    // Comes before the return, so a shot without a facing also puts off the rest. Only the kick
    // and the shell need a side.
    timer = 0;
    const int facing = game.run.playermove;
    if (facing == 0) return;
    image_angle = kRecoilAngle * facing;
    if (game.settings.playerpar == 1)
      game.create(o_ammoparticle, position() + (facing < 0 ? kEjectorLeft : kEjectorRight));
  }

  double gunrotation = kResting.frame;
  double xcord = 7;
  double ycord = 5;
};

/// What a hit does to its target is the target's own business.
class Bullet : public Instance {
 public:
  void create(Game& game) override {
    game.audio.play(snd_smallexplosion);
    // Kept from the moment of firing, because the player may turn round while the bullet is in
    // flight and blocked still needs its side.
    leftward_ = game.run.playermove < 0;
    const Player* player = thePlayer(game);
    direction = player && player->zerogrv ? player->direction : Heading(leftward_ ? 180 : 0);
  }

  void step(Game& game) override {
    // Set anew in each step, so a pause can stop the bullet and its end restores the speed.
    // inwater comes from the step before and is 1 or 2: liquid halves the speed one step after it
    // is entered, and the division is never by zero.
    speed = game.paused() ? 0 : kBulletSpeed * game.fpsfactor() / inwater;
    if (game.paused()) return;
    inwater = game.meets(*this, o_allliquids) ? 2 : 1;
    if (blocked(game) || (game.inEditor() && !game.exists(o_player))) vanish(game);
  }

  void outsideRoom(Game& game) override { vanish(game); }
  void vanish(Game& game) { game.destroy(*this); }

 private:
  bool blocked(Game& game) const {
    // A one-way block stops bullets from one side: a leftward bullet meets o_onewayrightblock and
    // passes the other kind. Coloured blocks and targets are missing here because addGun registers
    // them as collisions.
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
    // delta slows or speeds the motion but not the fade. From an alpha of 0.5 a shell lasts about
    // 40 steps at an fpsfactor of 1, whatever delta is.
    const double frames = game.run.delta * game.fpsfactor();
    x += bulletmovement * frames;
    y -= (kLift - fall) * frames;
    image_angle += rotationspeed * frames;
    fall += kPull * frames;
    if ((image_alpha -= kFade * game.fpsfactor()) < 0) game.destroy(*this);
  }

 private:
  static constexpr double kLift = 5;
  static constexpr double kPull = 0.25;
  static constexpr double kFade = 0.0125;

  double bulletmovement = 0;
  double fall = 0;
  double rotationspeed = 0;
};

/// Slides in from the right to announce the gun, and leaves sooner when it hides the player.
class Banner : public Instance {
 public:
  void create(Game& game) override {
    const Instance* camera = game.first(o_smoothcamera);
    moveTo((camera ? camera->position() : Vec2{game.roomSize().x, game.roomSize().y / 2}) + kStartOffset);
    playSound(game, snd_gunvoice);
  }

  void step(Game& game) override {
    const Instance* camera = game.first(o_smoothcamera);
    ease(x, camera ? camera->x : game.roomSize().x / 2, kSlideWeight * game.fpsfactor());
    // Over the player the count runs double, so the 70 frames pass in 35. The fade from full alpha
    // then takes about 50 more.
    timergunlogo += game.fpsfactor() * (game.meets(*this, o_player) ? 2 : 1);
    if (timergunlogo > kShownFrames && (image_alpha -= kFade * game.fpsfactor()) < 0) game.destroy(*this);
  }

  // Left empty so that the banner is drawn once, in drawEnd.
  void draw(Game&) override {}
  void drawEnd(Game& game) override { drawSelf(game.draw); }

 private:
  static constexpr Vec2 kStartOffset{200, 0};
  static constexpr double kSlideWeight = 0.1;
  static constexpr double kShownFrames = 70;
  static constexpr double kFade = 0.02;

  double timergunlogo = 0;
};

class AmmoCounter : public HudCounter {
 public:
  void step(Game& game) override {
    if (!game.paused()) frame_ += kIconSpeed * game.fpsfactor();
  }

 private:
  static constexpr double kIconSpeed = 0.2;
  static constexpr HudRow kLowRow{{20, 653}, 660, 600};
  /// Over a row of coins or levels.
  static constexpr HudRow kHighRow{{20, 618}, 625, 600};

  void drawCounter(Game& game) const override {
    if (!game.exists(o_gunequipped)) return;
    const bool infinite = game.run.gunammoinfinite;
    const std::string text = infinite ? "Infinite" : std::to_string(game.run.gunammo);
    const bool stacked = !game.inEditor() && (game.exists(o_coincounter) || game.exists(o_levelcounter));
    const HudRow& row = stacked ? kHighRow : kLowRow;
    // Set on the canvas as well, since drawBacked is given no alpha of its own.
    game.draw.alpha = cornerAlpha(game, text, row);
    game.draw.sprite(infinite ? s_ammoinfinite : s_ammo, frame_, row.icon.x, row.icon.y, {.alpha = game.draw.alpha});
    drawBacked(game.draw, row.number(), text, game.run.gunammo < 1 ? c_red : c_white);
  }

  double frame_ = 0;
};

// The caller must have checked that there is a round left, or the count would fall below zero.
void fire(Game& game, Player& player) {
  // An earlier marker may still be within its 5 frames. It goes first, so that the newest shot is
  // the one heard.
  game.destroy(o_lastshotplayer);
  game.create(o_lastshotplayer, player.cellCentre());
  game.tally(&Statistics::totalgunshots);
  const int facing = game.run.playermove;
  if (facing == 0) player.image_index = Pose::right;
  const Vec2 muzzle = facing < 0 ? kMuzzleLeft : facing > 0 ? kMuzzleRight : kMuzzleUnturned;
  // In zero gravity the bullet takes the player's own heading, so a muzzle to his left or right
  // would not fit.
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
  // The shells can share one starting point because SpentShell picks a different throw for each in
  // create.
  for (int shells = game.looks.whole(3, 7); shells > 0; --shells) game.create(o_ammoparticle, position() + Body::kHalf);
}

void Player::shoot(Game& game) {
  HeldGun* gun = game.first<HeldGun>(o_gunequipped);
  if (!gun) return;
  if (key_interact && game.overlap(*this, *gun)) {
    if (inwater == 1 && game.run.gunammo > 0) fire(game, *this);
    if (inwater == 2 || game.run.gunammo < 1) game.audio.play(snd_noammo);
  }
  // Walking keeps the gun aimed. Once the keys are released, HeldGun counts 30 frames from here
  // before it sinks to rest.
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
  // Together with the list in Bullet::blocked this decides what stops a bullet. A new obstacle has
  // to be in one of the two, or bullets fly through it.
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
