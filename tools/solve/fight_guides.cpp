#include "solve/fight_guides.h"

#include <algorithm>

#include "enemies/bosses/king.h"
#include "enemies/bosses/piano.h"
#include "enemies/troop.h"
#include "player/gun.h"
#include "player/player.h"
#include "solve/chart.h"

namespace zephlin {
namespace {

/// Fights have long waits in them, so every few seconds count as a stage of their own; else the search gives up.
Guide::Estimate estimateOf(const Game& game, int errands, double cells, std::uint64_t stage = 0) {
  constexpr double kStageSeconds = 4;
  const auto period = static_cast<std::uint64_t>(game.uptime() / kStageSeconds);
  return {errands * kErrandCost + cells, hashWith(hashWith(stage, errands), period)};
}

double cellsTo(Game& game, Vec2 place) { return distanceBetween(thePlayer(game)->position(), place) / Chart::kCell; }

/// Stays by the button for three presses, then by the place where the door will be.
class HotDogGuide : public Guide {
 public:
  void observe(Game& game, int& presses) override { presses += game.first(o_buttonadvantage)->framesToAlarm(0) == 1; }

  Estimate estimate(Game& game, int presses) override {
    constexpr int kPresses = 3;
    constexpr Vec2 kDoor{834, 640};
    const Instance& button = *game.first(o_buttonadvantage);
    const int left = std::max(0, kPresses - presses - (button.framesToAlarm(0) > 1));
    return estimateOf(game, left, cellsTo(game, left > 0 ? button.position() : kDoor));
  }
};

/// Follows the waypoints, and prefers the games in which the buttons along them were really pressed.
class ButtonRunGuide : public Guide {
 public:
  explicit ButtonRunGuide(std::unique_ptr<Guide> path) : path_(std::move(path)) {}

  void observe(Game& game, int& progress) override { path_->observe(game, progress); }

  Estimate estimate(Game& game, int progress) override {
    constexpr int kWeight = 20;
    const Estimate along = path_->estimate(game, progress);
    return estimateOf(game, kWeight * pressesLeft(game.bosses), along.cost, along.stage);
  }

 private:
  virtual int pressesLeft(const BossFights& fight) const = 0;

  std::unique_ptr<Guide> path_;
};

class HammerGuide : public ButtonRunGuide {
 public:
  using ButtonRunGuide::ButtonRunGuide;

 private:
  int pressesLeft(const BossFights& fight) const override { return fight.boss2health - fight.boss2button; }
};

class LavaGuide : public ButtonRunGuide {
 public:
  using ButtonRunGuide::ButtonRunGuide;

  /// The door opens before the lava is beaten; the route waits for the win.
  bool forbids(Game& game) override {
    return !game.run.boss[4] && game.distance(*thePlayer(game), o_door) < Chart::kCell;
  }

 private:
  int pressesLeft(const BossFights& fight) const override { return std::ranges::count(fight.lavabuttonconfirm, false); }
};

/// Plays the tune without a slip, and like a person: no note before it has been shown.
class PianoGuide : public Guide {
 public:
  bool forbids(Game& game) override {
    const BossFights& fight = game.bosses;
    for (int note = 1; note <= fight.pianobutton.size() && fight.pianohealth > 0; ++note) {
      const int entered = fight.pianobuttonconfirm[note];
      if (entered != 0 && (entered != fight.pianobutton[note] || note > notesKnown(game))) return true;
    }
    return game.audio.playing(snd_pianofail);
  }

  Estimate estimate(Game& game, int) override {
    constexpr Vec2 kMiddle{496, 672}, kDoor{832, 672};
    constexpr int kStageWeight = 10;
    constexpr double kFramesPerCell = 2;
    const BossFights& fight = game.bosses;
    const int errands = fight.pianohealth * kStageWeight + fight.pianotries;
    if (fight.pianohealth == 0) return estimateOf(game, errands, cellsTo(game, kDoor));

    const int next = 1 + std::ranges::count_if(fight.pianobuttonconfirm, [](int note) { return note != 0; });
    if (next > notesKnown(game)) return estimateOf(game, errands, cellsTo(game, kMiddle));
    const auto keys = game.all<PianoKey>(kPianoStages[stageOf(game)].keys);
    const PianoKey& key = **std::ranges::find(keys, fight.pianobutton[next], &PianoKey::button);
    return estimateOf(game, errands, cellsTo(game, key.position()) + std::max(0.0, key.cooldown) / kFramesPerCell);
  }

 private:
  static std::size_t stageOf(const Game& game) { return kPianoStages.size() - game.bosses.pianohealth; }
  static int notesKnown(Game& game) {
    const std::size_t stage = stageOf(game);
    const int shown = game.first<PianoKey>(kPianoStages[stage].keys)->notesShown();
    return std::max(shown, stage > 0 ? kPianoStages[stage - 1].notes : 0);
  }
};

/// Wears the king down, and when rounds are short saves them for his jumps and gathers more.
class KingGuide : public Guide {
 public:
  Estimate estimate(Game& game, int) override {
    constexpr Vec2 kArena{1536, 608};
    const King* king = game.first<King>(o_kingboss);
    if (!king) return estimateOf(game, 0, 0);
    const double rounds = roundsInReach(game, *king);
    const double shortage = std::max(0.0, king->hp - kDamagePerRound * rounds);
    const double cost = king->hp + kShortageWeight * shortage - kRoundWorth * rounds;
    if (king->state == King::State::waiting) return estimateOf(game, 2, cost + cellsTo(game, kArena));
    return estimateOf(game, 1, cost + kDetourWeight * detour(game, *king, shortage > 0));
  }

 private:
  static constexpr double kDamagePerRound = 1.5;
  static constexpr double kShortageWeight = 3;
  static constexpr double kRoundWorth = 0.5;
  static constexpr double kDetourWeight = 0.3;
  static constexpr double kRange = 220;

  /// Rounds in hand count fully, those on the floor or on a soldier less, and a bullet only while it may still hit.
  static double roundsInReach(Game& game, const King& king) {
    constexpr double kOnFloor = 0.6, kOnSoldier = 5;
    double rounds =
        game.run.gunammo + kOnSoldier * (game.count(o_enemyplayer) + game.count(o_enemytroopprojectileboss5));
    for (const Ammo* ammo : game.all<Ammo>(o_ammo)) rounds += kOnFloor * ammo->containsammo;
    for (const Troop* troop : game.all<Troop>(o_enemyplayer)) rounds -= troop->hp;
    for (const Instance* bullet : game.all(o_playerbullet))
      rounds += headsFor(*bullet, &king) || headsFor(*bullet, game.nearest(o_enemyplayer, bullet->position()));
    return rounds;
  }

  static bool headsFor(const Instance& bullet, const Instance* target) {
    if (!target) return false;
    const double ahead = (target->x - bullet.x) * stepToward(bullet.direction, 1).x;
    return ahead > 0 && distanceBetween(bullet.position(), target->position()) < kRange;
  }

  /// In cells, to where he is of most use.
  static double detour(Game& game, const King& king, bool gathering) {
    const Vec2 here = thePlayer(game)->position();
    const Instance* ammo = game.nearest(o_ammo, here);
    if (gathering && ammo && game.view().contains(ammo->position())) return cellsTo(game, ammo->position());
    const Instance* target = king.state == King::State::patrolling ? &king : game.nearest(o_enemyplayer, here);
    return target ? std::max(0.0, std::abs(target->x - here.x) - kRange / 2) / Chart::kCell : 0;
  }
};

}  // namespace

std::unique_ptr<Guide> fightGuide(const Game& start, std::unique_ptr<Guide> path) {
  const Room room = start.room();
  if (room == r_boss1) return std::make_unique<HotDogGuide>();
  if (room == r_boss2) return std::make_unique<HammerGuide>(std::move(path));
  if (room == r_boss3) return std::make_unique<PianoGuide>();
  if (room == r_boss4) return std::make_unique<LavaGuide>(std::move(path));
  if (room == r_boss5) return std::make_unique<KingGuide>();
  return path;
}

}  // namespace zephlin
