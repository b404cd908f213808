/*
 * Lets the player carry torches that widen the hole in the fog, lose them to water or death, and
 * burn if he takes too many. Player::torchcount links the parts: Torch raises it, Grip clears it,
 * and Fog reads it for its size. Grip holds the carrying and falling shared by Torch and
 * CarriedTorch, which replaces a torch taken in the editor. Once its died_ is set, the torch falls
 * until tumble_ ends and is then destroyed.
 */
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
    // Runs second, so outside the editor the dead player's place wins if both kinds exist.
    if (!game.inEditor()) follow(game, o_playerdead);
  }

  void goOut(Game& game) { game.destroy(*this); }

 private:
  void follow(Game& game, Kind kind) {
    if (const Instance* burning = game.first(kind)) moveTo(burning->position());
  }
};

/// A torch in the player's hand, and its fall once water or his death has taken it from him.
class Grip {
 public:
  Grip() = default;
  explicit Grip(Random& random)
      : tumble_(Tumble::tossed(random, kMostDrift)), rotate_(random.real(-kMostSpin, kMostSpin)) {}

  bool held() const { return !died_; }

  void carry(Game& game, Instance& torch) {
    const Player* player = thePlayer(game);
    // A missing player is not taken for his death while the game is paused, so the torch stays as
    // it is.
    if (!player && game.paused()) return;
    player ? stayInHand(torch, *player) : loseBearer(torch);
    if (died_) fallAway(game, torch);
  }

  void douseInWater(Game& game, const Instance& torch, Player& player) {
    if (!game.meets(torch, o_water)) return;
    // Clears the whole count, not just this torch's share, so Fog eases back towards its
    // narrowest.
    player.torchcount = 0;
    died_ = true;
  }

 private:
  static constexpr Vec2 kHand{13, 4};
  static constexpr double kMostDrift = 2.5;
  static constexpr double kMostSpin = 5;
  static constexpr double kLift = 5;
  static constexpr double kPull = 0.25;
  static constexpr double kFade = 0.025;

  void stayInHand(Instance& torch, const Player& player) const {
    if (died_) return;
    if (player.torchcount == 2) torch.sprite_index = s_twotorches;
    torch.moveTo(player.position() + kHand);
  }

  void loseBearer(Instance& torch) {
    torch.sprite_index = s_torch;
    died_ = true;
  }

  void fallAway(Game& game, Instance& torch) {
    torch.image_angle += rotate_;
    if (!tumble_.advance(torch, 1, kLift, kPull, kFade)) game.destroy(torch);
  }

  Tumble tumble_;
  double rotate_ = 0;
  bool died_ = false;
};

/// Pushes the fog back while it is carried. Water makes the player drop it, and a third sets him alight.
class Torch : public Placeable {
 public:
  void step(Game& game) override {
    animateUnlessPaused(game, *this);
    if (holding_) grip_.carry(game, *this);
  }

  void touch(Game& game, Instance& toucher) {
    auto& player = static_cast<Player&>(toucher);
    // The counter runs from 3 to 2, 1 and 0: the second contact tallies, the third takes. Once
    // held, it rests at 0, and later contacts only test for water.
    if (!holding_ && --torchholdcooldown_ == 1) game.tally(&Statistics::totaltorchpickups);
    if (torchholdcooldown_ != 0) return;
    grip_.douseInWater(game, *this, player);
    if (!holding_) take(game, player);
  }

 protected:
  void placed(Game& game) override {
    grip_ = Grip(game.random);  // Where a dropped torch falls decides whether it douses the next.
    if (Player* player = thePlayer(game)) player->torchcount = 0;
  }
  void erased(Game& game) override { game.create(o_yellowpickup, cellCentre(*this)); }

 private:
  static constexpr int kOneTooMany = 3;

  void take(Game& game, Player& player) {
    holding_ = true;
    game.audio.play(snd_torch);
    if (game.settings.itempar) game.create(o_yellowpickup, cellCentre(*this));
    ++player.torchcount;
    if (game.inEditor()) game.change(*this, o_torchLEfollow);
    // Tests for equality, so the third torch lights the fire and a fourth adds none.
    if (player.torchcount == kOneTooMany) game.create(o_fire, player.position());
  }

  int torchholdcooldown_ = 3;  ///< Frames of contact until it is taken.
  bool holding_ = false;
  Grip grip_;
};

/// What a torch becomes when it is taken in the editor's play-test, so that its placeholder lets go of it.
class CarriedTorch : public Instance {
 public:
  void create(Game& game) override { grip_ = Grip(game.looks); }

  void step(Game& game) override {
    animateUnlessPaused(game, *this);
    // Tests for water itself, having no player collision, and only while held, so a torch already
    // falling does not clear the count again. Coming before carry, it lets the fall start in the
    // same step.
    if (Player* player = thePlayer(game); player && grip_.held()) grip_.douseInWater(game, *this, *player);
    grip_.carry(game, *this);
  }

 private:
  Grip grip_;
};

/// Darkness with a hole around the player, which widens with each torch.
class Fog : public Instance {
 public:
  void create(Game& game) override {
    setScale(kNarrowest);
    depth = -game.roomSize().y;
  }

  void step(Game& game) override {
    // Back to the narrowest on each step; only follow widens it, so with no player or one outside
    // the room the hole is small, while quickmaths_ keeps its value.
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
    // Fades by 0.01 a step towards half opacity while building; the next line brings it back up to
    // 1 otherwise.
    if (building(game) && image_alpha > kBuildingAlpha) image_alpha -= kFade;
    if (!building(game)) image_alpha = std::min(image_alpha + kFade, 1.0);
  }

  void follow(const Player& player) {
    moveTo(player.position() + Vec2{kCell / 2, 0});
    ease(quickmaths_, kNarrowest + kTorchLight * player.torchcount, kWidening);
    // Shows a tenth of the way to the eased value: one torch aims for 1.7 + 11.5 = 13.2 and
    // settles at a scale of 1.7 + 1.15 = 2.85, two at 4.
    setScale(std::lerp(kNarrowest, quickmaths_, kShareShown));
  }

  double quickmaths_ = kNarrowest;
};

// Lasts only long enough to put o_fog in its place.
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
  kinds.add<CarriedTorch>(o_torchLEfollow);
  kinds.add<Fog>(o_fog).in(o_leveleditorloadplacement).pureDraw();
  kinds.add<FogGenerator>(o_foggenerator);
}

}  // namespace zephlin
