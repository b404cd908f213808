/*
 * Wins each boss fight by its stored route, in each variant of the arena, and checks that it pays
 * its own rewards and nothing else. The state is checked twice: in the running game, and in a
 * second Harness that loads the files the first one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/saves.h"
#include "solve/replay_file.h"
#include "solve/trial.h"

namespace zephlin {
namespace {

struct Prize {
  Room arena;
  int worlds;  ///< How many count as completed afterwards.
  int skin;    ///< 1, which everybody owns, where there is none.
};

// The order matters, because the loop below numbers the bosses by row.
constexpr Prize kPrizes[]{{r_boss1, 1, 3}, {r_boss2, 2, 6}, {r_boss3, 3, 1}, {r_boss4, 0, 1}, {r_boss5, 0, 1}};

Cosmetics expectedCosmetics(const Prize& prize) {
  Cosmetics cosmetics;
  for (int world = 1; world <= prize.worlds; ++world) cosmetics.world[world] = true;
  cosmetics.skin[prize.skin] = true;
  return cosmetics;
}

/// Looks at the last frame in the arena, before the next room adds rewards of its own.
void expectPaid(Harness& run, const Prize& prize, int boss) {
  Game& game = run.game;
  EXPECT_EQ(game.cosmetics, expectedCosmetics(prize));
  EXPECT_EQ(game.stats.creditscurrency, 0);
  EXPECT_FALSE(run.steam.GetAchievement("FIRST_HAT"));
  for (int other = 1; other < kWorldCount; ++other) {
    EXPECT_EQ(game.run.boss[other], other == boss);
    EXPECT_EQ(run.steam.GetAchievement("BOSS_KILL_" + std::to_string(other)), other == boss);
  }

  // Shares only the files with the finished run, so whatever it knows was saved. Boss 4 is flagged
  // in the running game but not after loading, and hard mode leaves no game to load.
  Harness restarted(run.files);
  scr_loadskins(restarted.game);
  EXPECT_EQ(restarted.game.cosmetics, expectedCosmetics(prize));
  EXPECT_EQ(scr_loadgame(restarted.game), !game.mode.hardmode);
  EXPECT_EQ(restarted.game.run.boss[boss], prize.worlds > 0 && !game.mode.hardmode);
}

TEST(Victories, PayExactlyTheirRewards) {
  for (int boss = 1; const Prize& prize : kPrizes) {
    for (const Variant& variant : variantsOf(prize.arena)) {
      SCOPED_TRACE(std::string(prize.arena.text()) + " " + variant.name);
      const Route route = ReplayFile(prize.arena.text()).route(variant.name).value();
      Harness run;
      begin(run, prize.arena, variant);
      // Leaves out the route's final frame, so that the run is still in the arena when the rewards
      // are checked.
      play(run.game, route.start(route.frames() - 1), Judge(run.game, variant));
      ASSERT_EQ(run.game.room(), prize.arena);
      expectPaid(run, prize, boss);
    }
    ++boss;
  }
}

}  // namespace
}  // namespace zephlin
