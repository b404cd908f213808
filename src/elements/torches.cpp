#include "core/editor_hooks.h"
#include "elements/elements.h"
#include "player/effects.h"
#include "player/player.h"

namespace zephlin {
namespace {

/// The flames on a burning player, living or dead.
class Fire : public Instance {
 public:
  void step(Game& game) override {
    if (game.inEditor() && !game.exists(o_player)) return game.destroy(*this);
    follow(game, o_player);
    if (!game.inEditor()) follow(game, o_playerdead);
  }

  void goOut(Game& game) { game.destroy(*this); }

 private:
  void follow(Game& game, Kind kind) {
    if (const Instance* burning = game.first(kind)) moveTo(burning->position());
  }
};

/// Pushes the fog back while it is carried. Water makes the player drop it, and a third sets him alight.
class Torch : public Placeable {
 public:
  void step(Game& game) override {
    animateUnlessPaused(game, *this);
    if (holding_) {
      const Player* player = thePlayer(game);
      if (!player && game.paused()) return;
      player ? stayInHand(*player) : loseBearer();
    }
    if (died_) fallAway(game);
  }

  void touch(Game& game, Instance& toucher) {
    auto& player = static_cast<Player&>(toucher);
    if (!holding_ && --torchholdcooldown_ == 1) game.tally(&Statistics::totaltorchpickups);
    if (torchholdcooldown_ != 0) return;
    if (game.meets(*this, o_water)) {
      player.torchcount = 0;
      died_ = true;
    }
    if (!holding_) take(game, player);
  }

 protected:
  void placed(Game& game) override {
    tumble_ = {game.random.real(-2.5, 2.5), game.random.real(-1, 1)};
    rotate_ = game.random.real(-5, 5);
    if (Player* player = thePlayer(game)) player->torchcount = 0;
  }
  void erased(Game& game) override { game.create(o_yellowpickup, cellCentre(*this)); }

 private:
  static constexpr Vec2 kHand{13, 4};
  static constexpr int kOneTooMany = 3;
  static constexpr double kLift = 5;
  static constexpr double kPull = 0.25;
  static constexpr double kFade = 0.025;

  void take(Game& game, Player& player) {
    holding_ = true;
    game.audio.play(snd_torch);
    if (game.settings.itempar) game.create(o_yellowpickup, cellCentre(*this));
    ++player.torchcount;
    if (game.inEditor()) game.change(*this, o_torchLEfollow);
    if (player.torchcount == kOneTooMany) game.create(o_fire, player.position());
  }

  void stayInHand(const Player& player) {
    if (died_) return;
    if (player.torchcount == 2) sprite_index = s_twotorches;
    moveTo(player.position() + kHand);
  }

  void loseBearer() {
    sprite_index = s_torch;
    died_ = true;
  }

  void fallAway(Game& game) {
    image_angle += rotate_;
    if (!tumble_.advance(*this, 1, kLift, kPull, kFade)) game.destroy(*this);
  }

  int torchholdcooldown_ = 3;  ///< Frames of contact until it is taken.
  bool holding_ = false;
  bool died_ = false;
  Tumble tumble_;
  double rotate_ = 0;
};

/// Darkness with a hole around the player, which widens with each torch.
class Fog : public Instance {
 public:
  void create(Game& game) override {
    setScale(kNarrowest);
    depth = -game.roomSize().y;
  }

  void step(Game& game) override {
    setScale(kNarrowest);
    if (game.inEditor()) followPointer(game);
    const Player* player = thePlayer(game);
    const Vec2 room = game.roomSize();
    if (player && player->x > 0 && player->y > 0 && player->x < room.x && player->y < room.y) follow(*player);
  }

  void draw(Game&) override {}
  void drawEnd(Game& game) override { drawSelf(game.draw); }

 private:
  static constexpr double kNarrowest = 1.7;
  static constexpr double kTorchLight = 11.5;
  static constexpr double kWidening = 0.03;
  static constexpr double kShareShown = 0.1;
  static constexpr double kFade = 0.01;
  static constexpr double kBuildingAlpha = 0.5;

  void followPointer(Game& game) {
    moveTo({std::clamp(game.mouse().x, 0.0, game.roomSize().x), std::clamp(game.mouse().y, 0.0, game.roomSize().y)});
    if (building(game) && image_alpha > kBuildingAlpha) image_alpha -= kFade;
    if (!building(game)) image_alpha = std::min(image_alpha + kFade, 1.0);
  }

  void follow(const Player& player) {
    moveTo(player.position() + Vec2{kCell / 2, 0});
    ease(quickmaths_, kNarrowest + kTorchLight * player.torchcount, kWidening);
    setScale(std::lerp(kNarrowest, quickmaths_, kShareShown));
  }

  double quickmaths_ = kNarrowest;
};

class FogGenerator : public Instance {
 public:
  void create(Game& game) override {
    game.create(o_fog, position());
    game.destroy(*this);
  }
};

}  // namespace

void addTorches(Kinds& kinds) {
  kinds.add<Fire>(o_fire).collides(o_water, &Fire::goOut);
  placeable(kinds.add<Torch>(o_torch), {.eraseSound = snd_torch, .liveCopy = true}).collides(o_player, &Torch::touch);
  kinds.add<Fog>(o_fog).pureDraw();
  kinds.add<FogGenerator>(o_foggenerator);
}

}  // namespace zephlin
