#include "fixture.h"

namespace zephlin {
namespace {

class OnlineTest : public ProgressionTest {
 protected:
  void reportPlayers(int full, int demo) {
    const auto body = [](int count) { return R"({"response":{"player_count":)" + std::to_string(count) + "}}"; };
    run.web.script("appid=1", body(full));
    run.web.script("appid=2", body(demo));
    // The long wait gives the game time to ask again and pick up the new counts.
    run.wait(1001);
  }

  /// Answers the board's latest request, or one that many before it.
  void answerBoard(std::string entries, int earlier = 0) {
    // This request is made only to learn its id. Ids are consecutive, so if it gets 8, the board's
    // latest request was 7.
    const SteamRequest next = run.steam.DownloadLeaderboardEntries("", BoardRange::global, 1, 1);
    game.first(o_onlineleaderboards)->steamReply(game, {.id = next - 1 - earlier, .entries = std::move(entries)});
    run.wait();
  }

  std::array<int, 3> today() const {
    return {game.calendar.calendarcurrentyear, game.calendar.calendarcurrentmonth, game.calendar.calendarcurrentday};
  }
};

TEST_F(OnlineTest, TheMultiplierFollowsThePlayerCount) {
  EXPECT_EQ(game.online.creditsmultiplier, 1);
  visit(r_gamemode);
  reportPlayers(20, 5);
  EXPECT_DOUBLE_EQ(game.online.creditsmultiplier, 2.05);
  // A drop to a single player leaves the multiplier where 25 players had put it; only the lost
  // connection further down brings it back to 1.
  reportPlayers(1, 0);
  EXPECT_DOUBLE_EQ(game.online.creditsmultiplier, 2.05);
  reportPlayers(90, 0);
  EXPECT_EQ(game.online.creditsmultiplier, 3);
  run.web.setConnected(false);
  run.wait(500);
  EXPECT_EQ(game.online.creditsmultiplier, 1);
}

TEST_F(OnlineTest, TheDateComesFromTheServiceOrFallsBack) {
  const DateTime now = game.machine.now;
  EXPECT_THAT(today(), testing::ElementsAre(now.year, now.month, now.day));
  EXPECT_EQ(game.count(o_getcalendartime), 1);

  // Each field is judged by itself. A number in quotes or 9.0 is accepted, while null, a word, a
  // missing field or a value too large for an int gives the fallback. The fallback is not the
  // previous answer: 2030 from the first case is gone in the second.
  const std::pair<const char*, std::array<int, 3>> cases[] = {
      {R"({"year":2030,"month":"3"})", {2030, 3, 7}},
      {R"({"year":null,"month":"May","day":99999999999})", {2022, 2, 7}},
      {R"({"year":1e300,"day":9.0})", {2022, 2, 9}},
      {"[1]", {2022, 2, 7}},
      {"<html>", {2022, 2, 7}},
  };
  for (const auto& [body, date] : cases) {
    run.web.script("Time", body);
    // The date is asked for when the object is created, so each body needs a new one.
    game.destroy(o_getcalendartime);
    game.create(o_getcalendartime);
    run.wait(2);
    EXPECT_EQ(today(), date) << body;
  }
}

TEST_F(OnlineTest, TheBoardsWrapAroundAndShowTheirOwnUnit) {
  run.steam.UploadLeaderboardScore("World 7 Challenge Time", 987);
  run.steam.UploadLeaderboardScore("Endless Run", 37);
  visit(r_funmodemenu);
  run.click(o_onlineleaderboardsbutton);
  run.wait(2);
  EXPECT_TRUE(run.shows("Loading..."));

  // Going left from the first board wraps round to the last ones. Times are stored in
  // milliseconds, so 987 reads 0.99s, while the endless board shows its 37 as a plain count.
  for (int i = 0; i < 3; ++i) run.tap(vk_left);
  EXPECT_EQ(drawn("Tester").text, "1.   Tester   0.99s");
  run.tap(vk_right);
  EXPECT_EQ(drawn("Tester").text, "1.   Tester   37");
}

TEST_F(OnlineTest, MalformedEntriesAreSkippedAndNamesAreNoMarkup) {
  visit(r_onlineleaderboard);
  // Only the last entry has both a text as name and a number as score. Its tag is drawn as typed,
  // and its line break becomes a space so that it keeps to one row.
  answerBoard(R"({"entries":[7, {"name":"NoScore","rank":1}, {"name":5,"score":1,"rank":2},
      {"name":"Wordy","score":"1","rank":3}, {"name":"[scale,8]Big\nName","score":1500,"rank":4}]})");
  EXPECT_EQ(drawn(".   ").text, "4.   [scale,8]Big Name   1.50s");
  EXPECT_FALSE(run.shows("NoScore") || run.shows("Wordy") || run.shows("2.   "));

  run.tap(vk_right);
  // The reply carries an id older than the current request, so the board must go on loading
  // instead of showing it.
  answerBoard(R"({"entries":[{"name":"Stale","score":1,"rank":1}]})", 1);
  EXPECT_TRUE(run.shows("Loading..."));
}

TEST_F(OnlineTest, TheSmallBoardBelongsToTheFinishedRun) {
  run.steam.UploadLeaderboardScore("DJ Challenge Time", 61250);
  run.steam.UploadLeaderboardScore("CL_42", 3000);
  visit(game.defineRoom(game.rooms().parse("r_djwin", "place o_onlineleaderboardsmini 0 0", "a result room")));
  EXPECT_TRUE(run.shows("Tester   61.25s"));

  game.mode.workshop = true;
  game.editor.Publish_ID = 42;
  visit(r_djwin);
  // The board is now the one named CL_ plus the Publish_ID. The small board drops trailing zeros:
  // 3000 reads 3s, not 3.00s.
  EXPECT_TRUE(run.shows("Tester   3s"));

  game.mode.hardmode = true;
  visit(r_djwin);
  EXPECT_FALSE(game.exists(o_onlineleaderboardsmini));
}

}  // namespace
}  // namespace zephlin
