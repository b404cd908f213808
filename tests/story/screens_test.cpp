/*
 * Tests the level select, ending, credits and game over screens by entering them with prepared
 * state and reading the picture, the sounds and the room reached. Rewards are mostly checked
 * through afterRestart, which reads the files anew and so proves that they were saved. The results
 * appear in timed stages, so the number of frames waited decides what can be seen.
 */
#include <gmock/gmock.h>

#include "core/saves.h"
#include "core/ui/button.h"
#include "story/levels.h"
#include "support/stage.h"

namespace zephlin {
namespace {

using testing::ElementsAre;

// Frames at 60 per second after which every stage of a result screen has appeared. The last texts
// of the ending are expected by frame 325.
constexpr int kAllStages = 330;

// Relies on the buttons being listed in level order from level 1. The reference is of use only
// while the menu's room is open.
MenuButton& levelButton(Harness& run, int level) {
  return *run.game.all<MenuButton>(o_levelselectchooselevel).at(level - 1);
}

void scrollToBottom(Harness& run) {
  // The list moves 45 per notch and ends at 500, so eleven notches reach 495 and the twelfth is
  // stopped at the end.
  for (int notch = 0; notch < 12; ++notch) run.wheel(-1);
  run.wait();
}

/// What the next start of the program finds in the files.
GlobalState afterRestart(const Harness& run) {
  Harness next(run.files);
  // The second game is not booted, only these four groups are loaded. Anything else in the result
  // keeps its default and says nothing about the files.
  for (auto load : {scr_loadstats, scr_loadskins, scr_loadhats, scr_loadhardmode}) load(next.game);
  return next.game;
}

// Gives the numbers in rising order, as the ElementsAre checks expect.
std::vector<int> ownedSkins(const Cosmetics& cosmetics) {
  std::vector<int> owned;
  for (int skin = 1; skin <= kSkinCount; ++skin)
    if (cosmetics.skin[skin]) owned.push_back(skin);
  return owned;
}

TEST(LevelSelect, OpensTheFirstWorldAndThoseCompleted) {
  Stage run;
  run.game.cosmetics.world[2] = true;
  run.game.enterRoom(r_levelselectmenu);
  // The first world is open without a flag and the second through its own, which makes 40 levels.
  for (int level = 1; level <= kLevelCount; ++level) EXPECT_EQ(levelButton(run, level).locked, level > 40) << level;
  run.click(levelButton(run, 41).box().centre());
  EXPECT_EQ(run.game.room(), r_levelselectmenu);
}

TEST(LevelSelect, EveryLevelStartsWithItsMusicAndAHud) {
  const std::pair<int, Sound> levels[] = {
      {1, m_basics}, {69, m_breakfromcorruption}, {80, m_lesscorruption}, {100, m_thecastle}};
  for (const auto& [level, track] : levels) {
    Stage run;
    run.game.cosmetics.world = run.game.cosmetics.world.filled(true);
    run.game.enterRoom(r_levelselectmenu);
    // A small room with a player takes the place of the real level, so the test depends only on
    // how the level is started.
    run.replace(levelRoom(level), kPlayerOnALedge);
    // Buttons past level 40 have to be scrolled into reach before they can be clicked.
    if (level > 40) scrollToBottom(run);
    run.click(levelButton(run, level).box().centre());
    EXPECT_EQ(run.game.room(), levelRoom(level));
    EXPECT_THAT(run.tracks(), ElementsAre(track));
    EXPECT_TRUE(run.game.mode.levelselect);
    EXPECT_TRUE(run.game.exists(o_pausesystem));
  }
}

TEST(LevelSelect, ScrollsWithinItsRangeAndTheHeaderShieldsWhatItHides) {
  Stage run;
  run.game.enterRoom(r_levelselectmenu);
  const double top = levelButton(run, 5).y;
  for (int notches : {1, -1, -1, -1, 0}) run.wheel(notches);
  // The notch upwards at the top does nothing and the three downwards move 45 each. The button now
  // lies behind the header, where a click must not start the level.
  EXPECT_EQ(levelButton(run, 5).y, top - 135);
  run.click(levelButton(run, 5).box().centre());
  EXPECT_EQ(run.game.room(), r_levelselectmenu);
  scrollToBottom(run);
  EXPECT_EQ(levelButton(run, 5).y, top - 500);
  EXPECT_LT(levelButton(run, kLevelCount).box().bottom, kScreenHeight);
}

TEST(Ending, TheStoryEarnsItsRewardsAndOpensHardMode) {
  Stage run;
  run.game.run.special = 100;
  run.play(r_theend);
  run.wait(kAllStages);
  EXPECT_TRUE(run.shows("Main Game Complete!"));
  EXPECT_TRUE(run.steam.GetAchievement("YOU_WIN"));
  EXPECT_EQ(run.game.run.time, 0);

  const GlobalState saved = afterRestart(run);
  // Skin 1 belongs to every new game; the ending adds the other two.
  EXPECT_THAT(ownedSkins(saved.cosmetics), ElementsAre(1, 8, 20));
  EXPECT_THAT(saved.cosmetics.world.values, testing::Each(true));
  // The ending only puts this hat on sale, it does not give it away.
  EXPECT_EQ(saved.cosmetics.hat[35], HatState::forSale);
  EXPECT_EQ(saved.records.hardmodeunlock, 1);
}

TEST(Ending, HardModePaysEveryDifficultyUpToItsOwnAndSavesAtOnce) {
  struct Case {
    int difficulty, lives, unlockBefore, unlockAfter;
    double credits;
    std::vector<int> skins;
  };
  // The pay adds up over the difficulties, each multiplied by 1.5 and cut to whole credits, so the
  // third pays 37 + 45 + 60 = 142. The unlock rises only when the highest open difficulty is
  // beaten: 3 becomes 4, but beating 1 leaves 5 alone. Skin 36 comes with 121 lives and not with
  // 120.
  const Case cases[] = {{3, 120, 3, 4, 37 + 45 + 60, {1, 5, 9, 25}},
                        {1, 121, 5, 5, 37, {1, 5, 36}},
                        {7, 1, 7, 8, 764, {1, 5, 7, 9, 25, 26, 27}}};
  for (const Case& beaten : cases) {
    Stage run;
    run.game.mode = {.hardmode = true, .hardmodedifficulty = beaten.difficulty};
    run.game.run.hardmodelives = {beaten.lives};
    run.game.online.creditsmultiplier = 1.5;
    run.game.records.hardmodeunlock = beaten.unlockBefore;
    // The files must start from the same unlock as the game, since they are what is compared at
    // the end.
    scr_savehardmode(run.game);
    run.play(r_theend);

    // Read without waiting for the stages, so the rewards must be stored as soon as the ending
    // opens.
    const GlobalState saved = afterRestart(run);
    EXPECT_EQ(saved.stats.creditscurrency, beaten.credits);
    EXPECT_EQ(saved.records.hardmodeunlock, beaten.unlockAfter);
    EXPECT_EQ(ownedSkins(saved.cosmetics), beaten.skins);
    EXPECT_EQ(run.steam.GetAchievement("HM_INSANE"), beaten.difficulty >= 3);
    EXPECT_FALSE(run.steam.GetAchievement("YOU_WIN"));
  }
}

TEST(Ending, AHiddenRunCountsOnlyWhileItsConditionStillHolds) {
  Stage run;
  // All three flags are set, but only the grayscale filter is really on. A flag whose setting no
  // longer holds must earn nothing.
  run.game.hiddenrun = {true, true, true};
  run.game.settings.colorblindsettings = ColorFilter::grayscale;
  run.play(r_theend);
  EXPECT_TRUE(run.steam.GetAchievement("GRAYSCALE"));
  EXPECT_TRUE(afterRestart(run).cosmetics.skin[33]);
  EXPECT_FALSE(run.steam.GetAchievement("INVISIBLE_SKIN"));
  EXPECT_FALSE(run.steam.GetAchievement("THE_REVERSE_PROBLEM"));
}

TEST(Ending, CheatsEarnNothing) {
  Stage run;
  run.game.cheat.cheats = true;
  run.play(r_theend);
  run.wait(kAllStages);
  EXPECT_TRUE(run.shows("Cheats were on..."));
  EXPECT_FALSE(run.steam.GetAchievement("YOU_WIN"));
  // Compares the whole set with a new game's, so no skin, hat or world can slip through.
  EXPECT_EQ(run.game.cosmetics, Cosmetics{});
}

TEST(Ending, GradesTheDeathsInStagesOfTheSameLengthAtAnyRate) {
  // The cases sit on the bounds: 14 is the last Epic, 15 the first Good Job, 299 the last Mediocre
  // and 300 the first Terrible.
  const std::pair<int, std::string_view> grades[] = {{0, "PERFECT!"},   {14, "Epic!"},      {15, "Good Job!"},
                                                     {60, "Mediocre!"}, {299, "Mediocre!"}, {300, "Terrible..."}};
  for (const auto& [deaths, grade] : grades) {
    Stage run;
    // Odd counts run at 120 frames per second and even ones at 60. The waits grow by the same
    // factor, so the grade has to appear between 205 and 215 sixtieths of a second at both rates.
    const int speed = deaths % 2 + 1;
    run.setRate(60 * speed);
    run.game.run.deaths = deaths;
    run.play(r_theend);
    run.wait(205 * speed);
    EXPECT_FALSE(run.shows(grade));
    run.wait(10 * speed);
    EXPECT_TRUE(run.shows(grade));
    EXPECT_EQ(run.game.audio.playing(snd_newhighscore), deaths == 0);
    run.wait(110 * speed);
    EXPECT_TRUE(run.shows("Deaths: " + std::to_string(deaths)));
    EXPECT_TRUE(run.shows("Thanks for playing!"));
  }
}

TEST(Credits, FollowTheEndingWithACrossfadeAndLeadToTheMainMenu) {
  Stage run;
  run.play(r_theend);
  run.click(o_creditsbutton);
  // Long enough for the crossfade to finish, with the old track silent and the new one at the
  // chosen volume.
  run.wait(125);
  EXPECT_TRUE(run.shows("Developer: "));
  EXPECT_EQ(run.game.audio.gain(m_goodending), 0);
  EXPECT_EQ(run.game.audio.gain(m_credits), run.game.settings.musicvolume);
  run.tap(vk_escape);
  EXPECT_EQ(run.game.room(), r_mainmenu);
  // Only the menu's track may be left, so the silenced ending music must be gone too.
  EXPECT_THAT(run.tracks(), ElementsAre(m_mainmenu));
}

TEST(Credits, EveryRowStaysOnThePanel) {
  Stage run;
  run.game.enterRoom(r_credits);
  run.wait();
  // Set after the frame was drawn, because measure() works with the current font and drawing may
  // have left another.
  run.game.draw.font = fnt_death;
  for (const DrawnText& text : run.picture.texts) {
    // Text above the top edge of the panel is not part of the list.
    if (text.y < run.game.first(o_creditsbackground1)->y) continue;
    const Vec2 size = run.game.draw.measure(text.text);
    EXPECT_LE(text.x + size.x, kScreenWidth - 75) << text.text;
    EXPECT_LE(text.y + size.y, kScreenHeight - 100) << text.text;
  }
}

TEST(GameOver, AnEndlessRunCountsItsLevelsAgainstTheOldRecord) {
  // The old record is 10. Twelve levels beat it, ten merely equal it and do not count, and twelve
  // with cheats show no level count at all.
  for (const auto& [levels, cheats, record] : {std::tuple{12, false, true}, {10, false, false}, {12, true, false}}) {
    Stage run;
    run.game.mode.endless = true;
    run.game.cheat.cheats = cheats;
    run.game.endlessrun = {.endlesslevel = levels, .previousrecord = 10};
    run.game.enterRoom(r_gameoverscreen);
    run.wait(kAllStages);
    EXPECT_TRUE(run.shows(cheats ? "Cheats were on..." : "Levels Beaten: " + std::to_string(levels)));
    EXPECT_EQ(run.shows("NEW HIGHSCORE!"), record);
    EXPECT_EQ(run.game.audio.playing(snd_newhighscore), record);
  }
}

TEST(GameOver, HardModeEndsOnOneOfTheTauntsWhichAllFit) {
  Stage run;
  run.game.mode.hardmode = true;
  run.game.enterRoom(r_gameoverscreen);
  run.wait(215);
  run.game.draw.font = fnt_complete;
  const auto& taunts = run.game.texts("taunts").section("taunts");
  EXPECT_EQ(taunts.size(), 25);
  // Which taunt comes up is not fixed, so any from the file will do, and the loop below measures
  // them all.
  EXPECT_TRUE(std::ranges::any_of(taunts, [&](const std::string& taunt) { return run.shows(taunt); }));
  for (const std::string& taunt : taunts) EXPECT_LT(run.game.draw.measure(taunt).x, 960) << taunt;
}

}  // namespace
}  // namespace zephlin
