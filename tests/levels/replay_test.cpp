/*
 * Plays each stored route from the start of its room in a fresh game and demands a win for every
 * variant, with no hold shorter than the fair limit at that variant's rate.
 */
#include <gmock/gmock.h>

#include "solve/replay_file.h"
#include "solve/trial.h"
#include "support/printers.h"

namespace zephlin {
namespace {

class Replays : public testing::TestWithParam<Room> {};

TEST_P(Replays, WinEveryVariantWithFairInput) {
  const Room room = GetParam();
  const ReplayFile stored(room.text());
  for (const Variant& variant : variantsOf(room)) {
    SCOPED_TRACE(std::string(room.text()) + " " + variant.name + "; build/solve finds a new route");
    const std::optional<Route> route = stored.route(variant.name);
    // A missing route ends the test for this room, so its later variants are not played; a failed
    // expectation below lets the loop go on.
    ASSERT_TRUE(route);
    EXPECT_GE(route->shortestHold(), shortestFairHold(room, variant.rate));

    Harness run;
    begin(run, room, variant);
    const Playback playback = play(run.game, *route, Judge(run.game, variant));
    EXPECT_EQ(playback.outcome, Outcome::won)
        << (playback.outcome == Outcome::lost ? "lost" : "not through") << " at frame " << playback.frames;
  }
}

INSTANTIATE_TEST_SUITE_P(Story, Replays, testing::ValuesIn(provableRooms()),
                         [](const auto& info) { return std::string(info.param.text()); });
INSTANTIATE_TEST_SUITE_P(Races, Replays, testing::ValuesIn(raceRooms()),
                         [](const auto& info) { return std::string(info.param.text()); });

}  // namespace
}  // namespace zephlin
