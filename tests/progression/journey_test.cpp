// A new player's way to a dressed-up hero, by keys and clicks alone.

#include <gmock/gmock.h>

#include "playtest/harness.h"
#include "solve/campaign.h"
#include "solve/prove.h"
#include "support/printers.h"

namespace zephlin {
namespace {

constexpr int kConeHat = 2;
constexpr double kConeHatPrice = 50;

void clickThrough(Harness& run, std::initializer_list<Kind> buttons) {
  for (Kind button : buttons) run.click(button);
}

void leaveForMainMenu(Harness& run) {
  run.tap(vk_escape);
  run.click(o_returnbutton);
}

/// The stored route, unless chance has turned a fight another way since it was recorded.
Route winningRoute(const Game& game, const Campaign& campaign) {
  const Variant variant = campaign.variantFor(game.room());
  const Route stored = campaign.routeFor(game.room()).value();
  Game rehearsal = game;
  if (play(rehearsal, stored, Judge(game, variant)).outcome == Outcome::won) return stored;
  return searchFrom(game, variant, ReplayFile(game.room().text()).waypoints(variant.name), {}).route.value();
}

void playStoryUpTo(Harness& run, Room goal) {
  const Campaign& story = kCampaigns[0];
  begin(run, story);
  Game& game = run.game;
  while (game.room() != goal) {
    const Room room = game.room();
    const Judge judge(game, story.variantFor(room));
    ASSERT_EQ(play(game, winningRoute(game, story), judge).outcome, Outcome::won) << room;
  }
  press(game, keys::none);
  run.watching = true;
}

/// What a spin begun now would win, tried on a copy of the game that saves nothing.
double nextPrize(const Game& game) {
  Game copy = game;
  copy.cheat.cheats = true;
  copy.input.set(MouseButton::left, true);
  do runFrame(copy);
  while (copy.hooks().wheelIsSpinning(copy));
  return copy.stats.creditscurrency - game.stats.creditscurrency;
}

/// From the main menu and back to it. The wheel opens at a new angle each time, so a lucky spin soon comes up.
void winAtTheWheel(Harness& run, double credits) {
  for (int visit = 0; visit < 50 && run.game.stats.creditscurrency < credits; ++visit) {
    clickThrough(run, {o_start, o_wheelicon});
    run.wait(90);
    run.move({512, 384});
    if (nextPrize(run.game) >= credits) {
      run.game.input.set(MouseButton::left, true);
      run.wait(400);
      run.game.input.set(MouseButton::left, false);
    }
    run.tap(vk_escape);
  }
}

void buyHat(Harness& run, int slot) {
  run.hold(vk_right);
  ASSERT_TRUE(run.waitUntil([&] { return run.shows("Press [X] to interact."); }));
  run.release(vk_right);
  run.tap('X');
  for (int i = 0; i < slot; ++i) run.tap(vk_right);
  run.tap(vk_enter);
  run.tap(vk_escape);
}

/// Resumes the story, and expects to see the hero in these.
void expectWornInLevel(Harness& run, std::initializer_list<Sprite> outfit) {
  run.click(o_load);
  run.wait(30);
  ASSERT_TRUE(run.game.exists(o_player));
  const auto drawn = run.picture.all<draw::Sprite>();
  for (Sprite sprite : outfit)
    EXPECT_EQ(std::ranges::count(drawn, run.game.assets().indexOf(sprite), &draw::Sprite::sprite), 1) << sprite;
}

TEST(Journey, TheWheelPaysForAHatThatIsWornWithTheFirstBossSkinEvenAfterARestart) {
  Harness run;
  ASSERT_NO_FATAL_FAILURE(playStoryUpTo(run, r_hatmerchantroom));
  leaveForMainMenu(run);
  winAtTheWheel(run, kConeHatPrice);
  const double won = run.game.stats.creditscurrency;
  ASSERT_GE(won, kConeHatPrice);

  clickThrough(run, {o_start, o_load});
  ASSERT_NO_FATAL_FAILURE(buyHat(run, kConeHat));
  leaveForMainMenu(run);
  clickThrough(run, {o_start, o_funmodebutton, o_skinbutton, o_madskinbutton, o_hatsselectbutton, o_conehatbutton,
                     o_returnbutton, o_returnbutton});
  expectWornInLevel(run, {s_madplayerred, s_conehat});

  Harness restarted(run.files);
  restarted.boot();
  restarted.click(o_start);
  expectWornInLevel(restarted, {s_madplayerred, s_conehat});
  EXPECT_EQ(restarted.game.stats.creditscurrency, won - kConeHatPrice);
}

}  // namespace
}  // namespace zephlin
