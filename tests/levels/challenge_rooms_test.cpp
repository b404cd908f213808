// The challenge rooms whose placed pieces carry set-up of their own: which of them stand after so many deaths in the
// run, and how the tuned ones behave.

#include <gmock/gmock.h>

#include <algorithm>

#include "solve/trial.h"
#include "support/printers.h"

namespace zephlin {
namespace {

/// For each placed piece with set-up, in placed order: whether it stands once the room has started.
std::vector<bool> standing(Room room, int deaths) {
  Harness run;
  begin(run, room, {.name = "story", .deaths = deaths});
  std::vector<bool> stands;
  for (const Placement& piece : sharedContent().rooms.layout(room).placements) {
    if (piece.setup.empty()) continue;
    stands.push_back(std::ranges::any_of(run.game.all(piece.kind), [&](const Instance* instance) {
      return instance->x == piece.position.x && instance->y == piece.position.y;
    }));
  }
  return stands;
}

struct Standing {
  const char* room;
  int deaths;
  std::vector<bool> stands;
};

class AfterDeaths : public testing::TestWithParam<Standing> {};

TEST_P(AfterDeaths, KeepTheirPieces) {
  const Standing& expected = GetParam();
  EXPECT_EQ(standing(Room(expected.room), expected.deaths), expected.stands);
}

// The ferry's aids come with a struggling run; the well's hidden spikes go with one.
INSTANTIATE_TEST_SUITE_P(Blind, AfterDeaths,
                         testing::Values(Standing{"r_blindlvl5", 0, {false, false, false, false, false}},
                                         Standing{"r_blindlvl5", 10, {false, false, false, false, true}},
                                         Standing{"r_blindlvl5", 20, {true, false, true, false, true}},
                                         Standing{"r_blindlvl5", 29, {true, true, true, false, true}},
                                         Standing{"r_blindlvl5", 30, {true, true, true, true, true}},
                                         Standing{"r_blindlvl6", 20, {true, true, true, true, true}},
                                         Standing{"r_blindlvl6", 21, {false, false, true, true, true}},
                                         Standing{"r_blindlvl6", 46, {false, false, false, true, false}},
                                         Standing{"r_blindlvl6", 56, {false, false, false, false, false}}));

TEST(TheLamplightersRaft, SetsOffToTheRight) {
  Harness run;
  begin(run, Room("r_blindlvl7"), {.name = "story"});
  const Instance* raft = run.game.first(o_blueblockmove);
  ASSERT_NE(raft, nullptr);
  const double start = raft->x;
  run.wait(10);
  EXPECT_GT(run.game.first(o_blueblockmove)->x, start);
}

TEST(TheLastLapsGun, FiresEvery140Frames) {
  Harness run;
  begin(run, Room("r_speedlvl7"), {.name = "story"});
  std::vector<int> shots;
  std::size_t flying = 0;
  for (int frame = 0; frame < 400 && shots.size() < 2; ++frame) {
    run.wait();
    const std::size_t now = run.game.all(o_bulletright).size();
    if (now > flying) shots.push_back(frame);
    flying = now;
  }
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[1] - shots[0], 140, 1) << "and not the 84 of an untuned gun";
}

}  // namespace
}  // namespace zephlin
