/*
 * Closes a finished run when the ending room is entered: stops the clock and counters, hands out
 * the rewards and shows the final statistics. enterEnding() fixes the order: the run is closed,
 * rewarded unless cheats were used, and then the credits button appears. rewardRun() chooses
 * between the hard-mode and the story rewards, adds those common to both, and saves the skins
 * after the last one has been set. FinalStatistics supplies the lines of the result display.
 */
#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/screens.h"
#include "story/levels.h"
#include "story/progress.h"
#include "story/result_display.h"
#include "story/story.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_endscenery);

constexpr int kRewardedSkin = 8;
constexpr int kHexagonSkin = 20;
constexpr int kSpiralSkin = 33;
constexpr int kInvisibleSkin = 36;
constexpr int kKingsHat = 35;
constexpr int kLivesForInvisibleSkin = 121;

constexpr Rect kCreditsButton{412, 620, 612, 700};
constexpr double kCreditsTextScale = 0.75;

/// What beating a hard-mode difficulty earns, on top of the rewards of all below it.
struct HardModeReward {
  std::string_view achievement;
  double credits;
  // Empty when the difficulty earns no skin, as for the last one.
  std::optional<int> skin;
};

// Looked up by difficulty, counted from 1, so a new row must go in at its place in that order.
constexpr Numbered<HardModeReward, 7> kHardModeRewards{{{
    {"HM_MEDIUM", 25, 5},
    {"HM_DIFFICULT", 30, 9},
    {"HM_INSANE", 40, 25},
    {"HM_RIDICULOUS", 55, 26},
    {"HM_IMPOSSIBLE", 70, 7},
    {"HM_YEAHGL", 90, 27},
    {"HM_ETERNALSUFFERING", 200, std::nullopt},
}}};

// Silences everything before the ending's music starts, or that would be stopped as well. The
// split taken here is the one that rewardSplit() handles later.
void closeRun(Game& game) {
  game.audio.stopAll();
  takeSplit(game, kWorldCount);
  musicandsoundvolumefix(game);
  game.audio.loop(m_goodending);
  for (Kind kind : {o_time, o_coincounter, o_ammocounter, o_timecounter, o_deathcounter}) game.destroy(kind);
}

void payDifficulty(Game& game, int difficulty) {
  const HardModeReward& reward = kHardModeRewards[difficulty];
  grantAchievement(game, reward.achievement);
  creditaward(game, reward.credits);
  if (reward.skin) game.cosmetics.skin[*reward.skin] = true;
  // Beating an easier difficulty again leaves the record alone: with 5 stored, a win at 3 changes
  // nothing, while with 3 stored it becomes 4. The last difficulty stores 8 in any case, which the
  // statistics show as 7 of 7.
  if (game.records.hardmodeunlock == difficulty || difficulty == kHardModeRewards.size()) {
    game.records.hardmodeunlock = difficulty + 1;
    scr_savehardmode(game);
  }
}

void rewardHardMode(Game& game) {
  // Pays the lower difficulties too, on each win: difficulty 3 awards 25, 30 and 40 credits in
  // turn.
  for (int difficulty = 1; difficulty <= game.mode.hardmodedifficulty; ++difficulty) payDifficulty(game, difficulty);
  scr_savestats(game);
}

void rewardStory(Game& game) {
  grantAchievement(game, "YOU_WIN");
  HatState& kingsHat = game.cosmetics.hat[kKingsHat];
  // Puts the hat up for sale, but never takes it back from a player who owns it.
  if (kingsHat != HatState::owned) kingsHat = HatState::forSale;
  scr_savehats(game);
  game.cosmetics.skin[kRewardedSkin] = true;
}

/// A hidden run counts when its condition has held from the start and still does.
void rewardHiddenRuns(Game& game) {
  const HiddenRuns now = hiddenRunConditions(game);
  if (game.hiddenrun.isgrayscale && now.isgrayscale) {
    // Set in memory here; rewardRun() saves the skins after this function returns.
    game.cosmetics.skin[kSpiralSkin] = true;
    scr_saveachievements(game);
    game.hooks().scr_checkachievements(game);
    grantAchievement(game, "GRAYSCALE");
  }
  if (game.hiddenrun.isinvisible && now.isinvisible) grantAchievement(game, "INVISIBLE_SKIN");
  if (game.hiddenrun.isreversed && now.isreversed) grantAchievement(game, "THE_REVERSE_PROBLEM");
}

void rewardRun(Game& game) {
  Cosmetics& cosmetics = game.cosmetics;
  // Counts the lives left at the end, and 121 is enough.
  if (game.mode.hardmode && game.run.hardmodelives.count >= kLivesForInvisibleSkin)
    cosmetics.skin[kInvisibleSkin] = true;
  if (game.mode.hardmodedifficulty > 0)
    rewardHardMode(game);
  else
    rewardStory(game);
  if (game.run.special == kLevelCount) cosmetics.skin[kHexagonSkin] = true;
  cosmetics.world = cosmetics.world.filled(true);
  rewardHiddenRuns(game);
  // Must follow every skin granted above, including those from the functions called, or they would
  // be missing from the file.
  scr_saveskins(game);
  rewardSplit(game, kWorldCount);
  if (!game.mode.levelselect) scr_saveachievements(game);
}

/// The button forgets the run's coins, so it may come only once they have been counted.
void offerCredits(Game& game) {
  auto& button = game.create<MenuButton>(o_creditsbutton);
  button.setBox(kCreditsButton);
  button.setTextScale(kCreditsTextScale);
}

// Hard mode opens for a run with cheats as well, since that call stands outside the check.
void enterEnding(Game& game) {
  openHardMode(game);
  closeRun(game);
  if (!game.cheat.cheats) rewardRun(game);
  setHeadline(game, game.mode.hardmode ? "Hard Mode Complete!" : "Main Game Complete!");
  offerCredits(game);
}

class FinalStatistics : public ResultDisplay {
 private:
  // Numbers the lines from 1: time, deaths, grade, thanks. With cheats the third line says so in
  // place of a grade.
  Line line(const Game& game, int number) const override {
    if (number == 1) return timeLine(game);
    if (number == 2) return deathsLine("Deaths: ");
    if (number == 3) return game.cheat.cheats ? cheatsLine() : grade(game.run.deaths);
    return pulsingLine("Thanks for playing!");
  }

  void beginStage(Game& game) override {
    if (stage == 4 || (stage == 3 && game.run.deaths == 0)) game.audio.play(snd_newhighscore);
  }

  // The limits are exclusive and tested from the lowest up: 14 deaths are still "Epic!", 15 are
  // "Good Job!", and 300 or more are "Terrible...". Zero has to come first, as it would pass the
  // test for fewer than 15.
  static Line grade(int deaths) {
    if (deaths == 0) return {"PERFECT!", shade(0, 1, 1)};
    if (deaths < 15) return {"Epic!", shade(1, 0, 1)};
    if (deaths < 60) return {"Good Job!", shade(0, 1, 0)};
    if (deaths < 300) return {"Mediocre!", shade(1, 1, 0)};
    return {"Terrible...", shade(1, 0, 0)};
  }
};

}  // namespace

void addEnding(GameContent& content) {
  content.kinds.add<FinalStatistics>(o_animatedtextfinalstatstheend).pureDraw();
  addScenery(content.kinds, o_endscenery);
  content.rooms.onEnter(r_theend, enterEnding);
}

}  // namespace zephlin
