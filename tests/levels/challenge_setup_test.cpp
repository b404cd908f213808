// The set-up lines that the Ladder and Invisible challenges rest on, and what they do in play.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "solve/trial.h"
#include "support/printers.h"

namespace zephlin {
namespace {

/// Each piece that carries a set-up line, in placement order, as "kind: steps".
std::vector<std::string> setUpPieces(Room room) {
  std::vector<std::string> pieces;
  for (const Placement& piece : sharedContent().rooms.layout(room).placements) {
    if (piece.setup.empty()) continue;
    std::string text(piece.kind.text());
    for (const SetupStep& step : piece.setup) {
      text += step.action == SetupStep::Action::sprite ? fmt::format(" sprite {}", step.sprite.text())
              : step.action == SetupStep::Action::set  ? fmt::format(" {} {}", step.field, step.value.word)
                                                       : " other";
    }
    pieces.push_back(text);
  }
  return pieces;
}

TEST(ChallengeRooms, CarryTheSetUpOfTheirTableAndNoOther) {
  const std::string invisible = "o_invisibleblock sprite s_lockeddoor image_alpha 0";
  const std::map<std::string, std::vector<std::string>> expected{
      {"r_invisiblelvl1", {"o_customstarbackground customdirection 225"}},
      {"r_invisiblelvl2", {"o_customstarbackground customdirection 80"}},
      {"r_invisiblelvl6", {"o_door sprite s_lockeddoor", invisible}},
  };
  for (Room room : sharedContent().rooms.order()) {
    const std::string_view name = room.text();
    if (!name.starts_with("r_ladderlvl") && !name.starts_with("r_invisiblelvl")) continue;
    const auto listed = expected.find(std::string(name));
    EXPECT_EQ(setUpPieces(room), listed == expected.end() ? std::vector<std::string>() : listed->second) << name;
  }
}

TEST(ChallengeRooms, TurnTheStarsOfTheFirstTwoInvisibleRooms) {
  for (auto [room, heading] : {std::pair{Room("r_invisiblelvl1"), 225.0}, {Room("r_invisiblelvl2"), 80.0}}) {
    Harness run;
    run.boot();
    std::vector<InstanceId> fromTheMenu;
    for (const Instance* star : run.game.all(o_star)) fromTheMenu.push_back(star->id());
    run.play(room);
    run.wait(30);
    int sown = 0;
    for (const Instance* star : run.game.all(o_star)) {
      if (std::ranges::find(fromTheMenu, star->id()) != fromTheMenu.end()) continue;
      EXPECT_EQ(star->direction, heading) << room;
      ++sown;
    }
    EXPECT_GT(sown, 0) << room;
  }
}

TEST(ChallengeRooms, HideALockedDoorInTheLastInvisibleRoomAndDressTheRealOneAsLocked) {
  Harness run;
  run.play(Room("r_invisiblelvl6"));
  const Instance& exit = *run.game.first(o_door);
  const Instance& hidden = *run.game.first(o_invisibleblock);
  EXPECT_EQ(exit.sprite_index, s_lockeddoor);
  EXPECT_FALSE(run.game.exists(o_key));
  EXPECT_EQ(hidden.image_alpha, 0);
  EXPECT_EQ(run.game.bounds(hidden).bottom - run.game.bounds(hidden).top, 64) << "as tall as a door";
}

}  // namespace
}  // namespace zephlin
