/*
 * Plays whole campaigns from stored routes, room after room until r_theend, and then checks what
 * the complete run has earned. playThrough does the playing; the tests differ in the campaign they
 * hand it and in the records they read afterwards.
 */
#include "solve/campaign.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace zephlin {
namespace {

/// Plays from an empty folder to the end room by clicks and keys alone.
void playThrough(Harness& run, const Campaign& campaign) {
  // The loop asks for the route of whichever room the game is in, so the order of rooms comes from
  // play itself. A missing route or a lost room ends it.
  begin(run, campaign);
  Game& game = run.game;
  while (game.room() != r_theend) {
    const Room room = game.room();
    const std::optional<Route> route = campaign.routeFor(room);
    ASSERT_TRUE(route) << room;
    const Playback playback = play(game, *route, Judge(game, campaign.variantFor(room)));
    ASSERT_EQ(playback.outcome, Outcome::won)
        << room << " at frame " << playback.frames << "; build/solve --campaigns records the runs again";
  }
  // Lets go of the keys that the last route may still hold.
  press(game, keys::none);
  EXPECT_EQ(game.run.deaths, 0);
}

class StoryCampaigns : public testing::TestWithParam<Campaign> {};

TEST_P(StoryCampaigns, AreWonQuicklyEnoughForEveryWorldsAchievement) {
  Harness run;
  // An ASSERT inside playThrough leaves only that function, so this wrapper is needed to stop the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(playThrough(run, GetParam()));
  EXPECT_EQ(run.game.window.rate, GetParam().rate);
  for (int world = 1; world <= kWorldCount; ++world) {
    // World 1 may use its full 120 seconds; later ones must keep a tenth in reserve, so world 2
    // has 162 of its 180.
    const double limit = 60.0 * (world + 1), share = world == 1 ? 1 : 0.9;
    EXPECT_LT(run.game.run.worldtime[world], limit * share) << "world " << world;
    EXPECT_TRUE(run.steam.GetAchievement("WORLD_" + std::to_string(world) + "_QUICK")) << world;
  }

  ASSERT_TRUE(run.waitUntil([&] { return run.game.exists(o_creditsbutton); }, 6000));
  run.click(o_creditsbutton);
  EXPECT_EQ(run.game.room(), r_credits);
}

INSTANTIATE_TEST_SUITE_P(AtTheSlowestAndFastestRates, StoryCampaigns, testing::Values(kCampaigns[0], kCampaigns[3]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Campaigns, OneRunTakesEveryCoin) {
  Harness run;
  ASSERT_NO_FATAL_FAILURE(playThrough(run, kCampaigns[1]));
  EXPECT_EQ(run.game.stats.totalcoins, 100);
}

TEST(Campaigns, TheHardestDifficultyIsWonWithinItsTimeLimit) {
  Harness run;
  ASSERT_NO_FATAL_FAILURE(playThrough(run, kCampaigns[2]));
  EXPECT_EQ(run.game.records.hardmodeunlock, 8);
}

}  // namespace
}  // namespace zephlin
