/*
 * Leads the search through an ordinary room by distances on a Chart. PathGuide turns what is left
 * to do into errands, adds the charted distance to the next target, and names the stage by the
 * waypoints passed and the pickups still there. observe has to move `passed` on before estimate
 * reads it. guideFor hands the path guide to fightGuide, which may wrap, drop or return it.
 */
#include "solve/guide.h"

#include <unordered_map>

#include "player/player.h"
#include "solve/chart.h"
#include "solve/fight_guides.h"

namespace zephlin {
namespace {

class PathGuide : public Guide {
 public:
  PathGuide(Game& start, const Variant& variant, std::vector<Waypoint> waypoints)
      : chart_(start, steered(start, variant.racer).body->grv),
        variant_(variant),
        waypoints_(std::move(waypoints)),
        keysAtStart_(start.count(o_key)) {
    for (Kind kind : {o_anyitem, o_key, o_specialcoin})
      for (const Instance* pickup : start.all(kind)) pickups_.push_back(pickup->id());
  }

  // A loop, because one spot may satisfy several waypoints in a row; passed ones are not taken
  // back.
  void observe(Game& game, int& passed) override {
    while (passed < std::ssize(waypoints_) && isAt(game, waypoints_[passed], variant_.racer)) ++passed;
  }

  Estimate estimate(Game& game, int passed) override {
    std::uint64_t stage = hashWith(1, passed);
    for (InstanceId pickup : pickups_) stage = hashWith(stage, game.find(pickup) != nullptr);
    // The field is worked out for the first game to reach a stage and reused by later ones, so
    // whatever changes the targets has to be hashed into the stage.
    auto [field, fresh] = fields_.try_emplace(stage);
    if (fresh) field->second = chart_.distancesTo(game, targets(game, passed));

    // Where the last key shuts blocks, keys may have to be left lying, and the waypoints say until when.
    const int ahead = static_cast<int>(waypoints_.size()) - passed;
    // With 3 keys at the start and 1 taken, this stays 3 as long as waypoints and a locked block
    // remain, so an early key earns nothing; then it falls to 2.
    const int keysLeft = ahead > 0 && game.exists(o_lockedblock) ? keysAtStart_ : game.count(o_key);
    const int errands = ahead + keysLeft + coinsLeft(game);
    const Steered player = steered(game, variant_.racer);
    return {errands * kErrandCost + chart_.read(field->second, player.centre, player.color), stage};
  }

 private:
  int coinsLeft(const Game& game) const { return variant_.coin ? game.count(o_specialcoin) : 0; }

  std::vector<Waypoint> targets(Game& game, int passed) const {
    if (passed < std::ssize(waypoints_)) return {waypoints_[passed]};
    std::vector<Waypoint> cells;
    const auto addAll = [&](Kind kind) {
      for (const Instance* instance : game.all(kind))
        for (Vec2 cell : chart_.cellsOf(game.bounds(*instance))) cells.push_back({cell});
    };
    addAll(o_key);
    if (coinsLeft(game) > 0) addAll(o_specialcoin);
    // Exits become targets once no key or wanted coin is left.
    if (!cells.empty()) return cells;
    if (variant_.secret) {
      addAll(o_eastereggtp);
    } else {
      addAll(o_door);
      addAll(o_lockeddoor);
    }
    return cells;
  }

  Chart chart_;
  Variant variant_;
  std::vector<Waypoint> waypoints_;
  int keysAtStart_;
  std::vector<InstanceId> pickups_;
  std::unordered_map<std::uint64_t, Chart::Field> fields_;
};

}  // namespace

bool isAt(Game& game, const Waypoint& waypoint, int racer) {
  constexpr double kReach = 26;
  const Steered player = steered(game, racer);
  // Cell (3, 5) has its middle at (112, 176).
  const Vec2 middle = (waypoint.cell + Vec2{0.5, 0.5}) * Chart::kCell;
  return player && Rect::around(middle, kReach).contains(player.centre) &&
         (waypoint.color == ColorCode::none || waypoint.color == player.color);
}

std::unique_ptr<Guide> pathGuide(Game& start, const Variant& variant, std::vector<Waypoint> waypoints) {
  return std::make_unique<PathGuide>(start, variant, std::move(waypoints));
}

std::unique_ptr<Guide> guideFor(Game& start, const Variant& variant, std::vector<Waypoint> waypoints) {
  return fightGuide(start, pathGuide(start, variant, std::move(waypoints)));
}

}  // namespace zephlin
