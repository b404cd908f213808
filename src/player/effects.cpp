/*
 * Short-lived decorations that move, fade and remove themselves, so a caller creates one and can
 * forget it. addEffects ties the kinds to their classes, which lets sparkle and raiseDust work by
 * kind. Sizes, headings and counts are drawn from game.looks, and fades are scaled by fpsfactor.
 * Tumble is different: it is plain state that another instance holds, whose owner calls advance
 * and acts on the result.
 */
#include "player/effects.h"

#include "core/music.h"
#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr int kMostDustGrains = 50;
constexpr Vec2 kFeet{14, 27};

/// Lowers the alpha by `rate` for each frame at 60 per second, and removes the instance once it is below 0.
void fadeOut(Game& game, Instance& instance, double rate) {
  // An alpha of exactly 0 still lives for one more step. From 1 at a rate of 0.05 an instance
  // lasts about 20 steps when fpsfactor is 1.
  if ((instance.image_alpha -= rate * game.fpsfactor()) < 0) game.destroy(instance);
}

class Sparkle : public Instance {
 public:
  void create(Game& game) override {
    direction = game.looks.real(1, 360);
    speed = game.looks.real(0.5, 1) * game.fpsfactor();
  }
  void step(Game& game) override {
    speed += kAcceleration * game.fpsfactor();
    fadeOut(game, *this, kFade);
  }

 private:
  static constexpr double kAcceleration = 0.25;
  static constexpr double kFade = 0.05;
};

/// Rises from anything white, slows, and sinks as it fades.
class Bubble : public Instance {
 public:
  void create(Game& game) override {
    // A block one body above leaves no room to rise, and returning here skips the set-up of a
    // bubble that is already given up.
    if (game.meets(*this, o_anyblock, 0, -Body::kSize)) return game.destroy(*this);
    x += game.looks.real(0, 16);
    image_alpha = game.looks.real(0.3, 0.8);
    setScale(game.looks.real(0.1, 0.5));
    rise = game.scaledFrames(game.looks.real(1, 1.2));
    grvwhite = game.scaledFrames(game.looks.real(0.05, 0.1));
    untilFading_ = game.looks.real(10, 30);
    collidable = false;
  }
  void step(Game& game) override {
    if (game.paused()) return;
    y -= rise * game.fpsfactor();
    rise -= grvwhite * game.fpsfactor();
    if ((untilFading_ -= game.fpsfactor()) < 0) fadeOut(game, *this, kFade);
  }

 private:
  static constexpr double kFade = 0.025;

  double rise = 0;
  double grvwhite = 0;
  double untilFading_ = 0;
};

/// Takes the colour of the ground it is raised from; other ground gives no dust.
class Dust : public Instance {
 public:
  void create(Game& game) override {
    Sprite grain;
    // The loop does not stop at a match, so where two colours touch, the later one in kColors
    // gives the grain.
    for (const ColorFamily& color : kColors)
      if (game.meets(*this, color.block, 0, 1) || game.meets(*this, color.platform, 0, 1)) grain = color.particle;
    if (!grain || game.count(o_parwalk) > kMostDustGrains) return game.destroy(*this);
    sprite_index = grain;
    image_alpha = game.looks.real(0.5, 1);
    timer = game.looks.whole(1, 12);
    // raiseDust sets jumped after create has returned, so the speeds that depend on it wait for
    // this alarm.
    setAlarm(0, 1);
  }

  void alarm(Game& game, int) override {
    const double force = jumped ? 1 : 0;
    // After a jump this lies between -2.2 and 0.2, from walking between -0.2 and 0.2. A walking
    // grain gets no drift, as force is 0.
    fall = game.looks.real(-0.2 - 2 * force, 0.2);
    dir = game.looks.real(-0.6, 0.6) * force;
    const Player* player = thePlayer(game);
    if (player && (player->key_left || player->key_right))
      dir = game.looks.real(0, player->key_right ? 1.25 : -1.25) * force * game.fpsfactor();
  }

  void step(Game& game) override {
    // The net rise is kLift - fall: from a fall of 0 it takes 10 steps to reach 0.5, and then the
    // grain sinks.
    fall += kPull * game.fpsfactor();
    x += dir;
    y -= (kLift - fall) * game.fpsfactor();
    if ((timer -= game.fpsfactor()) < 0) fadeOut(game, *this, kFade);
  }

  void outsideView(Game& game) override { game.destroy(*this); }

  bool jumped = false;

 private:
  static constexpr double kLift = 0.5;
  static constexpr double kPull = 0.05;
  static constexpr double kFade = 0.08;

  double timer = 0;
  double dir = 0;
  double fall = 0;
};

class Ring : public Instance {
 public:
  void create(Game&) override { setScale(0.5); }
  void step(Game& game) override {
    // Grows from 0.5 to about 1 in the 20 steps or so that the fade takes.
    setScale(image_xscale + kGrowth * game.fpsfactor());
    fadeOut(game, *this, kFade);
  }

 private:
  static constexpr double kGrowth = 0.025;
  static constexpr double kFade = 0.05;
};

class Tear : public Instance {
 public:
  void create(Game& game) override {
    image_xscale = game.looks.real(1, 2);
    image_yscale = game.looks.real(1, 2);
  }
  void step(Game& game) override {
    if (game.paused()) return;
    y += game.fpsfactor();
    fadeOut(game, *this, 1 / kLifeFrames);
  }

 private:
  static constexpr double kLifeFrames = 15;
};

class BomberExplosion : public Instance {
 public:
  void create(Game& game) override {
    game.audio.play(snd_explosionboss);
    image_speed = game.fpsfactor();
  }
  void animationEnd(Game& game) override {
    if (--hp == 0) game.destroy(*this);
  }

 private:
  int hp = 2;  ///< Passes of the animation left.
};

}  // namespace

void sparkle(Game& game, Vec2 position, Color tint) { game.create(o_itemstar, position).image_blend = tint; }

void sparkles(Game& game, Vec2 position, Color tint) {
  for (int left = game.looks.whole(3, 7); left > 0; --left) sparkle(game, position, tint);
}

void playVaried(Game& game, Sound sound) {
  game.audio.setPitch(sound, game.looks.real(0.9, 1.1));
  playSound(game, sound);
}

void raiseDust(Game& game, Vec2 position, bool jumped) {
  game.create<Dust>(o_parwalk, position + kFeet).jumped = jumped;
}

// advance adds the drift as it stands, so a caller that wants it scaled to the frame rate passes
// frames here.
Tumble Tumble::tossed(Random& random, double mostDrift, double frames) {
  return {random.real(-mostDrift, mostDrift) * frames, random.real(-1, 1) * frames};
}

// The top of the arc comes when fall reaches lift: with a lift of 3, a pull of 0.1 and a fall of 0
// that takes 30 frames. Nothing is destroyed here, so the caller has to remove the instance on
// false.
bool Tumble::advance(Instance& instance, double frames, double lift, double pull, double fade) {
  fall += pull * frames;
  instance.x += gotheredead;
  instance.y -= (lift - fall) * frames;
  return (instance.image_alpha -= fade * frames) >= 0;
}

void addEffects(Kinds& kinds) {
  kinds.add<Sparkle>(o_itemstar).depth(1);
  kinds.add<Bubble>(o_whitecircleeffect).depth(2);
  kinds.add<Dust>(o_parwalk).sprite(s_redparticle).depth(10);
  for (const ColorFamily& color : kColors) kinds.add<Ring>(color.ring);
  kinds.add<Tear>(o_playertear);
  kinds.add<BomberExplosion>(o_explosionbomber).depth(-21);
}

}  // namespace zephlin
