/*
 * Drives the credits economy through a running game: the counter, the coin converter, the prize
 * wheel and the joke store. The tests set state straight on the game, enter a room, click or tap,
 * and then read the balance, the picture or the achievements. What must outlast the session is
 * read through afterRestart, which boots a second game from the same files.
 */
#include "core/saves.h"
#include "fixture.h"

namespace zephlin {
namespace {

class CreditsTest : public ProgressionTest {
 protected:
  /// The outline is the last thing that the box draws with polygons.
  Color outline() const { return run.picture.all<draw::Polygon>().back().paints[0].color; }

  // Leaves checkdeposit as it is, so a second visit within one run finds the deposit already made
  // unless the test clears the flag.
  void standAtConverter(int coins) {
    game.run.special = coins;
    run.enterLayout("place o_coinconverter 32 0\ngrid\n....\n.P..\nWWWW\n");
    run.wait(2);
  }

  void openWheel() {
    visit(r_gamemode);
    run.click(o_wheelicon);
    run.wait(90);
  }

  /// Spins the wheel so that it stops at that angle.
  void spinTo(double angle) {
    run.click(o_bigwheel);
    // The copy plays the spin just begun to its end, and the live wheel is then turned by the
    // difference. If the copy stops at 100 and 18 is wanted, the live direction drops by 82. The
    // click has to come first, or the copy would hold no spin to rehearse.
    Game rehearsal = game;
    rehearsal.cheat.cheats = true;
    while (game.hooks().wheelIsSpinning(rehearsal)) rehearsal.frame(1.0 / 60);
    game.first(o_bigwheel)->direction += angle - rehearsal.first(o_bigwheel)->direction;
    ASSERT_TRUE(run.waitUntil([&] { return !game.hooks().wheelIsSpinning(game); }));
  }
};

TEST_F(CreditsTest, TheBalanceHasFourForms) {
  const std::pair<double, const char*> cases[] = {
      {123, "0000123"}, {9999999, "9999999"}, {12345678, "12.35M"}, {2.5e9, "2.50B"}, {2e12, "Cheater"}};
  for (const auto& [balance, text] : cases) {
    game.stats.creditscurrency = balance;
    run.enterLayout("place o_creditscounter 0 0");
    run.wait(300);
    EXPECT_TRUE(run.shows(text)) << text;
    EXPECT_TRUE(achieved("A_SMALL_LOAN"));
    // Only the 123 of the first case can show MONEY_SAVER still missing, because one run and its
    // achievements serve the whole loop. Keep the smallest balance first.
    EXPECT_EQ(achieved("MONEY_SAVER"), balance > 123);
  }
}

TEST_F(CreditsTest, TheOutlineSettlesAtEveryRate) {
  for (int rate : kFrameRates) {
    run.setRate(rate);
    game.stats.creditscurrency = 777;
    run.enterLayout("place o_creditscounter 0 0");
    run.wait(5);
    EXPECT_EQ(outline(), c_lime);
    // Three seconds at whatever rate, which is 180 frames at 60 per second.
    run.wait(3 * rate);
    EXPECT_EQ(outline(), c_white) << rate;
    game.stats.creditscurrency = 700;
    run.wait(5);
    EXPECT_EQ(outline(), c_red);
  }
}

TEST_F(CreditsTest, ADepositIsStoredAtOnceAndHappensOnceARun) {
  standAtConverter(100);
  EXPECT_TRUE(run.shows("Press [X] to convert") && game.exists(o_creditscounter));
  run.tap('X');
  EXPECT_TRUE(run.shows("Thanks for depositing"));
  EXPECT_EQ(game.run.special, 0);
  const GlobalState stored = afterRestart();
  EXPECT_EQ(stored.stats.creditscurrency, 300);
  EXPECT_TRUE(stored.cosmetics.skin[20]);

  // The flag from the first deposit still stands, so these 10 coins add nothing to the 300.
  standAtConverter(10);
  run.tap('X');
  EXPECT_EQ(game.stats.creditscurrency, 300);
}

TEST_F(CreditsTest, TheConverterPaysByItsCurveButNotInLevelSelect) {
  for (const auto& [coins, credits] : {std::pair{0, 0}, {1, 2}, {99, 296}, {210, 860}}) {
    game.stats.creditscurrency = 0;
    game.run.checkdeposit = false;
    standAtConverter(coins);
    run.tap('X');
    EXPECT_EQ(game.stats.creditscurrency, credits);
    EXPECT_EQ(game.run.checkdeposit, coins > 0);
  }
  // Neither 99 nor 210 coins bring the skin that 100 bring in the deposit test.
  EXPECT_FALSE(game.cosmetics.skin[20]);

  // Cleared so that only level select can be the reason for the refusal.
  game.run.checkdeposit = false;
  game.mode.levelselect = true;
  standAtConverter(5);
  run.tap('X');
  EXPECT_EQ(game.run.special, 5);
  EXPECT_TRUE(run.shows("Nice try"));
}

TEST_F(CreditsTest, TheWheelPaysTheSectorUnderThePointer) {
  game.online.creditsmultiplier = 1.5;
  openWheel();
  double angle = 18;
  // Ten sectors of 36 degrees, each hit in its middle, from 18 to 342. Prizes include the
  // multiplier and lose their fraction: 75 * 1.5 = 112.5 pays 112.
  for (double prize : {375, 37, 112, 15, 37, 15, 75, 150, 15, 0}) {
    game.stats.creditscurrency = game.stats.wheeltimeleft = 0;
    // The cooldown left by the previous sector would refuse the next spin.
    game.destroy(o_wheelpaycooldown);
    spinTo(angle);
    // The fourth sector, at 18 + 3 * 36, pays its prize and starts no cooldown.
    const bool freeSpin = angle == 126;
    EXPECT_EQ(game.stats.creditscurrency, prize) << angle;
    EXPECT_EQ(game.stats.wheeltimeleft, freeSpin ? 0 : 3600);
    EXPECT_NE(game.exists(o_wheelpaycooldown), freeSpin);
    angle += 36;
  }
  run.click(o_bigwheel);
  EXPECT_FALSE(game.hooks().wheelIsSpinning(game));
  EXPECT_EQ(afterRestart().stats.wheeltimeleft, 3600);
}

TEST_F(CreditsTest, AClickOnTheWheelReachesNoButtonBeneathIt) {
  game.cosmetics.world[1] = true;
  game.records.hardmodeunlock = 1;
  openWheel();
  for (double x : {400, 600})
    for (double y : {260, 400, 520}) run.click(Vec2{x, y});
  EXPECT_EQ(game.room(), r_gamemode);
  EXPECT_TRUE(game.hooks().wheelIsSpinning(game));
}

TEST_F(CreditsTest, QuittingDuringASpinCostsTenMinutes) {
  openWheel();
  run.click(o_bigwheel);
  game.window.quit = true;
  run.wait();
  EXPECT_EQ(afterRestart().stats.wheeltimeleft, 600);
}

TEST_F(CreditsTest, SkippingTheCooldownTakesMoreThanItsCost) {
  game.stats.wheeltimeleft = 3600;
  // Exactly the cost is not enough: 120 buys nothing, while 121 is accepted and leaves 1.
  game.stats.creditscurrency = 120;
  openWheel();
  EXPECT_TRUE(run.shows("Cost: 120"));
  run.click(o_wheelpaycooldown);
  EXPECT_EQ(game.stats.wheeltimeleft, 3600);

  game.stats.creditscurrency = 121;
  run.click(o_wheelpaycooldown);
  EXPECT_EQ(game.stats.creditscurrency, 1);
  run.click(o_bigwheel);
  EXPECT_TRUE(game.hooks().wheelIsSpinning(game));
}

TEST_F(CreditsTest, TheJokeStoreOpensOnTheFirstOfAprilAndItsCreditsAreNeverStored) {
  const auto offered = [&](int day, double credits) {
    game.calendar.calendarcurrentmonth = 4;
    game.calendar.calendarcurrentday = day;
    giveCredits(credits);
    visit(r_gamemode);
    return game.exists(o_iapjokebuymorebutton);
  };
  EXPECT_FALSE(offered(2, 100));
  EXPECT_FALSE(offered(1, 99));
  ASSERT_TRUE(offered(1, 100));
  // Puts the 100 into the files, so that the restart at the end can tell it from the joke balance.
  scr_savestats(game);

  run.click(o_iapjokebuymorebutton);
  EXPECT_TRUE(achieved("LOW_ON_CREDITS") && game.audio.playing(m_dankmlgsong));
  for (double x : {232, 512, 792}) run.click(Vec2{x, 560});
  EXPECT_EQ(game.stats.creditscurrency, 1000011100);
  run.tap(vk_escape);
  EXPECT_EQ(game.room(), r_mainmenu);
  EXPECT_EQ(afterRestart().stats.creditscurrency, 100);
}

}  // namespace
}  // namespace zephlin
