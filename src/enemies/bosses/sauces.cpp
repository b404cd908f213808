// The hot dog's shots. Recolouring is the blocks' own rule.

#include "enemies/bosses/fights.h"
#include "player/player.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_saucebox);

constexpr double kSpeed = 5;
constexpr double kScatterSpeed = 3;
constexpr double kEasySpeed = -1;
constexpr double kSpin = 4;
constexpr int kLoudness = 3;  ///< Copies of the shot's sound, played at once.
constexpr int kGiant = 2;     ///< A giant is this many times as large and as loud, and spins as much faster.

/// Flies straight at where the player was when it was made.
class Sauce : public Instance {
 public:
  void create(Game& game) override {
    launch(game, kLoudness);
    if (!game.mode.hardmode) mask_index = s_saucebox;
  }
  void step(Game& game) override { fly(game, kSpin); }
  void outsideRoom(Game& game) override { splash(game); }

  void splash(Game& game) { game.destroy(*this); }
  void touchYellow(Game& game) {
    if (!game.bosses.boss1finalattack) splash(game);
  }
  /// Sends it off the way it happens to face.
  void scatter(const Game& game) {
    direction = image_angle;
    speed = kScatterSpeed * driftScale(game);
  }

 protected:
  void launch(Game& game, int loudness) {
    image_angle = game.random.real(0, 360);
    const Player* player = thePlayer(game);
    if (!player) return;
    direction = directionBetween(position(), player->position());
    for (int copy = 0; copy < loudness; ++copy) game.audio.play(snd_shooter);
  }

  void fly(const Game& game, double spin) {
    speed = game.paused() ? 0 : game.cheat.easy ? kEasySpeed * driftScale(game) : kSpeed * game.fpsfactor();
    if (!game.paused()) image_angle += spin * game.fpsfactor();
  }

 private:
  /// Mayonnaise drifts by the frame, whatever the rate.
  double driftScale(const Game& game) const { return kind() == o_mayonese ? 1 : game.fpsfactor(); }
};

/// Bursts into a ring of small ones, and scatters all others of their kind.
class GiantSauce : public Sauce {
 public:
  GiantSauce(Kind piece, int pieces) : piece_(piece), pieces_(pieces) { setScale(kGiant); }

  void create(Game& game) override { launch(game, kGiant * kLoudness); }

  void step(Game& game) override {
    fly(game, kGiant * kSpin);
    timer -= game.fpsfactor();
    if (timer <= 0) splash(game);
  }

  void destroy(Game& game) override {
    const double offset = game.random.real(0, 360);
    game.audio.play(snd_spaceship);
    for (int i = 0; i < pieces_; ++i) game.create(piece_, position()).image_angle = offset + i * 360.0 / pieces_;
    for (Sauce* sauce : game.all<Sauce>(piece_)) sauce->scatter(game);
  }

 private:
  Kind piece_;
  int pieces_;
  double timer = 90;
};

template <class T>
KindBuilder<T> deadly(KindBuilder<T> kind) {
  return kind.depth(-40).in(o_hazard);
}

template <class T>
void stoppedByBlocks(KindBuilder<T> kind) {
  kind.collides(o_redblock, &Sauce::splash).collides(o_yellowblock, &Sauce::touchYellow);
}

}  // namespace

void addSauces(Kinds& kinds) {
  deadly(kinds.add<Sauce>(o_ketchup)).collides(o_shooteradvantage, &Sauce::splash);
  stoppedByBlocks(deadly(kinds.add<Sauce>(o_mayonese)));
  stoppedByBlocks(deadly(kinds.add<GiantSauce>(o_giantketchup, o_ketchup, 12)));
  stoppedByBlocks(deadly(kinds.add<GiantSauce>(o_giantmayonese, o_mayonese, 6)));
}

}  // namespace zephlin
