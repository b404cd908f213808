/*
 * Pays out credits and settles what a finished endless run has earned. `endlessrunend` raises the
 * record first, because the skin depends on it, and pays the credits before the stats are saved.
 * The `settled` flag, which `loadhud` clears when a run starts, keeps a second call from paying
 * again.
 */
#include "core/rewards.h"

#include <cmath>

#include "core/game.h"
#include "core/saves.h"
#include "platform/online/steam.h"

namespace zephlin {
namespace {

constexpr int kVeryAnimatedSkin = 22;
constexpr int kLevelsForSkin = 50;
constexpr double kLevelsPerCredit = 2;
constexpr double kCustomLevelsPerCredit = 5;

void raiseRecord(Game& game, ScoreUpload upload) {
  const bool oldSchool = game.mode.endlessrunmode == EndlessMode::oldSchool;
  int& record = oldSchool ? game.records.endlesslevelhighscore : game.records.newendlesslevelhighscore;
  // Stored before the early return, so it is also set when the run brings no new record; equalling
  // the record does not count as one.
  game.endlessrun.previousrecord = record;
  if (game.cheat.cheats || game.endlessrun.endlesslevel <= record) return;
  record = game.endlessrun.endlesslevel;
  if (upload == ScoreUpload::send) {
    game.steam().UploadLeaderboardScore(oldSchool ? "Old School Endless Run" : "Endless Run", record);
  }
}

void grantRecordSkin(Game& game) {
  const int best = std::max(game.records.endlesslevelhighscore, game.records.newendlesslevelhighscore);
  if (game.cheat.cheats || best < kLevelsForSkin || game.cosmetics.skin[kVeryAnimatedSkin]) return;
  game.cosmetics.skin[kVeryAnimatedSkin] = true;
  scr_saveskins(game);
}

}  // namespace

void grantAchievement(Game& game, std::string_view name) {
  if (!game.steam().GetAchievement(name)) game.steam().SetAchievement(name);
}

double creditaward(Game& game, double base) {
  // Only the product is rounded: 25 levels at 2 per credit make 12.5, which pays 12 at a
  // multiplier of 1 and 25 at 2.
  const double paid = std::floor(base * game.online.creditsmultiplier);
  game.stats.creditscurrency += paid;
  return paid;
}

void endlessrunend(Game& game, ScoreUpload upload) {
  if (std::exchange(game.endlessrun.settled, true)) return;
  const bool custom = game.mode.endlessrunmode == EndlessMode::custom;
  if (!custom) {
    raiseRecord(game, upload);
    grantRecordSkin(game);
  }
  scr_saveendless(game);
  creditaward(game, game.endlessrun.endlesslevel / (custom ? kCustomLevelsPerCredit : kLevelsPerCredit));
  scr_savestats(game);
}

}  // namespace zephlin
