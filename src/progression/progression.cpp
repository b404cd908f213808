/*
 * Assembles the progression part of the game: it installs the achievement check as a hook,
 * registers three kinds of scenery, and calls the functions that add the screens, the shops and
 * the wheel. They all write into the one `GameContent` passed in.
 */
#include "progression/progression.h"

#include "core/game.h"
#include "menus/screens.h"
#include "progression/achievements.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_statsscenery);
ZEPHLIN_NAME(Kind, o_leaderboardscenery);
ZEPHLIN_NAME(Kind, o_plainscenery);

}  // namespace

void addProgression(GameContent& content) {
  content.hooks.scr_checkachievements = scr_checkachievements;
  for (Kind scenery : {o_statsscenery, o_leaderboardscenery, o_plainscenery}) addScenery(content.kinds, scenery);
  addAchievementsScreen(content);
  addStatisticsScreen(content);
  addLeaderboards(content);
  addWebServices(content);
  addBalanceBox(content);
  addCosmeticButtons(content);
  addCustomisationScreen(content);
  addPreviews(content);
  addHatMerchant(content);
  addPrizeWheel(content);
  addCoinConverter(content);
  addJokeStore(content);
}

}  // namespace zephlin
