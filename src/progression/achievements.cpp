/*
 * Grants achievements as they fall due and describes the goals for their tiles. Both sides share
 * the families, each a counter with a ladder of targets: `checkCounters` climbs the ladders to
 * grant what is reached, while `goalOf` turns a tile's number into a family and a tier to show its
 * progress. Goals beyond the families have no counter here, so their state is asked of Steam.
 * Nothing is remembered between calls; each one reads the game afresh.
 */
#include "progression/achievements.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <span>

#include "core/game.h"
#include "core/rewards.h"
#include "platform/online/steam.h"
#include "platform/parse_number.h"

namespace zephlin {
namespace {

constexpr int kTiers = 11;

/// A lifetime statistic with its ladder of goals.
struct Family {
  std::string_view prefix;  ///< Of its goals' names.
  double (*counter)(const Statistics&);
  // Must ascend, because `checkCounters` stops at the first target that is not met.
  std::array<int, kTiers> targets;
};

template <auto Field>
double read(const Statistics& stats) {
  return stats.*Field;
}

constexpr Family kLevels{
    "LEVEL_COMPLETION", read<&Statistics::totallevelcompleted>, {1, 5, 15, 30, 50, 75, 100, 150, 250, 750, 2500}};
constexpr Family kDeaths{
    "DEATHS", read<&Statistics::totaldeaths>, {1, 10, 25, 50, 100, 175, 300, 500, 1000, 3000, 10000}};
constexpr Family kCoins{"COIN", read<&Statistics::totalcoins>, {1, 5, 15, 30, 50, 75, 100, 150, 250, 750, 2500}};
constexpr Family kPlaytime{
    "PLAYTIME", read<&Statistics::totaltime>, {300, 900, 1800, 3600, 7200, 14400, 28800, 43200, 86400, 115200, 230400}};
constexpr Family kJumps{
    "JUMP", read<&Statistics::totaljumps>, {1, 20, 100, 250, 1000, 2000, 5000, 15000, 60000, 200000, 500000}};

/// In the order of the first tiles.
constexpr Family kFamilies[] = {kLevels, kDeaths, kCoins, kPlaytime, kJumps};
/// Those that Steam has achievements for.
constexpr Family kSteamFamilies[] = {kLevels, kDeaths, kJumps, kCoins};

// Starts at index 0 for boss 1, whereas `run.boss` is read from index 1.
constexpr std::array kBossRooms{r_boss1, r_boss2, r_boss3, r_boss4};

constexpr std::pair<int, std::string_view> kEndlessGoals[] = {
    {5, "ENDLESS_BEGINNER"}, {20, "ENDLESS_RUNNER"}, {50, "ENDLESS_EXPERT"}, {100, "ENDLESS_MASTER"}};

/// This runs at every death, so the name is put together without allocating.
void grantNumbered(Game& game, std::string_view prefix, int number) {
  fmt::memory_buffer name;
  name.append(prefix);
  name.push_back('_');
  name.append(std::string_view(fmt::format_int(number).c_str()));
  // The buffer has no terminating zero, so the name is passed with its size.
  grantAchievement(game, {name.data(), name.size()});
}

void checkCounters(Game& game) {
  for (const Family& family : kSteamFamilies) {
    const double value = family.counter(game.stats);
    // At 20 deaths the targets 1 and 10 are met and 25 is not, so `DEATHS_1` and `DEATHS_2` are
    // granted, and granted again at the next call.
    for (int tier = 0; tier < kTiers && value >= family.targets[tier]; ++tier)
      grantNumbered(game, family.prefix, tier + 1);
  }
}

void checkRoom(Game& game) {
  for (int boss = 1; boss <= std::ssize(kBossRooms); ++boss)
    if (game.room() == kBossRooms[boss - 1] && game.run.boss[boss]) grantNumbered(game, "BOSS_KILL", boss);
  if (game.room() == r_easteregg1) grantAchievement(game, "EASTEREGG_1");
}

void checkEndlessRun(Game& game) {
  if (!game.mode.endless || game.mode.endlessrunmode == EndlessMode::custom) return;
  // Each goal is tested by itself: level 20 grants both the first and the second.
  for (const auto& [levels, name] : kEndlessGoals)
    if (game.endlessrun.endlesslevel >= levels) grantAchievement(game, name);
}

Goal describe(const Game& game, int number) {
  constexpr std::string_view kScale = "scale ";
  const TextFile& file = game.texts("achievements");
  const std::string& name = file.sectionNames().at(number - 1);
  const std::vector<std::string>& entries = file.section(name);
  // Name, title and description are views into the text file's strings, not copies. `at` throws
  // for a section with fewer than two entries, which also keeps `subspan(2)` below within bounds.
  Goal goal{
      .name = name, .title = entries.at(0), .description = entries.at(1), .icon = achievementIcon(game.assets(), name)};
  for (const std::string& option : std::span(entries).subspan(2)) {
    if (option == "secret") goal.secret = true;
    if (option.starts_with(kScale)) goal.titleScale = parseReal(option.substr(kScale.size())).value_or(1);
  }
  return goal;
}

}  // namespace

void scr_checkachievements(Game& game) {
  if (game.cheat.cheats) return;
  checkCounters(game);
  checkRoom(game);
  checkEndlessRun(game);
}

Sprite achievementIcon(const Assets& assets, std::string_view name) {
  std::string sprite = "s_achievement";
  // `COIN_3` becomes `s_achievementcoin_3`. The letter is unsigned because `tolower` is undefined
  // for negative values.
  for (unsigned char letter : name) sprite += static_cast<char>(std::tolower(letter));
  return assets.findSprite(sprite);
}

Goal goalOf(const Game& game, int number) {
  Goal goal = describe(game, number);
  // Tiles run family by family, 11 to a row. Number 14 gives row 13 / 11 = 1, the deaths, and tier
  // 13 % 11 = 2, whose target is 25. From number 56 on the row is past the last family.
  if (const int row = (number - 1) / kTiers; row < std::ssize(kFamilies)) {
    const Family& family = kFamilies[row];
    goal.progress = {family.counter(game.stats), static_cast<double>(family.targets[(number - 1) % kTiers])};
    goal.reached = goal.progress->value >= goal.progress->target;
  } else {
    goal.reached = game.steam().GetAchievement(goal.name);
  }
  return goal;
}

int scr_achievementstats(const Game& game) {
  int allach = 0;
  // Builds every goal in full, texts and icon included, just to count it.
  for (int number = 1; number <= kGoalCount; ++number) allach += goalOf(game, number).reached;
  return allach;
}

}  // namespace zephlin
