/*
 * Clicks and types through the wardrobe and the hat merchant's shop, then compares what is worn,
 * owned and paid. The helpers leave the game where the next step can start: openWardrobe() also
 * works when the wardrobe is already open, turnPage() waits while the page moves, and
 * talkToMerchant() ends with the shop open if the credits suffice. What has to be stored is read
 * through afterRestart().
 */
#include "progression/cosmetics.h"

#include "fixture.h"

namespace zephlin {
namespace {

class CosmeticsTest : public ProgressionTest {
 protected:
  void openWardrobe() {
    visit(r_funmodemenu);
    run.click(o_skinbutton);
    run.wait();
  }

  void turnPage() {
    run.tap(vk_right);
    run.wait(40);
  }

  void talkToMerchant(double credits) {
    giveCredits(credits);
    run.play(r_hatmerchantroom);
    run.hold(vk_right);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(run.waitUntil([&] { return run.shows("Press [X] to interact."); }));
    run.release(vk_right);
    run.tap('X');
  }

  // Moves count from the hat chosen last, not from the first one, so 0 presses enter on the same
  // hat again.
  void buyAfterMoving(int slots) {
    for (int i = 0; i < slots; ++i) run.tap(vk_right);
    run.tap(vk_enter);
  }

  // Buttons of other pages exist too, only out of view, so their existence says nothing. The
  // button must exist, as the result of first() is dereferenced.
  bool onScreen(Kind button) { return game.view().overlaps(game.bounds(*game.first(button))); }
};

TEST_F(CosmeticsTest, EveryButtonWearsItsOwnThingOnceItIsOwned) {
  game.cosmetics.skin.values.fill(true);
  game.cosmetics.hat.values.fill(HatState::owned);
  openWardrobe();
  for (int skin = 1; skin <= kSkinCount; ++skin) {
    if (!onScreen(kSkinButtons[skin])) turnPage();
    run.click(kSkinButtons[skin]);
    // Skin buttons count from 1 and skinselected from 0, so button 1 selects 0. Hats use one
    // number for both, and there skininfo is one higher.
    EXPECT_EQ(game.cosmetics.skinselected, skin - 1);
    EXPECT_EQ(game.menu.skininfo, skin);
  }
  run.click(o_hatsselectbutton);
  for (int hat = 1; hat <= kHatCount; ++hat) {
    if (!onScreen(kHatTable[hat].button)) turnPage();
    run.click(kHatTable[hat].button);
    EXPECT_EQ(game.cosmetics.hatselected, hat);
    EXPECT_EQ(game.menu.skininfo, hat + 1);
  }
  run.click(o_itemsselectbutton);
  run.click(o_floweritembutton);
  EXPECT_EQ(game.cosmetics.itemselected, 0);
  game.cosmetics.item[2] = true;
  run.click(o_floweritembutton);
  EXPECT_EQ(afterRestart().cosmetics.itemselected, 2);
  run.click(o_unequipeditembutton);
  EXPECT_EQ(game.cosmetics.itemselected, 0);
}

TEST_F(CosmeticsTest, PagesStopAtTheirEndsAndTheHighlightRidesAlong) {
  game.cosmetics.skinselected = 39;
  openWardrobe();
  run.tap(vk_left);
  run.wait(60);
  EXPECT_FALSE(onScreen(o_skinpagebuttonleft) || onScreen(o_skinselectbox));
  for (int i = 0; i < 3; ++i) turnPage();
  EXPECT_EQ(game.menu.skinpage, 3);
  EXPECT_FALSE(onScreen(o_skinpagebuttonright));
  EXPECT_LT(distanceBetween(game.first(o_skinselectbox)->position(), game.first(o_pirateskinbutton)->position()), 1);

  run.click(o_skinschange);
  turnPage();
  for (Kind button : kSkinButtons) EXPECT_FALSE(onScreen(button)) << button;
  openWardrobe();
  EXPECT_TRUE(onScreen(o_normalskinbutton) && !game.menu.skinschange);
}

TEST_F(CosmeticsTest, OpeningTheScreenGrantsTheSkinsOfFeats) {
  struct Case {
    int skin;
    int& counter;
    int enough;
  };
  game.stats.totalspikedeaths = 100;
  game.stats.totalgoldspikedeaths = 10;
  for (const Case& feat : {Case{13, game.stats.totalcoins, 2500},
                           {22, game.records.endlesslevelhighscore, 50},
                           {30, game.stats.totaljumps, 60000},
                           {38, game.stats.totalweirdspikedeaths, 1},
                           {44, game.stats.customlevelcompleted, 50}}) {
    // One short comes first, so that the grant can be traced to the last step: 2499 coins leave
    // skin 13 locked, 2500 unlock it.
    for (int count : {feat.enough - 1, feat.enough}) {
      feat.counter = count;
      openWardrobe();
      EXPECT_EQ(game.cosmetics.skin[feat.skin], count == feat.enough) << feat.skin;
    }
  }
  giveCredits(500);
  game.cosmetics.hat[6] = HatState::owned;
  openWardrobe();
  EXPECT_TRUE(game.cosmetics.skin[29] && afterRestart().cosmetics.skin[39]);
}

TEST_F(CosmeticsTest, TheCodeWordWorksOnItsPageAndIsStored) {
  openWardrobe();
  // First the wrong page, then the wrong case: neither counts. In capitals the word works even
  // behind other letters, so the typed text need only end in it.
  run.type("quibtor");
  turnPage();
  run.type("qUibtor");
  EXPECT_FALSE(game.cosmetics.skin[24]);
  EXPECT_TRUE(run.shows("qUibtor"));
  run.type("xQUIBTOR");
  EXPECT_TRUE(afterRestart().cosmetics.skin[24]);
}

TEST_F(CosmeticsTest, TheHelpAndTheLookOfTheTwoOddButtonsFollowTheirState) {
  game.cosmetics.skin[1] = false;
  game.cosmetics.skin[24] = true;
  openWardrobe();
  run.click(o_normalskinbutton);
  EXPECT_TRUE(run.shows("cheater"));
  EXPECT_EQ(game.first(o_normalskinbutton)->sprite_index, s_normalskinbutton);

  turnPage();
  run.click(o_goblineskinbutton);
  EXPECT_TRUE(run.shows("w-well"));
  game.cheat.easy = true;
  // One frame and no new click: the help follows the cheat by itself.
  run.wait();
  EXPECT_TRUE(run.shows("browser add-on"));
}

TEST_F(CosmeticsTest, TheMerchantTurnsAwayThePoor) {
  // One short of the 50 with which the shop opens.
  talkToMerchant(49);
  EXPECT_TRUE(run.shows("richer...") && achieved("HAT_MERCHANT"));
  EXPECT_FALSE(game.exists(o_hatshopmenu));
}

TEST_F(CosmeticsTest, TheShopSellsOnlyWhatIsOfferedAffordableAndNew) {
  talkToMerchant(110);
  buyAfterMoving(1);
  EXPECT_EQ(game.stats.creditscurrency, 110);
  // The first try cost nothing, and these three together cost 110 - 60 = 50, which buys the single
  // hat counted below.
  buyAfterMoving(1);
  buyAfterMoving(0);
  buyAfterMoving(3);
  EXPECT_EQ(game.stats.creditscurrency, 60);
  EXPECT_EQ(drawn("200").color, c_red);
  EXPECT_EQ(std::ranges::count(game.cosmetics.hat, HatState::owned), 1);
  EXPECT_TRUE(achieved("FIRST_HAT"));
}

TEST_F(CosmeticsTest, AHeldArrowRepeatsAndStopsAtTheLastHat) {
  talkToMerchant(1000);
  run.tap(vk_right, 47);
  run.tap(vk_right);
  run.tap(vk_enter);
  EXPECT_EQ(game.cosmetics.hat[4], HatState::owned);
  // 400 frames of repeats end on hat 44 instead of wrapping round to the start.
  run.tap(vk_right, 400);
  run.tap(vk_enter);
  EXPECT_EQ(game.cosmetics.hat[44], HatState::owned);
}

TEST_F(CosmeticsTest, TheShopOpensOnceAVisitAndEscDoesNotPause) {
  talkToMerchant(50);
  ASSERT_TRUE(game.exists(o_hatshopmenu));
  run.tap(vk_escape);
  run.tap('X');
  EXPECT_FALSE(game.paused() || game.exists(o_hatshopmenu));
  EXPECT_TRUE(run.shows("Come back later!"));

  // The vanished counter shows that he has walked away, which ends the visit. When he comes back,
  // the shop opens again with his 50 unspent.
  run.tap(vk_left, 10);
  EXPECT_FALSE(game.exists(o_creditscounter));
  run.tap(vk_right, 15);
  run.tap('X');
  EXPECT_TRUE(game.exists(o_hatshopmenu));
}

}  // namespace
}  // namespace zephlin
