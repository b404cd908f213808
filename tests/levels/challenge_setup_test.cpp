// What the set-up lines of the Invisible challenge do in play.

#include <gmock/gmock.h>

#include <algorithm>

#include "solve/trial.h"
#include "support/printers.h"

namespace zephlin {
namespace {

// Run in turn for both rooms, each in its own harness, with the room printed on failure because
// one test body serves the two.
TEST(ChallengeRooms, TurnTheStarsOfTheFirstTwoInvisibleRooms) {
  for (auto [room, heading] : {std::pair{Room("r_invisiblelvl1"), 225.0}, {Room("r_invisiblelvl2"), 80.0}}) {
    Harness run;
    run.boot();
    // Stars that exist before the room is played are remembered by id, so that the loop below
    // passes over any of them that are still there.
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
    // Without this count a room that sowed no stars would pass, as the heading check would never
    // run.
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
