#include "player/effects.h"

#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr int kMostDustGrains = 50;

/// Lowers the alpha, and removes the instance once it is below 0.
void fadeOut(Game& game, Instance& instance, double amount) {
  if ((instance.image_alpha -= amount) < 0) game.destroy(instance);
}

class Sparkle : public Instance {
 public:
  void create(Game& game) override {
    direction = game.looks.real(1, 360);
    speed = game.looks.real(0.5, 1) * game.fpsfactor();
  }
  void step(Game& game) override {
    speed += 0.25 * game.fpsfactor();
    fadeOut(game, *this, 0.05 * game.fpsfactor());
  }
};

/// Rises from anything white, slows, and sinks as it fades.
class Bubble : public Instance {
 public:
  void create(Game& game) override {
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
    if ((untilFading_ -= game.fpsfactor()) < 0) fadeOut(game, *this, 0.025 * game.fpsfactor());
  }

 private:
  double rise = 0;
  double grvwhite = 0;
  double untilFading_ = 0;
};

/// Takes the colour of the ground it is raised from; other ground gives no dust.
class Dust : public Instance {
 public:
  void create(Game& game) override {
    Sprite grain;
    for (const ColorFamily& color : kColors)
      if (game.meets(*this, color.block, 0, 1) || game.meets(*this, color.platform, 0, 1)) grain = color.particle;
    if (!grain || game.count(o_parwalk) > kMostDustGrains) return game.destroy(*this);
    sprite_index = grain;
    image_alpha = game.looks.real(0.5, 1);
    timer = game.looks.whole(1, 12);
    setAlarm(0, 1);
  }

  void alarm(Game& game, int) override {
    const double force = jumped ? 1 : 0;
    fall = game.looks.real(-0.2 - 2 * force, 0.2);
    dir = game.looks.real(-0.6, 0.6) * force;
    const Player* player = thePlayer(game);
    if (player && (player->key_left || player->key_right))
      dir = game.looks.real(0, player->key_right ? 1.25 : -1.25) * force * game.fpsfactor();
  }

  void step(Game& game) override {
    fall += 0.05 * game.fpsfactor();
    x += dir;
    y -= (0.5 - fall) * game.fpsfactor();
    if ((timer -= game.fpsfactor()) < 0) fadeOut(game, *this, 0.08 * game.fpsfactor());
  }

  void outsideView(Game& game) override { game.destroy(*this); }

  bool jumped = false;

 private:
  double timer = 0;
  double dir = 0;
  double fall = 0;
};

class Ring : public Instance {
 public:
  void create(Game&) override { setScale(0.5); }
  void step(Game& game) override {
    setScale(image_xscale + 0.025 * game.fpsfactor());
    fadeOut(game, *this, 0.05 * game.fpsfactor());
  }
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
    fadeOut(game, *this, game.fpsfactor() / 15);
  }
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

/// The torch that the player carries in the editor's play-test. Water, or his death, makes it fall.
class CarriedTorch : public Instance {
 public:
  void create(Game& game) override {
    tumble_ = {game.looks.real(-2.5, 2.5), game.looks.real(-1, 1)};
    rotate = game.looks.real(-5, 5);
  }

  void step(Game& game) override {
    image_speed = game.paused() ? 0 : 1;
    Player* player = thePlayer(game);
    if (!player) {
      if (game.paused()) return;
      sprite_index = s_torch;
      died = true;
    }
    if (!died) follow(game, *player);
    if (!died) return;
    image_angle += rotate;
    if (!tumble_.advance(*this, 1, 5, 0.25, 0.025)) game.destroy(*this);
  }

 private:
  void follow(Game& game, Player& player) {
    if (player.torchcount == 2) sprite_index = s_twotorches;
    if (game.meets(*this, o_water)) {
      player.torchcount = 0;
      died = true;
    }
    moveTo(player.position() + Vec2{13, 4});
  }

  Tumble tumble_;
  double rotate = 0;
  bool died = false;
};

}  // namespace

void sparkle(Game& game, Vec2 position, Color tint) { game.create(o_itemstar, position).image_blend = tint; }

void sparkles(Game& game, Vec2 position, Color tint, int count) {
  for (; count > 0; --count) sparkle(game, position, tint);
}

void sparkles(Game& game, Vec2 position, Color tint) { sparkles(game, position, tint, game.looks.whole(3, 7)); }

void playVaried(Game& game, Sound sound) {
  game.audio.setPitch(sound, game.looks.real(0.9, 1.1));
  game.audio.play(sound);
}

void raiseDust(Game& game, Vec2 position, bool jumped) {
  game.create<Dust>(o_parwalk, position + Vec2{14, 27}).jumped = jumped;
}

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
  kinds.add<CarriedTorch>(o_torchLEfollow);
}

}  // namespace zephlin
