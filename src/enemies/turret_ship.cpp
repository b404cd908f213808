/*
 * Runs a ship that eases its angle towards the player and shoots along the angle it has reached,
 * so its aim can lag behind him. The ship's timer spawns each bullet and hands it a direction; the
 * bullet then sets its own speed every step. Creating either one switches the music.
 */
#include "core/music.h"
#include "enemies/artillery.h"
#include "player/player.h"

namespace zephlin {
namespace {

void takeOverTheMusic(Game& game) {
  game.audio.stop(m_everythingismoving);
  playMusicOnce(game, m_somethingswrong);
}

/// Turns slowly after the player and fires at him. Nothing hurts it.
class TurretShip : public Instance {
 public:
  void create(Game& game) override { takeOverTheMusic(game); }

  void step(Game& game) override {
    if (game.paused()) return;
    const Player* player = thePlayer(game);
    // Without a player the last bearing stays, and the ship goes on turning towards it.
    if (player) dir = directionBetween(position(), player->position());
    ease(image_angle, dir, kTurnRate * game.fpsfactor());
    timer -= game.fpsfactor();
    if (timer >= 0) return;
    game.create(o_turretshipbullet, position()).direction = player ? image_angle : 0;
    timer = kReloadFrames;
  }

 private:
  static constexpr double kTurnRate = 0.03;
  static constexpr double kReloadFrames = 30;

  double timer = kReloadFrames;
  double dir = 0;
};

class ShipBullet : public Instance {
 public:
  ShipBullet() { setScale(2.5); }

  void create(Game& game) override { takeOverTheMusic(game); }
  void step(Game& game) override {
    const double tick = game.paused() ? 0 : game.fpsfactor();
    // Set anew each step so that a pause holds the bullet still and its flight resumes afterwards.
    speed = kSpeed * tick;
    image_angle += kSpin * tick;
  }
  void outsideRoom(Game& game) override { game.destroy(*this); }

 private:
  static constexpr double kSpeed = 10;
  static constexpr double kSpin = 5;
};

}  // namespace

void addTurretShip(Kinds& kinds) {
  kinds.add<TurretShip>(o_turretship).depth(-101);
  kinds.add<ShipBullet>(o_turretshipbullet).depth(-100).in(o_hazard);
}

}  // namespace zephlin
