#include <algorithm>
#include <array>

#include "enemies/bosses/king.h"
#include "enemies/troop.h"
#include "player/gun.h"
#include "player/player.h"
#include "solve/chart.h"
#include "solve/fight_guides.h"

namespace zephlin {
namespace {

constexpr double kFloor = 640;
constexpr double kBulletSpeed = 7;
constexpr double kRange = 320;

/// Where a patrolling king will be in the coming frames, at 60 a second. His next jump is already timed.
class Forecast {
 public:
  Forecast(Game& game, const King& king) : box_(game.bounds(king).moved(king.position() * -1)) {
    Vec2 at = king.position(), pace{king.hsp, king.vsp};
    const int takeOff = static_cast<int>(king.timerjump);
    for (int frame = 0; frame < kFrames; ++frame) {
      if (at.x < King::kLeftTurn) pace.x = std::abs(pace.x);
      if (at.x > King::kRightTurn) pace.x = -std::abs(pace.x);
      pace.y = (frame == takeOff ? -King::kJumpSpeed : pace.y) + gravity::normal;
      at = {at.x + pace.x, std::min(kFloor, at.y + pace.y)};
      path_[frame] = at;
    }
  }

  /// The hit points that `bullet` will take from him.
  int damageBy(const Instance& bullet) const {
    const Vec2 step = stepToward(bullet.direction, kBulletSpeed);
    for (int frame = 0; frame < kFrames; ++frame)
      if (box_.moved(path_[frame]).contains(bullet.position() + step * (frame + 1)))
        return path_[frame].y < kFloor ? 2 : 1;
    return 0;
  }

  /// Whether he will run through `area` within that many frames.
  bool crosses(const Rect& area, int frames) const {
    return std::any_of(path_.begin(), path_.begin() + frames, [&](Vec2 at) { return box_.moved(at).overlaps(area); });
  }

 private:
  static constexpr int kFrames = 100;

  Rect box_;
  std::array<Vec2, kFrames> path_;
};

/// Fires whenever a bullet will hit, keeps out of the king's way, and gathers rounds while he is gone.
class KingGuide : public Guide {
 public:
  Estimate estimate(Game& game, int) override {
    constexpr Vec2 kArena{1536, 608};
    const King* king = game.first<King>(o_kingboss);
    if (!king) return estimateOf(game, 0, 0);
    const double standing = king->hp - kRoundWorth * roundsInReach(game);
    if (king->state == King::State::waiting) return estimateOf(game, 2, standing + cellsTo(game, kArena));
    const double prospects = king->state == King::State::patrolling ? duel(game, *king) : mopUp(game);
    return estimateOf(game, 1, standing + prospects);
  }

 private:
  // All in hit points.
  static constexpr double kRoundWorth = 0.4;
  static constexpr double kPromiseWorth = 0.95;
  static constexpr double kPerCell = 0.3;
  static constexpr double kPeril = 6;

  /// Rounds in hand count fully, those on the floor less, and those that a soldier still carries least.
  static double roundsInReach(Game& game) {
    constexpr double kOnFloor = 0.6, kOnSoldier = 3, kPerArmour = 2;
    double rounds = game.run.gunammo;
    for (const Ammo* ammo : game.all<Ammo>(o_ammo)) rounds += kOnFloor * ammo->containsammo;
    for (const Troop* troop : game.all<Troop>(o_enemyplayer)) rounds += kOnSoldier - kPerArmour * troop->hp;
    return rounds;
  }

  static double duel(Game& game, const King& king) {
    constexpr int kFramesToJumpClear = 10;
    const Forecast forecast(game, king);
    const Player& player = *thePlayer(game);
    double cost = player.vsp >= 0 && forecast.crosses(game.bounds(player), kFramesToJumpClear) ? kPeril : 0;
    for (const Instance* bullet : game.all(o_playerbullet)) cost -= kPromiseWorth * forecast.damageBy(*bullet);
    return game.run.gunammo > 0 ? cost : cost + mopUp(game);
  }

  static double mopUp(Game& game) {
    const Vec2 here = thePlayer(game)->position();
    if (const Instance* ammo = game.nearest(o_ammo, here); ammo && game.view().contains(ammo->position()))
      return kPerCell * std::min(cellsTo(game, ammo->position()), kRange / Chart::kCell);
    return 0;
  }
};

}  // namespace

std::unique_ptr<Guide> kingGuide() { return std::make_unique<KingGuide>(); }

}  // namespace zephlin
