/*
 * Checks what the title screen writes and reacts to: the player count fetched from the web, the
 * splash texts and the achievements hidden in some of them. Most splash tests put a chosen splash
 * number straight into the overlay and read the words from the drawn frame, so they do not depend
 * on the random choice, which has a test of its own. Web replies, date, connection and frame rate
 * are set by the test before the frames that use them.
 */
#include "core/saves.h"
#include "menu_run.h"
#include "menus/title/title_overlay.h"
#include "platform/build_settings.h"

namespace zephlin {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class Title : public testing::Test {
 protected:
  // Replaces the splash with a newly built one, so its text reflects the date and progress at the
  // time of the call. After changing either, call it again.
  std::string showSplash(int number) {
    game.first<TitleOverlay>(o_version)->splash = Splash(game, number);
    run.wait();
    return run.wordsAt(5, 5);
  }

  // Entering the room again asks for the count again; the waits give the scripted reply time to
  // arrive.
  void revisit() {
    game.restartRoom();
    run.wait(3);
  }

  MenuRun run;
  Game& game = run.game;
};

// The cases share one game and build on each other. The first sets 4711, which a failed status and
// a body that is too short must leave alone. In the last, the 24 nines in front and the 7 at the
// end lie outside the part that is read, and the comma is dropped: "12,3" gives 123.
TEST_F(Title, ReadsThePlayerCountByPositionAndKeepsItWhenAReplyIsUseless) {
  struct Case {
    std::string body;
    int status;
    double count;
  };
  for (const Case& reply : {Case{R"({"response":{"player_count":4711,"result":1}})", 0, 4711},
                            {R"({"response":{"player_count":5,"result":1}})", 500, 4711},
                            {"12345", 0, 4711},
                            {std::string(24, '9') + "12,3.........7", 0, 123}}) {
    run.web.script("appid=" + std::to_string(build_settings::kSteamAppId), reply.body, reply.status);
    revisit();
    EXPECT_EQ(game.online.playercount, reply.count) << reply.body;
  }
}

// The count is the sum of both games, so 1 and 1 show "2". The multiplier is 1.35 in all three
// cases but appears just in the last, where two players are on.
TEST_F(Title, ShowsTheCountTheMultiplierOrTheOfflineNotice) {
  run.wait(3);
  game.online.creditsmultiplier = 1.35;
  for (auto [full, demo, count, below] :
       {std::tuple{0, 0, "0 :(", ""}, {1, 0, "1", ""}, {1, 1, "2", "CREDITS MULTIPLIER: 1.35X"}}) {
    game.online.playercount = full;
    game.online.playercountdemo = demo;
    run.wait();
    EXPECT_EQ(run.wordsAt(32, 712), std::string("Current Number of Gamers: ") + count);
    EXPECT_EQ(run.wordsAt(32, 732), below);
  }
  run.web.setConnected(false);
  run.wait();
  // Joining both rows checks that the notice stands in one of them and the other is empty.
  EXPECT_EQ(run.wordsAt(32, 712) + run.wordsAt(32, 732), "NOT CONNECTED TO THE INTERNET");
}

TEST_F(Title, EveryPlainSplashHasItsOwnFinishedText) {
  std::set<std::string> seen;
  // Negative numbers are the date splashes and positive ones the regular entries; 0 belongs to
  // neither. A '{' in the text would be a placeholder that was not filled in, and the set catches
  // a text used twice.
  for (int number = -kDateSplashes; number <= kRegularSplashes - 2; ++number) {
    if (number == 0) continue;
    const std::string text = showSplash(number);
    EXPECT_TRUE(!text.empty() && text.find('{') == text.npos && seen.insert(text).second) << number << ": " << text;
  }
}

TEST(SplashChoice, SpecialDaysReplaceTheRegularEntries) {
  const auto& birth = build_settings::kMakerBirth;
  // Month, day, and the lowest and highest number allowed. December 25 and January 7 share the
  // range from -18 to -5, and their neighbours, December 24 and January 8, must fall back to the
  // regular entries. The choice is random, hence fifty draws a day.
  const std::tuple<int, int, int, int> days[] = {{5, 14, -1, -1},  {4, 1, -2, -2},    {birth.month, birth.day, -3, -3},
                                                 {10, 31, -4, -4}, {12, 25, -18, -5}, {1, 7, -18, -5},
                                                 {12, 24, 1, 549}, {1, 8, 1, 549}};
  Random random;
  for (auto [month, day, lowest, highest] : days) {
    for (int visit = 0; visit < 50; ++visit)
      ASSERT_THAT(chooseSplash({2024, month, day}, random), AllOf(Ge(lowest), Le(highest))) << month << "-" << day;
  }
}

TEST_F(Title, ComputedSplashesFollowTheDateAndTheProgress) {
  game.machine.now = {2024, 5, 14, 10, 12, 45};
  EXPECT_THAT(showSplash(28), HasSubstr("Tuesday"));
  EXPECT_THAT(showSplash(56), HasSubstr("14.5.2024"));
  EXPECT_THAT(showSplash(372), HasSubstr(" 5 years"));
  // 5097600 seconds are 59 days of 86400, which is 14 May to 12 July. The clock time of 10:12:45
  // does not enter the sum.
  game.machine.now = {2019, 7, 12, 10, 12, 45};
  EXPECT_THAT(showSplash(371), HasSubstr(" 1.93 months"));
  EXPECT_THAT(showSplash(373), HasSubstr("5097600 seconds"));

  game.cosmetics.world[2] = true;
  EXPECT_THAT(showSplash(446), HasSubstr("World 2: beaten"));
  game.records.hardmodeunlock = 8;
  showSplash(538);
  EXPECT_EQ(run.textAt(5, 5)->color, c_lime);
  game.records.hardmodeunlock = 9;
  EXPECT_EQ(showSplash(538), "");
}

TEST_F(Title, TheTrapSpringsOnlyInItsCorner) {
  showSplash(375);
  // x = 180 is just outside the corner and x = 179 inside it, so the right edge is exclusive.
  run.click({180, 10});
  EXPECT_EQ(run.wordsAt(5, 5), "DON'T CLICK ME!");
  run.click({179, 31});
  EXPECT_THAT(run.wordsAt(5, 5), HasSubstr("You clicked"));
  EXPECT_TRUE(run.steam.GetAchievement("JEBAITED"));
}

TEST_F(Title, ACookieIsBakedEvenByThePressThatLeavesTheScreen) {
  showSplash(399);
  run.click({900, 200});
  // This press both starts the game and counts as the second cookie.
  run.click(o_start);
  EXPECT_EQ(game.stats.cookies, 2);
  EXPECT_TRUE(run.steam.GetAchievement("COOKIE_CLICKER"));
}

TEST_F(Title, TheCountdownRunsInRealSeconds) {
  run.setRate(120);
  const std::string text = showSplash(392);
  // Reads the remaining time out of the text. The search starts at a digit from 1 to 5, so it
  // relies on the number beginning with one of those.
  const double seconds = std::stod(text.substr(text.find_first_of("12345")));
  run.watching = false;
  // Stops one second short at 120 frames a second: 10 seconds would give 1080 frames. The 240
  // frames after it pass the end by a second.
  run.wait(static_cast<int>((seconds - 1) * 120));
  EXPECT_FALSE(run.steam.GetAchievement("IT_HAPPENED"));
  run.wait(240);
  EXPECT_TRUE(run.steam.GetAchievement("IT_HAPPENED"));
}

}  // namespace
}  // namespace zephlin
