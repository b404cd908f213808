/*
 * Turns counters, records and cosmetics into the figures of the statistics screen: completion of
 * the collections, experience, rank and bar length. completionMeasures() builds the list that
 * gameprogress() averages, and experience() yields the number that rankTitle() and
 * experienceBarScale() look up in ascending tables. Nothing is stored between calls;
 * grantCollectorAchievements() is the one function here that acts on the game.
 */
#include "progression/statistics.h"

#include <algorithm>
#include <span>

#include "core/rewards.h"
#include "core/text.h"
#include "progression/achievements.h"
#include "progression/cosmetics.h"

namespace zephlin {
namespace {

constexpr int kLegendarySkinCount = std::size(kLegendarySkins);
// Derived, so a skin added to kLegendarySkins leaves the normal ones by itself.
constexpr int kNormalSkinCount = kSkinCount - kLegendarySkinCount;
constexpr int kHatsOfAFan = 10;
constexpr int kHardmodeDifficulties = 7;

/// The tutorial's prize is a hat; every other challenge is known to be beaten by its skin.
constexpr int kTutorialPrizeHat = 1;
// With the tutorial's hat these 17 skins give a count of up to 18. Skins 17 and 41 stand for
// worlds as well, so either one raises two measures.
constexpr int kPrizeSkins[] = {2, 4, 10, 11, 14, 16, 17, 19, 21, 23, 28, 31, 37, 40, 41, 43, 45};
/// Worlds six and seven are challenges.
constexpr int kExtraWorldSkins[] = {17, 41};

/// The experience at which each rank after the first begins.
constexpr double kRankBounds[] = {100,    200,    400,    700,    1400,   2500,   4000,    6000,    9000,
                                  11500,  15000,  20000,  27500,  35000,  50000,  70000,   95000,   125000,
                                  170000, 225000, 300000, 400000, 550000, 750000, 1000000, 1500000, 2500000};
// Three steps to a title: the 27 bounds make nine titles, rank1 to rank9, before the final one.
constexpr const char* kRankSuffixes[] = {"", " +", " ++"};

constexpr double kFullBar = 125;
constexpr double kBarBands[] = {250, 1000, 2000, 5000, 25000, 69420, 150000, 500000};
constexpr double kLastBarBand = 2000000;  ///< Beyond which the bar just keeps growing.

template <class Range, class Value>
int countOf(const Range& range, Value value) {
  return static_cast<int>(std::ranges::count(range, value));
}

int ownedAmong(const Cosmetics& cosmetics, std::span<const int> skins) {
  return static_cast<int>(std::ranges::count_if(skins, [&](int skin) { return cosmetics.skin[skin]; }));
}

// Takes the owned legendary skins off the owned total, so a number must not appear twice in
// kLegendarySkins.
int normalSkins(const Cosmetics& cosmetics) {
  return countOf(cosmetics.skin, true) - ownedAmong(cosmetics, kLegendarySkins);
}

// Slots past kHatCount are left out, and a hat that is merely for sale does not count.
int hats(const Cosmetics& cosmetics) {
  return countOf(std::span(cosmetics.hat.values).first(kHatCount), HatState::owned);
}

}  // namespace

// While a condition holds, every call asks for its achievement again.
void grantCollectorAchievements(Game& game) {
  if (normalSkins(game.cosmetics) == kNormalSkinCount) grantAchievement(game, "SKIN_COMPLETIONIST");
  if (hats(game.cosmetics) == kHatCount) grantAchievement(game, "HAT_COMPLETIONIST");
  if (hats(game.cosmetics) >= kHatsOfAFan) grantAchievement(game, "A_FAN_OF_HATS");
}

Measures completionMeasures(const Game& game) {
  const Cosmetics& owned = game.cosmetics;
  // Being offered for sale is enough; the hat need not have been bought.
  const bool tutorialBeaten = owned.hat[kTutorialPrizeHat] != HatState::notOffered;
  // For hard mode, hardmodeunlock is one past the last difficulty beaten: 0 and 1 both give 0, and
  // the 8 stored after the seventh gives 7 of 7. A perfect challenge is one whose stored death
  // count is exactly 0.
  return {{
      {"normalskins", normalSkins(owned), kNormalSkinCount},
      {"legendaryskins", ownedAmong(owned, kLegendarySkins), kLegendarySkinCount},
      {"hats", hats(owned), kHatCount},
      {"items", countOf(owned.item, true), kItemCount},
      {kHardmodeMeasure, std::max(game.records.hardmodeunlock - 1, 0), kHardmodeDifficulties},
      {"challenges", tutorialBeaten + ownedAmong(owned, kPrizeSkins), kChallengeCount},
      {"perfectchallenges", countOf(game.records.challengedeaths, 0), kChallengeCount},
      {"worlds", countOf(owned.world, true) + ownedAmong(owned, kExtraWorldSkins),
       kWorldCount + std::ssize(kExtraWorldSkins)},
      {"achievements", scr_achievementstats(game), kGoalCount},
  }};
}

// Collections weigh the same whatever their size: one complete and eight empty give 100 / 9, about
// 11.1.
double gameprogress(const Measures& measures) {
  double sum = 0;
  for (const Measure& measure : measures) sum += measure.percentage();
  return sum / measures.size();
}

// Sums in 64 bits, since twelve int counters can overflow an int, and stops at the largest int.
int pickupsTotal(const Statistics& stats) {
  std::int64_t sum = 0;
  for (int count : {stats.totalcoins, stats.totalnormalpickups, stats.totalgravitypickups, stats.totalspeedpickups,
                    stats.totalusepickups, stats.totalkeypickups, stats.totaltorchpickups, stats.totalammopickups,
                    stats.totalgunpickups, stats.total1ups, stats.totaloxygenpickups, stats.totaldjumppickups})
    sum += count;
  return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// A weighted sum: 4 deaths and 10 jumps give 1 + 2 = 3. Coins and extra lives count by themselves
// and again within totalpickups.
double experience(const GlobalState& state) {
  const Statistics& s = state.stats;
  return s.totaldeaths / 4.0 + state.records.endlesslevelhighscore * 10.0 + s.totalcoins + s.total1ups +
         s.totaljumps / 5.0 + s.totalskips * 5.0 + s.totalpickups + s.totalportal + s.totaltime / 500 +
         s.totallevelcompleted * 3.0 + s.totalgunshots / 8.0 + s.totaldestroyedboxes + s.totalenemykills +
         s.totalrocketkills / 2.0 + s.totalgoldspikedeaths * 10.0 + s.totalweirdspikedeaths * 100.0 +
         s.totalblockdeaths;
}

// The number of bounds reached picks title and suffix. At 700 experience four bounds are reached,
// so 4 / 3 + 1 = 2 picks "rank2" and 4 % 3 = 1 adds " +". Past the last bound there is no suffix,
// and the name is not translated.
std::string rankTitle(const Game& game, double xp) {
  const auto rank = std::ranges::upper_bound(kRankBounds, xp) - kRankBounds;
  if (rank == std::ssize(kRankBounds)) return "Obrin";
  const auto steps = std::ssize(kRankSuffixes);
  return translatedText(game, "statistics", "rank" + std::to_string(rank / steps + 1)) + kRankSuffixes[rank % steps];
}

// Scales by the first band limit above xp: 500 gives 125 * 500 / 1000 = 62.5. Reaching a limit
// already selects the next band, so the bar drops from nearly 125 to 31.25 at 250.
double experienceBarScale(double xp) {
  const auto band = std::ranges::upper_bound(kBarBands, xp);
  return kFullBar * xp / (band == std::end(kBarBands) ? kLastBarBand : *band);
}

}  // namespace zephlin
