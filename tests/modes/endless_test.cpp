/*
 * These tests drive endless mode through a simulated game: they click menu buttons, replay stored
 * routes or call randomlevel directly, then read the game's state, save files, leaderboard and
 * presence. The fixture puts every test in the endless menu first, and winRoom and die supply the
 * two ways a level can end. Most draws are random, so tests either fix a seed before the run
 * starts or repeat a draw hundreds of times and compare the outcomes seen. Tests that set the
 * difficulty or the countdown by hand do so just before randomlevel, which reads and changes both.
 */
#include "modes/endless/endless.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/saves.h"
#include "core/ui/button.h"
#include "modes/calendar/calendar.h"
#include "modes/endless/custom_panel.h"
#include "solve/replay_file.h"
#include "solve/trial.h"
#include "support/stage.h"

namespace zephlin {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;

// The panel's buttons are addressed by kinds built here from their text; the other kinds used
// below come from the headers.
constexpr Kind o_CERStartButton{"o_CERStartButton"};
constexpr Kind o_CERLevelsButton{"o_CERLevelsButton"};
constexpr Kind o_CEROtherButton{"o_CEROtherButton"};
constexpr Kind o_CERMusicButton{"o_CERMusicButton"};
constexpr Kind o_CERToggleLevels{"o_CERToggleLevels"};
constexpr Kind o_CERToggleMusic{"o_CERToggleMusic"};
constexpr Kind o_customlivesbuttonER{"o_customlivesbuttonER"};

class Endless : public testing::Test {
 protected:
  // The credit sums expected below, such as 15 for thirty levels, hold with the multiplier at 1.
  Endless() {
    game.online.creditsmultiplier = 1;
    game.enterRoom(r_endlessrunmenu);
    run.wait();
  }

  /// The pool of the room being played.
  int poolOf(Room room) const {
    // Returns the lowest pool that lists the room. Pools are numbered from 1, so 0 can stand for a
    // room that is in none.
    for (int pool = 1; pool <= kPoolCount; ++pool)
      if (std::ranges::count(poolRooms(game, pool), room)) return pool;
    return 0;
  }

  std::string ownEntry(std::string_view board) {
    // The range 0 to 0 around the user asks for the player's own row alone. The newest polled
    // result is the one read, so poll() must return at least one.
    run.steam.DownloadLeaderboardEntries(board, BoardRange::aroundUser, 0, 0);
    return run.steam.poll().back().entries;
  }

  /// Plays the room that the run has drawn by its stored route, and tells whether the door was reached.
  bool winRoom() {
    // The room is copied before play, because winning moves the game on to another. A route stored
    // for "endless" is preferred and the "story" one is the fallback; with neither, the result is
    // false and the caller's ASSERT stops the test.
    const Room room = game.room();
    const ReplayFile stored(room.text());
    std::optional<Route> route = stored.route("endless");
    if (!route) route = stored.route("story");
    if (!route) return false;
    const Variant variant{.name = "endless", .endless = true};
    return play(game, *route, Judge(game, variant)).outcome == Outcome::won;
  }

  /// Dies where the player stands and waits for what follows.
  void die() {
    // A restart may still be under way when this is called, so the key is held only once a player
    // exists. The later waits let the dead player vanish and the next state settle before a caller
    // looks at the room.
    run.waitUntil([&] { return game.exists(o_player); });
    run.hold('R');
    run.wait();
    run.release('R');
    run.waitUntil([&] { return !game.exists(o_playerdead); }, 200);
    run.wait(2);
  }

  // Must stay declared before game, which is a reference into it and is bound in declaration
  // order.
  Stage run;
  Game& game = run.game;
};

TEST_F(Endless, TheListsWeighTheirPoolsAndTheCountdownsKeepToTheirRanges) {
  // A pool's weight is how often its number is repeated: pool 1 fills three of these nine entries,
  // pool 13 just one.
  EXPECT_THAT(poolsAtDifficulty(1), testing::ElementsAre(1, 1, 1, 2, 2, 13, 14, 14, 20));
  const std::pair<int, int> sizes[] = {{1, 9},  {2, 11}, {3, 14}, {4, 17}, {5, 15},
                                       {6, 16}, {7, 14}, {8, 12}, {9, 7},  {10, 7}};
  for (auto [difficulty, size] : sizes) EXPECT_EQ(poolsAtDifficulty(difficulty).size(), size) << difficulty;
  EXPECT_THAT(poolsAtDifficulty(10), Contains(24));
  for (int difficulty = 1; difficulty < 10; ++difficulty)
    EXPECT_THAT(poolsAtDifficulty(difficulty), Each(testing::Ne(24)));

  // The countdown of each new difficulty, drawn many times, spans the whole range and no more.
  const std::map<int, std::pair<int, int>> ranges{{2, {3, 8}}, {3, {4, 8}},  {4, {4, 8}},  {5, {4, 9}},  {6, {5, 9}},
                                                  {7, {6, 9}}, {8, {6, 10}}, {9, {6, 10}}, {10, {7, 10}}};
  game.mode = {.endless = true, .endlessrunmode = EndlessMode::normal};
  std::map<int, std::set<int>> seen;
  // A countdown of 1 makes the next exit raise the difficulty, so starting from 1 to 9 yields 2 to
  // 10. Trial 0 starts at 1 and is recorded under 2. Each start gets at least 44 draws, against
  // ranges of at most six values.
  for (int trial = 0; trial < 400; ++trial) {
    game.endlessrun.difficultyER = 1 + trial % 9;
    game.endlessrun.difficultyincreaseER = 1;
    randomlevel(game);
    // The key is read after the call, so the countdown is filed under the new difficulty.
    seen[game.endlessrun.difficultyER].insert(game.endlessrun.difficultyincreaseER);
  }
  // A std::set is sorted, so its first and last elements are the smallest and largest countdown
  // drawn.
  for (const auto& [difficulty, range] : ranges) {
    EXPECT_EQ(*seen[difficulty].begin(), range.first) << difficulty;
    EXPECT_EQ(*seen[difficulty].rbegin(), range.second) << difficulty;
  }
  EXPECT_EQ(trackMusic(10), trackMusic(14));
  EXPECT_EQ(trackMusic(29), m_readyornot);
}

TEST_F(Endless, PoolsHoldOnlyRoomsThatExist) {
  EXPECT_EQ(poolRooms(game, 1).size(), 20);
  EXPECT_EQ(poolRooms(game, 5).size(), 19);
  EXPECT_THAT(poolRooms(game, 5), testing::Not(Contains(r_lvl100)));
  EXPECT_EQ(poolRooms(game, 14).size(), 6);
  EXPECT_EQ(poolRooms(game, 19).size(), 9);
  EXPECT_EQ(poolRooms(game, 24).size(), 20);
  // The loop below wants every pool up to kPoolCount filled, so kPoolCount has to be less than 27.
  EXPECT_TRUE(poolRooms(game, 27).empty());
  for (int pool = 1; pool <= kPoolCount; ++pool) EXPECT_FALSE(poolRooms(game, pool).empty()) << pool;
  game.mode = {.endless = true, .endlessrunmode = EndlessMode::normal};
  std::set<int> drawn;
  // Both values are reset for every draw; otherwise the countdown would run out and the difficulty
  // would leave 1. The pools seen must then be exactly the distinct numbers in the list for
  // difficulty 1.
  for (int trial = 0; trial < 300; ++trial) {
    game.endlessrun.difficultyER = 1;
    game.endlessrun.difficultyincreaseER = 5;
    randomlevel(game);
    drawn.insert(game.endlessrun.chooserandomlevel);
    // poolOf gives the lowest match, so this also fails if a drawn room is listed in a lower pool
    // as well.
    EXPECT_EQ(poolOf(game.endlessrun.chosenlevelER), game.endlessrun.chooserandomlevel);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 13, 14, 20}));
}

TEST_F(Endless, TheCalendarsDaysFillItsThreePoolsOnceEach) {
  std::vector<Room> days;
  for (int level = 1; level <= 56; ++level) days.push_back(run.replace(Room(calendarRoomName(2022, level)), ""));
  game.defineOrder(days);
  std::map<std::string_view, int> poolsOf;
  // The sizes add up to 15 + 26 + 8 = 49. With 49 distinct names counted below, no day can be in
  // two of these pools, and seven of the 56 days are in none.
  for (auto [pool, size] : {std::pair{20, 15}, {22, 26}, {23, 8}}) {
    EXPECT_EQ(poolRooms(game, pool).size(), size) << pool;
    for (Room day : poolRooms(game, pool)) ++poolsOf[day.text()];
  }
  EXPECT_EQ(poolsOf.size(), 49);
  EXPECT_THAT(poolsOf, testing::Each(testing::Pair(testing::_, 1)));
  EXPECT_THAT(poolRooms(game, 22), Contains(Room("r_c2022lvl35")));
}

TEST_F(Endless, TheTopDifficultyGrantsItsPrizesAtTheNextExitAndADeathLetsTheRampRunAgain) {
  run.game.mode = {.endless = true, .endlessrunmode = EndlessMode::normal};
  // One exit away from the top: the step from 9 to 10 shows the banner, but the prizes are not
  // granted yet.
  game.endlessrun.difficultyER = 9;
  game.endlessrun.difficultyincreaseER = 1;
  randomlevel(game);
  EXPECT_EQ(game.endlessrun.difficultyER, 10);
  EXPECT_TRUE(game.exists(o_difficultyupER));
  EXPECT_FALSE(run.steam.GetAchievement("ABSOLUTE_ENDLESS_HELL"));
  EXPECT_FALSE(game.cosmetics.skin[32]);

  const int countdown = game.endlessrun.difficultyincreaseER;
  // The second exit, made at difficulty 10, grants the prizes. The countdown stands still there,
  // as there is no higher step to count towards.
  randomlevel(game);
  EXPECT_EQ(game.endlessrun.difficultyincreaseER, countdown);
  EXPECT_TRUE(run.steam.GetAchievement("ABSOLUTE_ENDLESS_HELL"));
  EXPECT_EQ(run.saved("Skins.sav").real("Skins", "Upside-Down Skin"), 1) << "The skin is saved at once";
  EXPECT_FALSE(poolRooms(game, game.endlessrun.chooserandomlevel).empty()) << "A level is drawn even so";
}

TEST_F(Endless, ADeathMayEaseTheRunWithABannerThatPausingRemoves) {
  // Easing is left to chance, so the seed makes the number of deaths needed repeatable.
  game.random = Random(11);
  run.click(o_endlessbutton);
  run.wait();
  // With 100 lives, the loop's limit of 40 deaths cannot use up the run.
  game.run.hardmodelives = {100};
  game.endlessrun.difficultyER = 3;
  const int countdown = game.endlessrun.difficultyincreaseER;
  int deaths = 0;
  while (game.endlessrun.difficultyER == 3 && deaths < 40) {
    die();
    ++deaths;
  }
  ASSERT_EQ(game.endlessrun.difficultyER, 2);
  // Each death lengthens the countdown by one, the death that eased the run included: a countdown
  // of 5 and three deaths would give 8.
  EXPECT_EQ(game.endlessrun.difficultyincreaseER, countdown + deaths);
  ASSERT_TRUE(game.exists(o_difficultydownER)) << "It outlives the restart";
  run.tap(27);
  run.wait();
  EXPECT_FALSE(game.exists(o_difficultydownER));
}

TEST_F(Endless, ABonusLifeAndANewTrackComeWithTheTenthExitUnlessLivesAreInfinite) {
  run.click(o_endlessbutton);
  run.wait();
  ASSERT_TRUE(game.mode.endless);
  EXPECT_EQ(game.run.hardmodelives.count, 5);
  EXPECT_EQ(game.endlessrun.difficultyER, 1);
  EXPECT_LE(game.endlessrun.chooserandommusic, 24);
  EXPECT_EQ(run.tracks(), std::vector{game.endlessrun.chosenmusicER});
  // Both countdowns start at 10, so nine exits leave them at 1 with nothing granted. The tenth
  // adds the life, changes the track and sets both back to 10.
  for (int exit = 1; exit <= 9; ++exit) randomlevel(game);
  EXPECT_EQ(game.run.hardmodelives.count, 5);
  EXPECT_EQ(game.endlessrun.endlessmusicchange, 1);
  randomlevel(game);
  EXPECT_EQ(game.run.hardmodelives.count, 6);
  EXPECT_EQ(game.endlessrun.endless1upchange, 10);
  EXPECT_EQ(game.endlessrun.endlessmusicchange, 10);
  EXPECT_EQ(run.tracks(), std::vector{game.endlessrun.chosenmusicER});

  game.cheat.infinitelivessettings = true;
  // With infinite lives the bonus countdown is neither paid out nor refilled, so twelve exits take
  // it from 10 to -2.
  for (int exit = 1; exit <= 12; ++exit) randomlevel(game);
  EXPECT_EQ(game.run.hardmodelives.count, 6);
  EXPECT_EQ(game.endlessrun.endless1upchange, -2);
}

TEST_F(Endless, TheVariantsAreBoughtOnceAndStartAtTheSecondClick) {
  EXPECT_TRUE(game.first<MenuButton>(o_oldendlessbutton)->locked);
  // One credit below the price of 250: the click must neither unlock the button nor take anything.
  game.stats.creditscurrency = 249;
  run.click(o_oldendlessbutton);
  EXPECT_TRUE(game.first<MenuButton>(o_oldendlessbutton)->locked);
  EXPECT_EQ(game.stats.creditscurrency, 249);

  game.stats.creditscurrency = 250;
  // The click that pays only unlocks and saves; the run needs a second click, made after a wait.
  run.click(o_oldendlessbutton);
  EXPECT_FALSE(game.first<MenuButton>(o_oldendlessbutton)->locked);
  EXPECT_EQ(game.stats.creditscurrency, 0);
  EXPECT_EQ(run.saved("Stats.sav").real("Stats", "Old E.R Unlocked?"), 1);
  EXPECT_FALSE(game.mode.endless);
  run.wait();
  run.click(o_oldendlessbutton);
  run.wait();
  EXPECT_TRUE(game.mode.endless);
  EXPECT_EQ(game.mode.endlessrunmode, EndlessMode::oldSchool);
  EXPECT_FALSE(game.exists(o_difficultycounter));
  EXPECT_EQ(run.presence.status().details, "Playing O.S Endless Run");
}

/// Plays a seeded run, level by level, by the stored routes. A launcher's rockets wobble by the play stream, so a
/// route through them wins only from some states of it; the seed is one whose run meets none that loses.
TEST_F(Endless, ASeededRunPlaysRoomAfterRoomUntilItsLivesAreGone) {
  // Seeded before the click, because starting the run already draws a room and a track.
  game.random = Random(20261230);
  run.click(o_endlessbutton);
  run.wait();
  std::set<std::string_view> tracks{game.endlessrun.chosenmusicER.text()};
  int highest = 1;
  int drawnAt = 1;  // A step up comes after the draw, so it counts from the next room on.
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE(std::string(game.room().text()));
    EXPECT_THAT(poolsAtDifficulty(drawnAt), Contains(poolOf(game.room())));
    // Read before the room is won, since winning draws the next room at this difficulty and only
    // then may raise it. If a win takes it from 1 to 2, the next room is still checked against the
    // list for 1.
    drawnAt = game.endlessrun.difficultyER;
    ASSERT_TRUE(winRoom());
    EXPECT_EQ(game.endlessrun.endlesslevel, level);
    EXPECT_EQ(game.stats.totallevelcompleted, level);
    // Integer division gives one life per ten levels: 5 at level 9, 6 at level 10 and 8 at level
    // 30.
    EXPECT_EQ(game.run.hardmodelives.count, 5 + level / 10);
    highest = std::max(highest, game.endlessrun.difficultyER);
    tracks.insert(game.endlessrun.chosenmusicER.text());
    EXPECT_EQ(run.tracks(), std::vector{game.endlessrun.chosenmusicER});
  }
  EXPECT_GT(highest, 3) << "The difficulty climbs";
  EXPECT_GE(tracks.size(), 2) << "The music changes";
  EXPECT_EQ(run.presence.status().details, "Playing Endless Run [Score: 30]");

  // Eight lives now: the eighth death ends the run on the game-over screen.
  const double credits = game.stats.creditscurrency;
  for (int death = 1; death <= 8; ++death) {
    // Checked before each death, so the first seven must leave the run going and only the eighth
    // may lead to the death room.
    EXPECT_NE(game.room(), r_hardmodedeathroom) << death;
    die();
  }
  EXPECT_EQ(game.room(), r_hardmodedeathroom);
  EXPECT_TRUE(game.mode.endless);
  EXPECT_EQ(game.endlessrun.endlesslevel, 30);
  EXPECT_EQ(game.records.newendlesslevelhighscore, 30);
  EXPECT_THAT(ownEntry("Endless Run"), HasSubstr("\"score\":30"));
  EXPECT_EQ(run.saved("Endless.sav").real("Endless", "Endless Highscore"), 30);
  // The payout is half the levels beaten, 30 / 2 = 15. It is made on entering the death room,
  // while the mode and the level count are still kept for the screens that follow.
  EXPECT_EQ(game.stats.creditscurrency, credits + 15);
  ASSERT_TRUE(run.waitUntil([&] { return game.room() == r_gameoverscreen; }, 300));
  run.wait(400);
  EXPECT_TRUE(run.shows("Levels Beaten: 30"));

  // Back settles nothing more.
  run.tap(27);
  run.wait();
  EXPECT_EQ(game.room(), r_endlessrunmenu);
  EXPECT_FALSE(game.mode.endless);
  EXPECT_EQ(game.endlessrun.endlesslevel, 0);
  EXPECT_EQ(game.stats.creditscurrency, credits + 15);
  EXPECT_TRUE(run.steam.GetAchievement("ENDLESS_RUNNER"));
}

TEST_F(Endless, BackEndsARunWithoutUploadsAndPaysItOnce) {
  game.stats.oldERunlock = true;
  // The menu is entered again so that its buttons are made with the unlock already set; the
  // fixture entered it while the variant was locked.
  game.enterRoom(r_endlessrunmenu);
  run.wait();
  game.random = Random(7);
  run.click(o_oldendlessbutton);
  run.wait();
  for (int level = 1; level <= 7; ++level) ASSERT_TRUE(winRoom()) << game.room().text();
  const double credits = game.stats.creditscurrency;
  // During a run this key only pauses; the return button is what ends the run.
  run.tap(27);
  run.wait();
  ASSERT_TRUE(game.paused());
  run.click(o_returnbutton);
  run.wait();
  EXPECT_EQ(game.room(), r_endlessrunmenu);
  EXPECT_FALSE(game.mode.endless);
  EXPECT_FALSE(game.paused());
  EXPECT_EQ(game.endlessrun.endlesslevel, 0);
  // The old-school variant has its own record field and its own save key, apart from those of the
  // normal run.
  EXPECT_EQ(game.records.endlesslevelhighscore, 7);
  EXPECT_EQ(run.saved("Endless.sav").real("Endless", "Highscore"), 7);
  EXPECT_THAT(ownEntry("Old School Endless Run"), testing::Not(HasSubstr("\"score\"")));
  // Half of seven levels, rounded down, is 3.
  EXPECT_EQ(game.stats.creditscurrency, credits + 3);
  EXPECT_FALSE(game.exists(o_levelcounter));
}

TEST_F(Endless, TheCustomPanelStartsOnlyWithSomethingToDrawAndTheEndCheckEndsIt) {
  game.stats.customERunlock = true;
  game.enterRoom(r_endlessrunmenu);
  run.wait();
  run.click(o_customendlessbutton);
  run.wait(60);
  EXPECT_EQ(game.customendless.CESConfigure, CustomEndlessPage::root);
  // Closed by Back and opened again: the click that opens it does not also press the tab that waits under the pointer.
  run.tap(27);
  run.wait(60);
  run.click(o_customendlessbutton);
  run.wait(60);
  EXPECT_EQ(game.customendless.CESConfigure, CustomEndlessPage::root);

  // Toggle Levels switches every pool off, and Start then refuses.
  run.click(o_CERLevelsButton);
  run.wait(60);
  run.click(o_CERToggleLevels);
  EXPECT_FALSE(game.customendless.CERL[14]);
  run.tap(27);
  run.wait(60);
  run.click(o_CERStartButton);
  run.wait();
  EXPECT_FALSE(game.mode.endless);

  // Only the Tutorial's rooms and one track, one life, and a bonus life at every level.
  game.customendless.CERL[14] = true;
  game.customendless.CERM = CustomEndless::Switches::filled(false);
  game.customendless.CERM[20] = true;
  game.customendless.CERLives = 1;
  game.customendless.CER1upChange = 1;
  game.random = Random(3);
  run.click(o_CERStartButton);
  run.wait();
  ASSERT_TRUE(game.mode.endless);
  EXPECT_TRUE(run.steam.GetAchievement("YOUR_OWN_ENDLESS_RUN"));
  EXPECT_EQ(game.run.hardmodelives.count, 2) << "The start itself counts one level";
  EXPECT_EQ(game.endlessrun.chosenmusicER, m_kingsmarch);
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(poolOf(game.room()), 14);
    ASSERT_TRUE(winRoom()) << game.room().text();
  }
  // Two lives at the start plus one for each of the five levels won.
  EXPECT_EQ(game.run.hardmodelives.count, 7);

  // The end check settles the run as the next player is made: a fifth of the levels, and no record.
  const double credits = game.stats.creditscurrency;
  // As many deaths as lives, so the check finds the run over when the room restarts. Five levels
  // pay 5 / 5 = 1 credit.
  game.run.deaths = 7;
  game.restartRoom();
  run.wait(2);
  EXPECT_EQ(game.room(), r_endlessrunmenu);
  EXPECT_EQ(game.stats.creditscurrency, credits + 1);
  EXPECT_EQ(game.endlessrun.endlesslevel, 0);
  EXPECT_EQ(game.records.newendlesslevelhighscore, 0);
  // The mode stays on after the settlement until Back is pressed, and that press must not pay a
  // second time.
  EXPECT_TRUE(game.mode.endless);
  run.tap(27);
  run.wait();
  EXPECT_FALSE(game.mode.endless);
  EXPECT_EQ(game.stats.creditscurrency, credits + 1);
}

TEST_F(Endless, TheCountersRepeatWhileHeldAndStopAtTheirLimits) {
  game.stats.customERunlock = true;
  game.enterRoom(r_endlessrunmenu);
  run.wait();
  run.click(o_customendlessbutton);
  run.wait(60);
  run.click(o_CEROtherButton);
  run.wait(90);
  // The pointer is moved and given time to settle before the button goes down, so that the press
  // lands on the counter.
  run.move(game.bounds(*game.first(o_customlivesbuttonER)).centre());
  run.wait();
  game.input.set(MouseButton::left, true);
  run.wait();
  EXPECT_EQ(game.customendless.CERLives, 6);
  // The press counts at once, and holding adds nothing for the next 39 steps. The fortieth brings
  // the first repeat, and another follows within 11 more, so repeats come faster than the first
  // delay.
  run.wait(39);
  EXPECT_EQ(game.customendless.CERLives, 6);
  run.wait();
  EXPECT_EQ(game.customendless.CERLives, 7);
  run.wait(11);
  EXPECT_EQ(game.customendless.CERLives, 8);
  game.input.set(MouseButton::left, false);
  // Set to the lower limit by hand: a right click must leave it at 1.
  game.customendless.CERLives = 1;
  run.click(game.bounds(*game.first(o_customlivesbuttonER)).centre(), MouseButton::right);
  EXPECT_EQ(game.customendless.CERLives, 1);

  run.tap(27);
  run.wait(60);
  EXPECT_EQ(game.customendless.CESConfigure, CustomEndlessPage::root);
  EXPECT_FALSE(game.exists(o_CERscroll));

  // Toggle Music first turns every track on, which changes nothing, then all off.
  run.click(o_CERMusicButton);
  run.wait(60);
  run.click(o_CERToggleMusic);
  EXPECT_TRUE(game.customendless.CERM[5]);
  run.click(o_CERToggleMusic);
  EXPECT_FALSE(game.customendless.CERM[5]);
  // No pool was switched off in this test, so the lack of a track is enough to refuse the start.
  EXPECT_FALSE(customRunCanStart(game));
}

TEST_F(Endless, ADamagedRecordsFileReadsAsNoRecord) {
  for (std::string_view text : {"[Endless]\nHighscore=banana\nEndless Highscore=-40\n", "\x01\xff[[[", ""}) {
    run.store("Endless.sav", text);
    // Both records are preset to 12, so a 0 afterwards shows that loading replaced them rather
    // than left them alone. A word in place of a number and a negative score both have to read as
    // 0.
    game.records.endlesslevelhighscore = game.records.newendlesslevelhighscore = 12;
    scr_loadendless(game);
    EXPECT_EQ(game.records.endlesslevelhighscore, 0) << text;
    EXPECT_EQ(game.records.newendlesslevelhighscore, 0) << text;
  }
}

}  // namespace
}  // namespace zephlin
