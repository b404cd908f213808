/*
 * Offers named facts about the game to set-up lines and adds instances that a level needs but did
 * not place. The facts are lambdas that read the game when they are called, not when they are
 * registered, while the companions follow from the layout's own placements.
 */
#include "core/room_rules.h"

#include <algorithm>

#include "core/game.h"

namespace zephlin {
namespace {

void addCompanions(RoomLayout& layout, const Kinds& kinds) {
  const auto placed = [&](Kind kind) -> std::optional<Vec2> {
    for (const Placement& placement : layout.placements)
      if (kinds.countsAs(placement.kind, kind)) return placement.position;
    return std::nullopt;
  };
  const auto add = [&](Kind kind, Vec2 position) {
    // An instance that the level placed itself is kept, and no second one is added.
    if (!placed(kind)) layout.placements.push_back({.kind = kind, .position = position});
  };
  if (const auto player = placed(o_player)) {
    // Larger in one direction is enough; a level of exactly the screen's size gets no camera.
    if (layout.size.x > kScreenWidth || layout.size.y > kScreenHeight) add(o_smoothcamera, *player);
    // The middle of the layout: 2000 by 1200 gives (1000, 600).
    add(o_3ddot, layout.size * 0.5);
  }
  if (placed(o_allliquids)) add(obj_controller_wave, {});
}

}  // namespace

void addRoomRules(Rooms& rooms) {
  rooms.addFact("hardmode", [](const Game& game) -> double { return game.mode.hardmode; });
  rooms.addFact("hardmodedifficulty", [](const Game& game) -> double { return game.mode.hardmodedifficulty; });
  rooms.addFact("endless", [](const Game& game) -> double { return game.mode.endless; });
  rooms.addFact("deaths", [](const Game& game) -> double { return game.run.deaths; });
  rooms.addFact("checkpointX", [](const Game& game) { return game.checkpoint.checkpointX; });
  rooms.addFact("checkdeposit", [](const Game& game) -> double { return game.run.checkdeposit; });
  rooms.addFact("multiplayerplayers", [](const Game& game) -> double { return game.lobby.multiplayerplayers; });
  rooms.addFact("blockbackgroundsettings",
                [](const Game& game) -> double { return game.settings.blockbackgroundsettings; });
  rooms.addFinisher(addCompanions);
}

}  // namespace zephlin
