// A multiplayer player's shots, and the bullets that fly until something stops them.

#include <algorithm>

#include "multiplayer/multiplayer.h"
#include "multiplayer/player.h"

namespace zephlin {

namespace {

/// A bullet made this close to a one-way block would pass through it.
constexpr double kOneWayClearance = 3;

// Where a bullet starts, from the shooter's corner.
constexpr Vec2 kMuzzleLeft{-3, 12};
constexpr Vec2 kMuzzleRight{33, 12};
constexpr Vec2 kMuzzleUnturned{28, 12};

constexpr Kind kStoppers[] = {o_redblock,      o_yellowblock,    o_greenblock,         o_blueblock,
                              o_whiteblock,    o_redblockmove,   o_yellowblockmove,    o_greenblockmove,
                              o_blueblockmove, o_whiteblockmove, o_iceblock,           o_shooter,
                              o_shooterright,  o_rocketlauncher, o_rocketlauncherright};

/// Like everything else in a round it waits out the pause, so that nobody is shot behind the pause screen.
class MultiplayerBullet : public Instance {
 public:
  void create(Game& game) override {
    if (game.distance(*this, o_onewayleftblock) < kOneWayClearance ||
        game.distance(*this, o_onewayrightblock) < kOneWayClearance)
      return game.destroy(*this);
    game.audio.play(snd_smallexplosion);
  }

  void step(Game& game) override {
    if (game.paused()) return;
    inwater = game.meets(*this, o_water) || game.meets(*this, o_lava) ? 2 : 1;
    // Its speed is per frame at 60 a second, as every other speed of a round is, so that a shot crosses the room in
    // the same time at every rate.
    x += (playerbullet == 2 ? -kBulletSpeed : kBulletSpeed) * game.fpsfactor() / inwater;
    const Kind oneWay = playerbullet == 2 ? o_onewayrightblock : o_onewayleftblock;
    if (game.meets(*this, oneWay) || std::ranges::any_of(kStoppers, [&](Kind kind) { return game.meets(*this, kind); }))
      game.destroy(*this);
  }

  void outsideRoom(Game& game) override { game.destroy(*this); }
  void hit(Game& game) { game.destroy(*this); }

  int playerbullet = 1;  ///< 1 flies right, 2 left.
  int inwater = 1;
};

}  // namespace

void MultiplayerPlayer::shoot(Game& game) {
  if (!hasgun || !keys.key_interact) return;
  if (inwater == 2) return game.audio.play(snd_noammo);
  if (ammo > 0) {
    const Vec2 muzzle = playermove < 0 ? kMuzzleLeft : playermove > 0 ? kMuzzleRight : kMuzzleUnturned;
    if (playermove == 0) image_index = Pose::right;
    auto& bullet = game.create<MultiplayerBullet>(o_playerbulletMU, position() + muzzle);
    bullet.playerbullet = playermove < 0 ? 2 : 1;
    if (!infammo) --ammo;
  }
  if (ammo < 1) game.audio.play(snd_noammo);
}

void addMultiplayerBullet(Kinds& kinds) {
  auto bullet = kinds.add<MultiplayerBullet>(o_playerbulletMU);
  for (Kind target : {o_rocket2, o_box, o_enemyplayer, o_boxwithammo, o_boxwithinfiniteammo, o_playerMU})
    bullet.collides(target, &MultiplayerBullet::hit);
}

}  // namespace zephlin
