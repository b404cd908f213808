// The cannon that fires soldiers into the arena while the king is away.

#include <algorithm>
#include <array>

#include "enemies/bosses/fights.h"
#include "enemies/bosses/king.h"
#include "enemies/troop.h"
#include "player/player.h"

namespace zephlin {
namespace {

/// Where a soldier's cell may stand.
constexpr double kArenaLeft = 1088;
constexpr double kArenaRight = 1952;
constexpr double kArenaFloor = 608;

/// A soldier in flight, who becomes a troop where he lands.
class TroopShot : public Instance {
 public:
  // He takes aim once, at the centre of the player's cell as he is created; with no player the
  // direction stays as it was.
  void create(Game& game) override {
    speed = kSpeed * game.fpsfactor();
    if (const Player* player = thePlayer(game)) direction = directionBetween(position(), player->cellCentre());
  }

  void step(Game& game) override {
    // The speed is set anew each step, so a pause holds him in mid-air and the untouched direction
    // carries him on afterwards.
    speed = game.paused() ? 0 : kSpeed * game.fpsfactor();
    if (x < kArenaLeft) deploy(game, {x, y - kHop});
  }

  void draw(Game& game) override {
    game.draw.sprite(s_enemyidle, 0, x, y);
    drawHelmet(game.draw, position(), hpproj);
  }

  // Runs when he touches a block. He is lifted 2 pixels at a maxfps of 144, or 1 at 72, then
  // pulled inside the arena: x 2000 becomes 1952, and a y of 620 becomes 608, because y grows
  // downward.
  void land(Game& game) {
    const double above = y - kHop * game.settings.maxfps / 144;
    deploy(game, {std::clamp(x, kArenaLeft, kArenaRight), std::min(above, kArenaFloor)});
  }

  // A shot with 3 hits falls to the third bullet. He drops the ammunition himself, as no troop
  // exists yet to do it.
  void takeHit(Game& game) {
    if (--hpproj > 0) return;
    game.destroy(*this);
    dropAmmunition(game, position());
  }

  int hpproj = 1;

 private:
  static constexpr double kSpeed = 10;
  static constexpr double kHop = 2;

  // Hits taken in flight stay taken, because the troop starts with what is left of `hpproj`.
  void deploy(Game& game, Vec2 place) {
    Troop& troop = game.create<Troop>(o_enemyplayer, place);
    troop.hp = hpproj;
    troop.state = Troop::State::chasing;
    troop.hasammo = true;
    // This way holds until the troop chases, when Troop::chase() sets `move` from the player's
    // side.
    troop.move = game.random.oneIn(2) ? -1 : 1;
    game.destroy(*this);
  }
};

/// The weaker the king, the longer the volley.
int volleyFor(const Game& game, double kingHealth) {
  constexpr std::array kStoryShots{8, 7, 6, 5, 4};
  constexpr std::array kHardShots{10, 8, 7, 5, 4};
  const auto& shots = game.mode.hardmode ? kHardShots : kStoryShots;
  // Health is cut into five equal bands. With 2.4 bands left, rounding up gives 3 and so index 2:
  // 6 shots in the story, 7 in hard mode.
  const double band = (game.mode.hardmode ? King::kHardHealth : King::kStoryHealth) / shots.size();
  const int bandsLeft = static_cast<int>(std::ceil(kingHealth / band));
  // The clamp keeps the index inside the table when health is 0 or less, or above the full amount.
  return shots[std::clamp<int>(bandsLeft, 1, shots.size()) - 1];
}

// Slides down until y is 0, fires its volley from there, then climbs out of sight while calling
// the king back.
class Cannon : public Instance {
 public:
  // The length of the volley is settled here, so harm done to the king later does not change it.
  void create(Game& game) override {
    if (const King* king = game.first<King>(o_kingboss)) cannontroopspawn = volleyFor(game, king->hp);
  }

  void step(Game& game) override {
    King* king = game.first<King>(o_kingboss);
    if (game.paused() || !king) return;
    if (cannontroopspawn > 0) {
      // The exact comparison works because the next line caps y at 0.0, so the cannon comes to
      // rest on that very value.
      if (y == 0) bombard(game);
      y = std::min(0.0, y + game.fpsfactor());
    }
    // Asked again because bombard() may just have spent the last shot; the withdrawal then begins
    // in the same step.
    if (cannontroopspawn > 0) return;
    withdraw(game);
    king->recall(game);
  }

  void draw(Game& game) override {
    game.draw.sprite(s_bigcannonboss5_p1, 0, x, y);
    // The barrel turns about the pivot, and `yscale` is passed as the x scale because its length
    // runs along the sprite's x axis.
    game.draw.sprite(s_bigcannonboss5_p2, 0, x + kPivot.x, y + kPivot.y, {.xscale = yscale, .angle = barrel_});
  }

 private:
  static constexpr Vec2 kPivot{32, 100};
  static constexpr Vec2 kMuzzle{16, 100};
  static constexpr double kOutOfSight = -200;
  static constexpr double kDown = 270;
  static constexpr double kAimWeight = 0.1;
  static constexpr double kSqueeze = 0.01;
  static constexpr double kRecoil = 0.02;
  static constexpr double kFiringLength = 0.8;

  // Aiming comes first, since it sets the lock that squeeze() waits for. Hard mode doubles the
  // pace of both squeeze and recoil, and a shot starts its recoil in the same step.
  void bombard(Game& game) {
    const double pace = game.fpsfactor() * (game.mode.hardmode ? 2 : 1);
    aim(game);
    if (!troopshoot && onplayer) squeeze(game, pace);
    if (troopshoot) recoil(pace);
  }

  void squeeze(Game& game, double pace) {
    // At a pace of 1 the barrel shrinks from 1 to 0.8 in about 20 steps, and recoil() stretches it
    // back in about half that.
    yscale -= kSqueeze * pace;
    if (yscale < kFiringLength) fire(game);
  }

  void recoil(double pace) {
    if (yscale > 1)
      troopshoot = onplayer = false;
    else
      yscale += kRecoil * pace;
  }

  /// In the story it locks on before each shot; in hard mode it does not wait for that.
  void aim(Game& game) {
    ease(barrel_, dir, kAimWeight * game.fpsfactor());
    // Once locked, the story leaves `dir` alone until recoil() clears the lock, while the barrel
    // goes on easing towards it. The soldier still takes his own aim when fired.
    if (onplayer && !game.mode.hardmode) return;
    if (const Player* player = thePlayer(game)) dir = directionBetween(position(), player->cellCentre());
    // The lock needs both angles within the same whole degree: 254.2 and 254.9 match, 254.9 and
    // 255.1 do not.
    onplayer = game.mode.hardmode || std::floor(dir) == std::floor(barrel_);
  }

  void fire(Game& game) {
    troopshoot = true;
    --cannontroopspawn;
    // A cannon sends at most two armoured soldiers; after that it draws no more lots.
    const int hp = armoredtrooplimit > 0 ? drawArmour(game) : 1;
    if (hp > 1) --armoredtrooplimit;
    game.create<TroopShot>(o_enemytroopprojectileboss5, position() + kMuzzle).hpproj = hp;
  }

  static int drawArmour(Game& game) {
    if (!game.mode.hardmode) return game.random.oneIn(7) ? 3 : 1;
    // Of the 17 lots, one gives 5 hits, three give 3 and the other thirteen give 1.
    const int lot = game.random.whole(1, 17);
    return lot == 1 ? 5 : lot <= 4 ? 3 : 1;
  }

  void withdraw(Game& game) {
    y -= game.fpsfactor();
    // The last shot leaves the barrel squeezed, and recoil() no longer runs once the volley is
    // spent, so it is stretched back here.
    if (yscale < 1) yscale += kRecoil * game.fpsfactor();
    if (y < kOutOfSight) game.destroy(*this);
  }

  int cannontroopspawn = 0;  ///< Shots left.
  int armoredtrooplimit = 2;
  double yscale = 1;        ///< The barrel's length: it fires when squeezed far enough.
  bool onplayer = false;    ///< Locked on.
  bool troopshoot = false;  ///< Recoiling.
  // `dir` is where the cannon wants to point and `barrel_` is where it is drawn pointing.
  double dir = kDown;
  double barrel_ = kDown;
};

}  // namespace

void addKingsCannon(Kinds& kinds) {
  kinds.add<Cannon>(o_bigcannonboss5).depth(-50).pureDraw();
  kinds.add<TroopShot>(o_enemytroopprojectileboss5)
      .depth(-40)
      .in(o_hazard)
      .pureDraw()
      .collides(o_anyblock, &TroopShot::land)
      .collides(o_playerbullet, &TroopShot::takeHit);
}

}  // namespace zephlin
