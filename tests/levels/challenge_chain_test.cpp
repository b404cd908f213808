// Every challenge whose levels stand, played as a player would: from a click on its card, room after room by the keys
// of each room's stored route, to its result room, deathless and quicker than the ruby asks.

#include <gmock/gmock.h>

#include "modes/challenges/catalogue.h"
#include "modes/challenges/medals.h"
#include "solve/replay_file.h"
#include "solve/trial.h"
#include "support/printers.h"

namespace zephlin {
namespace {

constexpr Kind kChallengesButton{"o_challengesbutton"};

/// The challenges whose first level is in the room order.
std::vector<const Challenge*> chainsThatStand() {
  const std::vector<Room>& order = sharedContent().rooms.order();
  std::vector<const Challenge*> standing;
  for (const Challenge& challenge : challenges())
    if (std::ranges::count(order, sharedContent().rooms.find(challenge.firstRoom())) > 0)
      standing.push_back(&challenge);
  return standing;
}

/// Lifts the list by the wheel, as a player would, until the card stands wholly on the screen, and lets it settle.
void scrollTo(Harness& run, Kind card) {
  const auto below = [&] { return run.game.bounds(*run.game.first(card)).bottom > kScreenHeight; };
  for (int notches = 0; below() && notches < 3; ++notches) {
    run.wheel(-1);
    run.wait(static_cast<int>(run.game.scaledFrames(90)));
  }
}

/// Through the card's own press, so that the run loses no frame between the click and its first room.
void pressOn(Harness& run, Kind card) {
  scrollTo(run, card);
  run.move(run.game.bounds(*run.game.first(card)).centre());
  run.game.input.set(MouseButton::left, true);
  run.wait();
  run.game.input.set(MouseButton::left, false);
}

/// Every card open, as after the story and World Six.
void openEveryCard(Game& game) {
  game.cosmetics.world = decltype(game.cosmetics.world)::filled(true);
  game.cosmetics.skin[17] = true;
}

class Chains : public testing::TestWithParam<const Challenge*> {};

TEST_P(Chains, AreWonFromTheCardWithoutADeathUnderTheRubyTime) {
  const Challenge& challenge = *GetParam();
  Harness run;
  run.watching = false;
  run.boot();
  Game& game = run.game;
  openEveryCard(game);
  for (Kind button : {o_start, o_funmodebutton, kChallengesButton}) run.click(button);
  ASSERT_EQ(game.room(), r_challenges);
  pressOn(run, challenge.card);
  ASSERT_EQ(game.room().text(), challenge.firstRoom());

  while (game.room() != challenge.resultRoom) {
    const Room room = game.room();
    const std::optional<Route> route = ReplayFile(room.text()).route("story");
    ASSERT_TRUE(route) << room << " has no stored route";
    const Playback playback = play(game, *route, Judge(game, {.name = "story"}));
    ASSERT_EQ(playback.outcome, Outcome::won) << room << " at frame " << playback.frames;
  }
  press(game, keys::none);

  const MedalBounds bounds(challenge.diamondtime);
  EXPECT_EQ(game.run.deaths, 0);
  EXPECT_LT(game.run.time, bounds.ruby) << "against a diamond time of " << challenge.diamondtime << " s";
  run.wait(static_cast<int>(game.scaledFrames(420)));
  EXPECT_EQ(game.records.challengetime[challenge.id], game.run.time);
  EXPECT_EQ(game.records.challengedeaths[challenge.id], 0);
  EXPECT_TRUE(challenge.beaten(game.cosmetics));
  EXPECT_EQ(game.stats.creditscurrency, static_cast<int>(challenge.credits)) << "paid at the multiplier of one player";
  run.steam.DownloadLeaderboardEntries(challenge.board, BoardRange::aroundUser, 0, 0);
  EXPECT_THAT(run.steam.poll().back().entries,
              testing::HasSubstr(fmt::format("\"score\":{}", std::llround(game.run.time * 1000))));
}

INSTANTIATE_TEST_SUITE_P(Challenges, Chains, testing::ValuesIn(chainsThatStand()),
                         [](const auto& info) { return std::string(info.param->chain); });

/// Every challenge level that stands in the room order, whether or not all its chain does yet.
std::vector<Room> challengeLevelsThatStand() {
  std::vector<Room> levels;
  for (const Room room : sharedContent().rooms.order())
    for (const Challenge& challenge : challenges())
      if (room.text().starts_with(fmt::format("r_{}lvl", challenge.chain))) levels.push_back(room);
  return levels;
}

class ChainedLevels : public testing::TestWithParam<Room> {};

// A level of a chain is entered with the random numbers wherever the levels before it left them, so its route must not
// hang on a single draw, such as a rocket's wobble or a guard's dodge.
TEST_P(ChainedLevels, AreWonByTheirRoutesFromOtherRandomStates) {
  const Room room = GetParam();
  const std::optional<Route> route = ReplayFile(room.text()).route("story");
  ASSERT_TRUE(route);
  for (const std::uint64_t seed : {1ull, 0x2545f4914f6cdd1dull, 0xc0ffee0ddf00dull}) {
    Harness run;
    begin(run, room, {.name = "story"});
    run.game.random = Random(seed);
    const Playback playback = play(run.game, *route, Judge(run.game, {.name = "story"}));
    EXPECT_EQ(playback.outcome, Outcome::won) << "from the random state " << seed << ", at frame " << playback.frames;
  }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ChainedLevels);
INSTANTIATE_TEST_SUITE_P(Challenges, ChainedLevels, testing::ValuesIn(challengeLevelsThatStand()),
                         [](const auto& info) { return std::string(info.param.text()); });

}  // namespace
}  // namespace zephlin
