// A challenge from its card to its result room, and what the list and the result make of the records.

#include <gmock/gmock.h>

#include "core/back.h"
#include "core/saves.h"
#include "modes/challenges/medals.h"
#include "support/level.h"

namespace zephlin {
namespace {

using testing::HasSubstr;

constexpr Kind kTutorialCard{"o_tutorialchallengebutton"};
constexpr Kind kLadderCard{"o_ladderchallengebutton"};
constexpr Sprite kMedals{"s_medals"};
constexpr Room kTutorial1{"r_tutoriallvl1"};
constexpr Room kTutorial2{"r_tutoriallvl2"};
constexpr std::string_view kWalkToTheDoor = "grid\n....\nP..D\nWWWW\n";

constexpr int kTutorial = 9;
constexpr int kLadder = 8;
constexpr int kWorldSix = 7;
constexpr int kWater = 11;
constexpr int kSpike = 10;
constexpr int kGraduatedHat = 1;

/// A started game in the main menu, whose tutorial challenge is two rooms of the test's own.
class Challenges : public testing::Test {
 protected:
  Challenges() {
    run.boot();
    layTutorial();
  }

  void layTutorial() {
    run.game.defineOrder(
        {run.replace(kTutorial1, kWalkToTheDoor), run.replace(kTutorial2, kWalkToTheDoor), r_tutorialwin});
  }

  /// As a player gets there, and until every card has read its records.
  void openList() {
    for (Kind button : {o_start, o_funmodebutton, o_challengesbutton}) run.click(button);
    run.wait(2);
  }

  void walkToTheDoor() {
    const Room from = game.room();
    run.hold(vk_right);
    ASSERT_TRUE(run.waitUntil([&] { return game.room() != from; }));
    run.release(vk_right);
  }

  /// Until the result display has shown its last line.
  void watchResult() { run.wait(static_cast<int>(game.scaledFrames(420))); }

  bool achieved(std::string_view name) const { return run.steam.GetAchievement(name); }

  bool drawsSprite(Sprite sprite) const {
    return std::ranges::any_of(run.picture.all<draw::Sprite>(), [&](const draw::Sprite& drawn) {
      return drawn.sprite == game.assets().indexOf(sprite);
    });
  }

  /// The user's own entry on a board, as the small board would ask for it.
  std::string ownEntry(std::string_view board) {
    run.steam.DownloadLeaderboardEntries(board, BoardRange::aroundUser, 0, 0);
    return run.steam.poll().back().entries;
  }

  static constexpr Kind o_challengesbutton{"o_challengesbutton"};

  Stage run;
  Game& game = run.game;
};

TEST_F(Challenges, APlayedChainKeepsItsRecordsUploadsItsTimeAndPaysAtOnce) {
  openList();
  ASSERT_EQ(game.room(), r_challenges);
  run.click(kTutorialCard);
  EXPECT_EQ(game.room(), kTutorial1);
  EXPECT_TRUE(game.mode.challenges);
  EXPECT_TRUE(game.audio.playing(m_heaven));
  EXPECT_FALSE(game.audio.playing(m_funmodemusic));
  EXPECT_EQ(run.presence.status().details, "Playing Tutorial Challenge (lol noob)");

  run.tap(kRestartKey);
  ASSERT_TRUE(run.waitUntil([&] { return game.exists(o_player); }));
  ASSERT_NO_FATAL_FAILURE(walkToTheDoor());
  EXPECT_EQ(game.room(), kTutorial2);
  ASSERT_NO_FATAL_FAILURE(walkToTheDoor());
  ASSERT_EQ(game.room(), r_tutorialwin);
  const double time = game.run.time;
  watchResult();

  EXPECT_EQ(game.run.time, time) << "the clock stops at the finish";
  EXPECT_EQ(game.records.challengetime[kTutorial], time);
  EXPECT_EQ(game.records.challengedeaths[kTutorial], 1);
  EXPECT_TRUE(run.shows("NEW HIGHSCORE!"));
  EXPECT_TRUE(run.shows("Epic!"));
  EXPECT_TRUE(drawsSprite(kMedals));
  EXPECT_TRUE(achieved("FIRST_CHALLENGE"));
  EXPECT_THAT(ownEntry("Tutorial Challenge Time"), HasSubstr(fmt::format("\"score\":{}", std::llround(time * 1000))));
  EXPECT_TRUE(game.audio.playing(m_goodending));
  EXPECT_EQ(game.cosmetics.hat[kGraduatedHat], HatState::forSale);
  EXPECT_EQ(game.stats.creditscurrency, 2);

  // Quitting here loses nothing.
  Harness restarted(run.files);
  restarted.boot();
  EXPECT_EQ(restarted.game.records.challengetime[kTutorial], time);
  EXPECT_EQ(restarted.game.records.challengedeaths[kTutorial], 1);
  EXPECT_EQ(restarted.game.cosmetics.hat[kGraduatedHat], HatState::forSale);
  EXPECT_EQ(restarted.game.stats.creditscurrency, 2);

  run.tap(vk_escape);
  EXPECT_EQ(game.room(), r_mainmenu);
  EXPECT_TRUE(game.audio.playing(m_mainmenu));
  openList();
  EXPECT_TRUE(run.shows(fmt::format("Best Time: {:.2f}", time)));
  EXPECT_TRUE(run.shows("Least Deaths: 1"));
}

}  // namespace
}  // namespace zephlin
