// A challenge from its card to its result room, and what the list and the result make of the records.

#include <gmock/gmock.h>

#include "core/back.h"
#include "core/music.h"
#include "core/run.h"
#include "core/saves.h"
#include "menus/headline.h"
#include "modes/challenges/catalogue.h"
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
// P is the player, D the door and W the floor. Holding right is enough to finish.
constexpr std::string_view kWalkToTheDoor = "grid\n....\nP..D\nWWWW\n";

// These ids index the record arrays and are not world numbers: world six has id 7.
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

  // The order is what makes the challenge: the second room's door leads to the result room because
  // that comes next. Both rooms get the same short layout.
  void layTutorial() {
    run.game.defineOrder(
        {run.replace(kTutorial1, kWalkToTheDoor), run.replace(kTutorial2, kWalkToTheDoor), r_tutorialwin});
  }

  /// As a player gets there, and until every card has read its records.
  void openList() {
    for (Kind button : {o_start, o_funmodebutton, o_challengesbutton}) run.click(button);
    run.wait(2);
  }

  // Remembers the room first, since leaving it is the sign that the door was reached. The
  // assertion inside ends just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test as well.
  void walkToTheDoor() {
    const Room from = game.room();
    run.hold(vk_right);
    ASSERT_TRUE(run.waitUntil([&] { return game.room() != from; }));
    run.release(vk_right);
  }

  /// Until the result display has shown its last line.
  void watchResult() { run.wait(static_cast<int>(game.scaledFrames(420))); }

  bool achieved(std::string_view name) const { return run.steam.GetAchievement(name); }

  // Looks at the last drawn frame, so the sprite must still be on show when this is called.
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

// The one test here that plays a challenge from the card to the result; the others set up the
// finish by hand. Music, presence, records, board, hat and credits are checked along the way.
TEST_F(Challenges, APlayedChainKeepsItsRecordsUploadsItsTimeAndPaysAtOnce) {
  openList();
  ASSERT_EQ(game.room(), r_challenges);
  run.click(kTutorialCard);
  EXPECT_EQ(game.room(), kTutorial1);
  EXPECT_TRUE(game.mode.challenges);
  EXPECT_TRUE(game.audio.playing(m_heaven));
  EXPECT_FALSE(game.audio.playing(m_funmodemusic));
  EXPECT_EQ(run.presence.status().details, "Playing Tutorial Challenge (lol noob)");

  // The restart costs a death, the 1 that the records must show later. The player has to be back
  // before the walk begins.
  run.tap(kRestartKey);
  ASSERT_TRUE(run.waitUntil([&] { return game.exists(o_player); }));
  ASSERT_NO_FATAL_FAILURE(walkToTheDoor());
  EXPECT_EQ(game.room(), kTutorial2);
  ASSERT_NO_FATAL_FAILURE(walkToTheDoor());
  ASSERT_EQ(game.room(), r_tutorialwin);
  // Taken on entering the result room, so the comparison after the display proves that the clock
  // stood still meanwhile.
  const double time = game.run.time;
  watchResult();

  EXPECT_EQ(game.run.time, time) << "the clock stops at the finish";
  EXPECT_EQ(game.records.challengetime[kTutorial], time);
  EXPECT_EQ(game.records.challengedeaths[kTutorial], 1);
  EXPECT_TRUE(run.shows("NEW HIGHSCORE!"));
  EXPECT_TRUE(run.shows("Epic!"));
  EXPECT_TRUE(drawsSprite(kMedals));
  EXPECT_TRUE(achieved("FIRST_CHALLENGE"));
  // Boards store whole milliseconds: 2.345 seconds would be 2345.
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
  EXPECT_THAT(run.tracks(), testing::ElementsAre(m_mainmenu));
  openList();
  EXPECT_TRUE(run.shows(fmt::format("Best Time: {:.2f}", time)));
  EXPECT_TRUE(run.shows("Least Deaths: 1"));
}

/// A card as it was drawn in the last frame: the tint of its frame, and whether a veil covers it.
struct DrawnCard {
  // Black is neither of the tints that the tests expect, so a card that was not drawn fails the
  // comparison instead of passing by default. A medal of -1 means that none was drawn.
  Color frame = c_black;
  bool veiled = false;
  int medal = -1;
};

// Recognises the card's box by its exact centre: frame 0 of the box sprite gives the tint, and
// another frame is the veil. The card must exist, and its position must be that of the last drawn
// frame.
DrawnCard drawnCard(Harness& run, Kind card) {
  Game& game = run.game;
  const Vec2 centre = game.first(card)->position();
  DrawnCard drawn;
  for (const draw::Sprite& sprite : run.picture.all<draw::Sprite>()) {
    if (Vec2(sprite.placement.position) != centre) continue;
    if (sprite.sprite == game.assets().indexOf(Sprite("s_challengetemplatebox")))
      sprite.frame == 0 ? void(drawn.frame = sprite.paint.color) : void(drawn.veiled = true);
  }
  // The medal is not drawn at the card's centre, so it is searched for within 150 pixels to the
  // sides and 70 up or down.
  for (const draw::Sprite& sprite : run.picture.all<draw::Sprite>())
    if (sprite.sprite == game.assets().indexOf(kMedals) && std::abs(sprite.placement.position.x - centre.x) < 150 &&
        std::abs(sprite.placement.position.y - centre.y) < 70)
      drawn.medal = sprite.frame;
  return drawn;
}

// Lock and tint are decided separately. A ladder prize owned without world 1 gives a card that is
// lime and still locked. World seven stays locked with the five worlds beaten and opens with skin
// 17, which is paid for world six.
TEST_F(Challenges, ACardOpensByItsWorldAndCountsAsBeatenByItsPrize) {
  struct Case {
    const char* what;
    void (*own)(Cosmetics& owned);
    Kind card;
    bool locked;
    Color frame;
  };
  const Case cases[] = {
      {"the tutorial, from the start", [](Cosmetics&) {}, kTutorialCard, false, c_white},
      {"the tutorial with its hat for sale", [](Cosmetics& c) { c.hat[kGraduatedHat] = HatState::forSale; },
       kTutorialCard, false, c_lime},
      {"the tutorial with its hat owned", [](Cosmetics& c) { c.hat[kGraduatedHat] = HatState::owned; }, kTutorialCard,
       false, c_lime},
      {"the ladder before world 1", [](Cosmetics&) {}, kLadderCard, true, c_white},
      {"the ladder after world 1", [](Cosmetics& c) { c.world[1] = true; }, kLadderCard, false, c_white},
      {"the ladder's prize without a record", [](Cosmetics& c) { c.skin[19] = true; }, kLadderCard, true, c_lime},
      {"world seven after all five worlds", [](Cosmetics& c) { c.world = c.world.filled(true); },
       Kind("o_world7challengebutton"), true, c_white},
      {"world seven after world six's prize", [](Cosmetics& c) { c.skin[17] = true; }, Kind("o_world7challengebutton"),
       false, c_white},
  };
  // A copy of the whole game, put back before each case so that prizes and worlds do not leak into
  // the next. Assigning into `game` keeps the reference valid, as it overwrites the object and
  // does not replace it.
  const Game atMenu = game;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    game = atMenu;
    each.own(game.cosmetics);
    openList();
    const DrawnCard drawn = drawnCard(run, each.card);
    EXPECT_EQ(drawn.veiled, each.locked);
    EXPECT_EQ(drawn.frame, each.frame);
    EXPECT_EQ(drawn.medal, -1);
    // Scrolls the card to about y = 400 so that the pointer can reach it, within the list's range
    // of 0 to 500: a card at 700 needs 300. The frames after it let the list arrive before the
    // position is read.
    game.challenge.challengescroll = std::clamp(game.first(each.card)->ystart - 400, 0.0, 500.0);
    run.wait(90);
    run.move(game.first(each.card)->position());
    // The card grows under the pointer even when it is locked.
    EXPECT_EQ(game.first(each.card)->image_xscale, 1.02);
    run.click(each.card);
    // The tutorial is the one card whose rooms this fixture lays out, so entering can be checked
    // there alone.
    const bool hasLevels = each.card == kTutorialCard;
    EXPECT_EQ(game.room() == kTutorial1, hasLevels && !each.locked);
  }
}

// Pairs of file values for time and deaths, where null stands for no file. Negative, zero,
// fractional, infinite, huge and unreadable entries must end as the "no record" constants, so that
// the card shows neither a best time nor a medal. The files are written before boot so that the
// game meets them as it would at a start.
TEST(ChallengeRecords, ThatAreMissingDamagedOrAbsurdShowNothingAndEarnNoMedal) {
  const std::pair<const char*, const char*> files[] = {
      {nullptr, nullptr}, {"-3", "-1"},  {"0", "2.5"},         {"nan", "1e12"},
      {"inf", "x"},       {"1e300", ""}, {"\xff\xfe", "\x01"}, {"12;34", "0x10"},
  };
  for (const auto& [time, deaths] : files) {
    SCOPED_TRACE(time ? time : "no files");
    Stage run;
    if (time) run.store("ChallengeTime.sav", fmt::format("[Challenges]\nTutorial Challenge={}\n", time));
    if (deaths) run.store("ChallengeDeaths.sav", fmt::format("[Challenges]\nTutorial Challenge={}\n", deaths));
    run.boot();
    for (Kind button : {o_start, o_funmodebutton, Kind("o_challengesbutton")}) run.click(button);
    run.wait(2);
    EXPECT_EQ(run.game.records.challengetime[kTutorial], kNoChallengeTime);
    EXPECT_EQ(run.game.records.challengedeaths[kTutorial], kNoChallengeDeaths);
    EXPECT_FALSE(run.shows("Best Time") || run.shows("Least Deaths"));
    const DrawnCard drawn = drawnCard(run, kTutorialCard);
    EXPECT_EQ(drawn.medal, -1);
    EXPECT_EQ(drawn.frame, c_white);
  }
}

// The bounds are exclusive: 44.999 against 45 is diamond, 45 itself is gold, and a time equal to
// the gold bound is silver. An hour ends the medals whatever the diamond time, so 3599.99 is
// bronze and 3600 nothing. The function stops at diamond even for 40.4, which is under the ruby
// bound of 40.5; ruby also depends on the deaths, which it is not given.
TEST(MedalTiers, FallToTheTierBelowAtEachBound) {
  const MedalBounds ladder(45);
  const std::tuple<double, double, Medal> cases[] = {
      {40.4, 45, Medal::diamond},       {44.999, 45, Medal::diamond},     {45, 45, Medal::gold},
      {ladder.gold, 45, Medal::silver}, {49.6, 45, Medal::silver},        {ladder.silver, 45, Medal::bronze},
      {59.5, 45, Medal::bronze},        {ladder.bronze, 45, Medal::none}, {77.3, 45, Medal::none},
      {3599.99, 2097.9, Medal::bronze}, {3600, 2097.9, Medal::none},      {kNoChallengeTime, 2097.9, Medal::none},
  };
  for (const auto& [time, diamond, medal] : cases) EXPECT_EQ(medaltier(time, diamond), medal) << time;
  EXPECT_EQ(ladder.ruby, 40.5);
}

// Medal frames run from 0 for bronze to 4 for ruby. At 40.4 seconds a run without deaths gets ruby
// and one death makes it diamond; 40.6 is past the bound of 40.5 and stays diamond without deaths.
// The death counts sit on the edges of the ratings: 1 and 4, 5 and 19, 20 and 49, then 50.
TEST_F(Challenges, ACardShowsItsRatingAndTheRubyOnlyForADeathlessRunUnderTheRubyBound) {
  // Opens the ladder card. Set before the copy is taken, so it holds in each of the cases.
  game.cosmetics.world[1] = true;
  const std::tuple<double, int, int, const char*> cases[] = {
      {40.4, 0, 4, "PERFECT!"},    {40.4, 1, 3, "Epic!"},       {40.6, 0, 3, "PERFECT!"},
      {45, 4, 2, "Epic!"},         {49.6, 5, 1, "Good Job!"},   {59.5, 19, 0, "Good Job!"},
      {77.3, 20, -1, "Mediocre!"}, {77.3, 49, -1, "Mediocre!"}, {77.3, 50, -1, "Terrible..."},
  };
  const Game atMenu = game;
  for (const auto& [time, deaths, medal, rating] : cases) {
    SCOPED_TRACE(time);
    game = atMenu;
    game.records.challengetime[kLadder] = time;
    game.records.challengedeaths[kLadder] = deaths;
    openList();
    EXPECT_EQ(drawnCard(run, kLadderCard).medal, medal);
    EXPECT_TRUE(run.shows(rating));
  }
}

// The list is reached by clicking kinds and not captions, so openList() works in these languages
// too. The title, "Difficulty:" and the headline are expected in English throughout.
TEST_F(Challenges, ACardSpeaksThePlayersLanguageButKeepsItsTitleInEnglish) {
  const std::tuple<Language, int, const char*, const char*> cases[] = {
      {Language::hungarian, 3, "Legjobb idő: 30.00", "Epic!"},
      {Language::german, 0, "Beste Zeit: 30.00", "PERFEKT!"},
      {Language::french, 7, "Meilleur Temp: 30.00", "Bon Travail!!"},
  };
  const Game atMenu = game;
  for (const auto& [language, deaths, best, rating] : cases) {
    game = atMenu;
    game.settings.language = language;
    game.records.challengetime[kTutorial] = 30;
    game.records.challengedeaths[kTutorial] = deaths;
    openList();
    for (const char* shown : {best, rating, "Tutorial Challenge", "Difficulty:"})
      EXPECT_TRUE(run.shows(shown)) << shown;
    EXPECT_EQ(game.first<Headline>(o_animatedtext)->text, "Challenges");
  }
}

// The five cards are deathless but just four have a time, so the award for deaths comes on the
// first visit and the one for diamonds has to wait. A time of 1 second counts as diamond, and it
// earns the achievements of the lower medals along with its own.
TEST_F(Challenges, FiveDeathlessOrDiamondCardsInOneVisitEarnTheirAchievements) {
  game.cosmetics.world = game.cosmetics.world.filled(true);
  const int ids[] = {9, 8, 17, 3, 5};
  for (int id : ids) game.records.challengedeaths[id] = 0;
  for (int id : std::span(ids).first(4)) game.records.challengetime[id] = 1;
  openList();
  EXPECT_TRUE(achieved("THE_ANTI_DEATH"));
  EXPECT_TRUE(achieved("PERFECT_CHALLENGE"));
  for (const char* medal : {"BRONZE_MEDAL", "SILVER_MEDAL", "GOLD_MEDAL", "DIAMOND_MEDAL"})
    EXPECT_TRUE(achieved(medal));
  EXPECT_FALSE(achieved("DIAMOND_LOVER"));

  run.tap(vk_escape);
  // The fifth time is added between visits, because the cards read their records when the list
  // opens.
  game.records.challengetime[5] = 1;
  run.click(o_challengesbutton);
  run.wait(2);
  EXPECT_TRUE(achieved("DIAMOND_LOVER"));
}

TEST_F(Challenges, FourDeathlessCardsAreNotEnough) {
  for (int id : {9, 8, 17, 3}) game.records.challengedeaths[id] = 0;
  openList();
  EXPECT_TRUE(achieved("PERFECT_CHALLENGE"));
  EXPECT_FALSE(achieved("THE_ANTI_DEATH"));
}

// One notch is 216. Three would be 648, which is held at 500, and a notch up from 100 would be
// -116, which is held at 0.
TEST_F(Challenges, EveryCardMovesTheListByANotchOfTheWheel) {
  openList();
  double& scroll = game.challenge.challengescroll;
  run.wheel(-1);
  EXPECT_EQ(scroll, 216);
  run.wheel(-1);
  run.wheel(-1);
  EXPECT_EQ(scroll, 500);
  scroll = 100;
  run.wheel(1);
  EXPECT_EQ(scroll, 0);
  run.tap(vk_escape);
  EXPECT_EQ(game.room(), r_funmodemenu);
  run.tap(vk_escape);
  run.click(o_funmodebutton);
  EXPECT_EQ(scroll, 0);
}

/// The result room entered straight from a challenge's last level.
void finish(Stage& run, int challenge, Room result, double time, int deaths) {
  Game& game = run.game;
  game.mode.challenges = true;
  game.challenge.currentchallenge = challenge;
  game.challenge.DiamondMedalTimeChallenge = 45;
  game.run.time = time;
  game.run.deaths = deaths;
  loadhud(game);
  game.enterRoom(result);
  run.wait(static_cast<int>(game.scaledFrames(420)));
}

// The cases follow on from each other, with the best of one as the starting point of the next. An
// equal time is no highscore, and the two records move apart: the last run improves the time with
// 30 deaths while the fewest stays at 2.
TEST_F(Challenges, AFinishLowersEachRecordOnItsOwnAndUploadsOnlyABetterTime) {
  struct Case {
    const char* what;
    double time;
    int deaths;
    double bestAfter;
    int fewestAfter;
    bool highscore;
  };
  const Case cases[] = {
      {"the first finish", 50, 7, 50, 7, true},
      {"as fast again", 50, 9, 50, 7, false},
      {"slower, with fewer deaths", 60, 2, 50, 2, false},
      {"faster, with more deaths", 40.0004, 30, 40.0004, 2, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // The file is deleted before each finish, so finding it afterwards shows that a finish writes
    // it even when the time was not beaten.
    run.files->remove("Save Files/ChallengeTime.sav");
    finish(run, kLadder, r_ladderwin, each.time, each.deaths);
    EXPECT_EQ(game.records.challengetime[kLadder], each.bestAfter);
    EXPECT_EQ(game.records.challengedeaths[kLadder], each.fewestAfter);
    EXPECT_EQ(run.shows("NEW HIGHSCORE!"), each.highscore);
    EXPECT_TRUE(run.files->exists("Save Files/ChallengeTime.sav"));
    // The board keeps the best time, so after the slower run it still holds 50000. The last time,
    // 40.0004, is rounded to 40000.
    EXPECT_THAT(ownEntry("Ladder Challenge Time"),
                HasSubstr(fmt::format("\"score\":{}", std::llround(each.bestAfter * 1000))));
  }
  EXPECT_TRUE(achieved("FIRST_CHALLENGE"));
  EXPECT_FALSE(achieved("KAIZO_CHALLENGE"));
}

// The display still works out time and medal, while records, credits, skin, achievement and board
// stay as they were. The board's answer is an empty list.
TEST_F(Challenges, UnderCheatsAFinishKeepsAndPaysNothingButShowsItsTimeAndMedal) {
  game.cheat.cheats = true;
  finish(run, kLadder, r_ladderwin, 44, 0);
  EXPECT_EQ(game.records.challengetime[kLadder], kNoChallengeTime);
  EXPECT_EQ(game.stats.creditscurrency, 0);
  EXPECT_FALSE(game.cosmetics.skin[19]);
  EXPECT_FALSE(achieved("FIRST_CHALLENGE"));
  EXPECT_TRUE(run.shows("Cheats were on..."));
  EXPECT_TRUE(run.shows("Time: 44"));
  EXPECT_FALSE(run.shows("NEW HIGHSCORE!"));
  EXPECT_TRUE(drawsSprite(kMedals));
  EXPECT_THAT(ownEntry("Ladder Challenge Time"), HasSubstr("[]"));
}

// Each challenge is finished twice on a new stage, and the credits must double: a prize already
// owned does not stop the payment. World six gives skin 18 on top of 17 below 25 deaths. The spike
// challenge pays 20 with a multiplier of 1.5 and of 3 alike, so the multiplier does not reach it.
TEST_F(Challenges, TheResultRoomPaysItsPrizeAndCreditsOnEveryFinish) {
  struct Case {
    int challenge;
    Room result;
    int deaths;
    double multiplier;
    double credits;
    std::vector<int> skins;
  };
  const Case cases[] = {
      {kWorldSix, r_world6win, 24, 1, 25, {17, 18}}, {kWorldSix, r_world6win, 25, 1, 25, {17}},
      {kWater, r_waterwin, 3, 1.5, 22, {23}},        {kSpike, r_spikewin, 3, 1.5, 20, {21}},
      {kSpike, r_spikewin, 3, 3, 20, {21}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.result.text());
    Stage fresh;
    fresh.boot();
    for (int again = 1; again <= 2; ++again) {
      fresh.game.online.creditsmultiplier = each.multiplier;
      finish(fresh, each.challenge, each.result, 100, each.deaths);
      EXPECT_EQ(fresh.game.stats.creditscurrency, each.credits * again);
    }
    for (int skin = 1; skin <= kSkinCount; ++skin) {
      const bool prize = std::ranges::count(each.skins, skin) > 0;
      // Skin 1 belongs to the player from the start. Checking the others too catches a prize given
      // by the wrong room.
      EXPECT_EQ(fresh.game.cosmetics.skin[skin], prize || skin == 1) << skin;
    }
    EXPECT_THAT(fresh.saved("Skins.sav").text("Skins", "Canadian Skin"), each.challenge == kWorldSix ? "1" : "0");
  }
}

// A hat not offered yet becomes one for sale, and an owned hat stays owned. The file writes "1"
// for owned and "0" for sale.
TEST_F(Challenges, TheTutorialOffersItsHatWithoutTakingBackAnOwnedOne) {
  for (HatState before : {HatState::notOffered, HatState::forSale, HatState::owned}) {
    game.cosmetics.hat[kGraduatedHat] = before;
    finish(run, kTutorial, r_tutorialwin, 20, 0);
    EXPECT_EQ(game.cosmetics.hat[kGraduatedHat], before == HatState::owned ? before : HatState::forSale);
    EXPECT_EQ(run.saved("Hats.sav").text("Hats", "Graduated Hat"), before == HatState::owned ? "1" : "0");
  }
}

TEST_F(Challenges, TheResultRoomEndsTheRunAndItsBoardWaitsForAnAnswer) {
  // Logged off before the finish, so the result room's own request to the board goes unanswered
  // and the display stays at "Loading...".
  run.steam.setLoggedOn(false);
  finish(run, kLadder, r_ladderwin, 50, 1);
  for (Kind controller : {o_time, o_timecounter, o_deathcounter, o_pausesystem, o_fadecontroller, o_musicdistortion})
    EXPECT_FALSE(game.exists(controller)) << controller.text();
  // The mode outlasts the run's controllers and ends when Escape leads to the main menu.
  EXPECT_TRUE(game.mode.challenges);
  EXPECT_EQ(run.game.run.time, 50);
  EXPECT_TRUE(run.shows("Loading..."));
  EXPECT_EQ(game.records.challengetime[kLadder], 50) << "a board that is down does not stop the record";
  run.tap(vk_escape);
  EXPECT_EQ(game.room(), r_mainmenu);
  EXPECT_FALSE(game.mode.challenges);
}

// Time and deaths of an earlier run are set first so that the start has something to clear. The
// clock is compared with 0.1 and not 0, because it is already running when the test looks.
TEST_F(Challenges, AChallengeStartsItsClockAndDeathsAfreshAndWithoutTheCoinCounter) {
  game.run.time = 300;
  game.run.deaths = 12;
  game.mode.endless = false;
  openList();
  run.click(kTutorialCard);
  EXPECT_EQ(game.run.deaths, 0);
  EXPECT_LT(game.run.time, 0.1);
  EXPECT_FALSE(game.exists(o_coincounter));
  EXPECT_TRUE(game.exists(o_time));
  EXPECT_EQ(game.challenge.currentchallenge, kTutorial);
  EXPECT_EQ(game.challenge.DiamondMedalTimeChallenge, 36);
}

TEST_F(Challenges, TheSummitsFirstRoomNamesTheSecondWorldButKeepsTheChallengesMusic) {
  game.mode.challenges = true;
  game.settings.musicvolume = 0.6;
  playMusic(game, m_funmodelevels2);
  // Silences the track first, so the 0.6 read at the end must come from the volume setting being
  // applied again and not from the gain that playMusic gave it.
  game.audio.setGain(m_funmodelevels2, 0);
  run.enter(Room("r_world7lvl1"), kWalkToTheDoor);
  EXPECT_EQ(run.presence.status().details, "Story Mode - World 2");
  EXPECT_FALSE(game.audio.playing(m_owthespikes));
  EXPECT_TRUE(game.audio.playing(m_funmodelevels2));
  run.wait(60);
  EXPECT_DOUBLE_EQ(game.audio.gain(m_funmodelevels2), 0.6) << "the volumes are applied again";
}

/// The result display alone, after a run of `time` seconds against a diamond time of 45.
void showResult(Stage& run, double time) {
  run.game.challenge.DiamondMedalTimeChallenge = 45;
  run.game.run.time = time;
  run.enter(Room("r_resultalone"), "place o_animatedtextfinalstats 0 0\n");
  run.wait(20);
}

// The difference is signed and counted from 45. At exactly 45 it reads "-0" in lime although the
// medal is already gold, so tint and medal part at the bound. Whole differences have no decimals,
// as in "+1", and others have two.
TEST(ResultDisplay, ShowsTheMedalOfTheTimeAndHowFarItWasFromDiamond) {
  const std::tuple<double, int, const char*, Color> cases[] = {
      {44.99, 3, "-0.01", c_lime}, {45, 2, "-0", c_lime}, {46, 2, "+1", c_red}, {77.3, -1, "+32.30", c_red}};
  for (const auto& [time, medal, difference, color] : cases) {
    SCOPED_TRACE(time);
    Stage run;
    showResult(run, time);
    std::vector<int> medals;
    for (const draw::Sprite& sprite : run.picture.all<draw::Sprite>())
      if (sprite.sprite == run.game.assets().indexOf(kMedals)) medals.push_back(sprite.frame);
    EXPECT_EQ(medals, medal < 0 ? std::vector<int>{} : std::vector<int>{medal});
    const auto shown = std::ranges::find(run.picture.texts, std::string(difference), &DrawnText::text);
    // Ends the test if the text was not drawn, because the next line reads through the iterator.
    ASSERT_NE(shown, run.picture.texts.end());
    EXPECT_EQ(shown->color, color);
  }
}

// A run of 20 seconds against a stored time, where 0 stands for no file. No stored time or a
// slower 30 counts as better and pays 7 credits; a stored 10 pays nothing. The medal file is found
// by the level's Publish_ID, 77.
TEST(ResultDisplay, PaysAWorkshopLevelsFirstOrBetterFinishAndTouchesNoChallenge) {
  for (double stored : {0.0, 30.0, 10.0}) {
    SCOPED_TRACE(stored);
    Stage run;
    run.game.mode.workshop = true;
    run.game.editor.Publish_ID = 77;
    run.game.online.creditsmultiplier = 1.5;
    if (stored > 0)
      run.files->write("Custom/Workshop/Medals/77/MedalData.sav", fmt::format("[Medal Data]\nTime={}\n", stored));
    showResult(run, 20);
    run.wait(320);
    const bool better = stored == 0 || stored > 20;
    EXPECT_EQ(run.shows("NEW HIGHSCORE!"), better);
    EXPECT_EQ(run.game.stats.creditscurrency, better ? 7 : 0);
    // The same display serves the challenges, so this makes sure that a workshop finish writes no
    // challenge record.
    EXPECT_FALSE(run.files->exists("Save Files/ChallengeTime.sav"));
    EXPECT_FALSE(run.steam.GetAchievement("FIRST_CHALLENGE"));
  }
}
}  // namespace
}  // namespace zephlin
