/*
 * Checks the statistics screen, the rank and experience bar functions behind it, and the reset.
 * Most tests set the counters first, then open the screen, scroll it to its end and search the
 * text gathered on the way. The bounds of the ranks are tested without any screen.
 */
#include "progression/statistics.h"

#include "fixture.h"

namespace zephlin {
namespace {

// The list is longer than the screen, so open() gathers the text of every frame while it scrolls,
// and expectLines() searches all of it. A row that has scrolled away still counts as read.
class StatisticsTest : public ProgressionTest {
 protected:
  /// Opens the screen and scrolls down to the end of the list, as a player reads it.
  void open() {
    run.click(o_stats);
    run.wait(200);
    run.hold(vk_down);
    for (int frame = 0; frame < kFramesToTheEnd; ++frame) {
      run.wait();
      for (const Wording& drawn : run.picture.wordings()) read_.push_back(drawn.text);
    }
    run.release(vk_down);
  }

  void expectLines(std::initializer_list<const char*> lines) const {
    for (const char* line : lines) EXPECT_THAT(read_, testing::Contains(testing::HasSubstr(line))) << line;
  }

  static constexpr int kFramesToTheEnd = 150;
  std::vector<std::string> read_;
};

TEST_F(StatisticsTest, AFreshGame) {
  open();
  // One skin of 40 is owned from the start, hence 2.50%. With no level completed, the averages
  // must read 0 although there is nothing to divide by.
  expectLines({"Normal Skins Unlocked: 1/40 (2.50%)", "Hats Acquired: 0/45 (0%)", "Full Game Completion: 0.28%",
               "Average Deaths Per Level: 0", "Average Time Per Level: 0m", "EXP: 0", "Rank: Newbie"});
  EXPECT_EQ(drawn("Hardmode").text, "Hardmode Difficulties Beaten:  0/7");
}

TEST_F(StatisticsTest, CountersAddUpToExperience) {
  game.stats = {.totaldeaths = 400, .totaltime = 3600, .totaljumps = 2000, .totalcoins = 50, .totallevelcompleted = 20};
  open();
  // 400 deaths over 20 levels give 20 per level, and 3600 seconds read 60m. Longer times turn to
  // hours, as 230400 seconds do in the finished game with 64h.
  expectLines({"EXP: 667", "Rank: Amateur", "Playtime: 60m", "Total Pickups: 50", "Average Deaths Per Level: 20"});
}

TEST_F(StatisticsTest, AFinishedGameIsCompleteInEveryLanguage) {
  game.cosmetics.skin.values.fill(true);
  game.cosmetics.hat.values.fill(HatState::owned);
  game.cosmetics.item.values.fill(true);
  game.cosmetics.world.values.fill(true);
  game.records.challengedeaths.values.fill(0);
  // The value is the highest difficulty open, so 8 means that all seven are beaten.
  game.records.hardmodeunlock = 8;
  game.stats = {
      .totaldeaths = 10000, .totaltime = 230400, .totaljumps = 500000, .totalcoins = 2500, .totallevelcompleted = 2500};
  // SKIN_COMPLETIONIST and most names with HAT are not set by hand, yet the total must still read
  // 118/118.
  for (const std::string& name : game.texts("achievements").sectionNames())
    if (name.find("HAT") == std::string::npos && name != "SKIN_COMPLETIONIST") run.steam.SetAchievement(name);
  for (const char* name : {"FIRST_HAT", "HAT_MERCHANT", "TORCHERD"}) run.steam.SetAchievement(name);
  open();
  expectLines({"Total Achievements: 118/118", "Full Game Completion: 100%", "Playtime: 64h"});

  for (int language = 0; language < kLanguageCount; ++language) {
    game.settings.language = static_cast<Language>(language);
    run.wait();
    // The label changes with the language, so only the part after it is compared.
    EXPECT_TRUE(run.shows(": 100%"));
  }
}

TEST_F(StatisticsTest, NoRowOfTheListIsCutByItsEdges) {
  run.click(o_stats);
  run.wait(200);
  EXPECT_EQ(drawn("MAIN STATS:").alpha, 1);
  EXPECT_EQ(drawn("Blocks Broken: ").alpha, 1);

  std::vector<std::string> cut;
  run.hold(vk_down);
  for (int frame = 0; frame < kFramesToTheEnd; ++frame) {
    run.wait();
    for (const DrawnText& text : run.picture.texts) {
      // Rows of the list are told from other text by their left edge and their reduced size.
      const bool listed = text.x == 30 && text.style.xscale < 1;
      // A row is taken as 20 high and must lie between 80 and 670: one at 650 just fits, one at
      // 655 is cut. Offenders are collected so that a failure names them all.
      if (listed && (text.y < 80 || text.y + 20 > 670)) cut.push_back(fmt::format("{} at {}", text.text, text.y));
    }
  }
  EXPECT_THAT(cut, testing::IsEmpty());
}

TEST_F(StatisticsTest, ABoundBelongsToTheRankAboveIt) {
  // Reaching a bound is enough: 99.9 is still Newbie, 100 is already Newbie +.
  const std::pair<double, const char*> cases[] = {
      {99.9, "Newbie"}, {100, "Newbie +"}, {400, "Amateur"}, {2499999, "God Gamer ++"}, {2500000, "Obrin"}};
  for (const auto& [xp, title] : cases) EXPECT_EQ(rankTitle(game, xp), title);
  EXPECT_NEAR(experienceBarScale(25001), 45.02, 0.01);
  // Far beyond the last rank the bar stays at its full length of 250.
  EXPECT_EQ(experienceBarScale(4000000), 250);
}

TEST_F(StatisticsTest, OpeningEitherScreenKeepsTheCookiesJustClicked) {
  for (Kind button : {o_stats, o_achievementbutton}) {
    visit(r_mainmenu);
    // These seven exist only in memory, so a screen that brought back an older stored count would
    // lose them.
    const int cookies = game.stats.cookies += 7;
    run.click(button);
    EXPECT_NE(game.room(), r_mainmenu);
    EXPECT_EQ(game.stats.cookies, cookies);
  }
}

TEST_F(StatisticsTest, TheResetAsksAndThenLasts) {
  giveCredits(300);
  open();
  run.click(o_statsreset);
  // Any answer but yes must leave the balance alone, so the refusal is tried before the real
  // reset.
  run.tap('N');
  EXPECT_EQ(game.stats.creditscurrency, 300);

  run.click(o_statsreset);
  run.tap('Y');
  EXPECT_EQ(game.stats, Statistics{});
  EXPECT_EQ(afterRestart().stats, Statistics{});
}

}  // namespace
}  // namespace zephlin
