/*
 * Walks through the local multiplayer lobby by clicks and keys, from the hub to the choice of a
 * minigame. The screen moves in stages: a player count, then one turn per player for cosmetics and
 * controls, then the minigame, with Escape going one stage back. multiplayerplayerconfigchoose
 * holds whose turn it is and stands one past the last player once chooseminigameMU is set. Most
 * steps are followed by a frame or more, so that the lobby can react before its state is read.
 */
#include "multiplayer/lobby.h"

#include "support/stage.h"

namespace zephlin {

namespace {

struct LobbyVisit : testing::Test {
  void enterFromTheHub() {
    // As from the main menu, with no run going on.
    game.ensure(o_narrator);
    game.enterRoom(r_funmodemenu);
    run.wait(2);
    run.click(o_localmultiplayerbutton);
    run.wait(2);
  }

  Stage run;
  Game& game = run.game;
  Lobby& lobby = game.lobby;
};

TEST_F(LobbyVisit, TheHubOpensTheCountChoiceOnTheSkinsTabWithItsMusic) {
  // Starts from another tab, to prove that entering the lobby puts it back to skins.
  lobby.customizeselectMU = CosmeticTab::items;
  enterFromTheHub();
  EXPECT_EQ(game.room(), r_localmultiplayermenu);
  EXPECT_EQ(lobby.customizeselectMU, CosmeticTab::skins);
  EXPECT_TRUE(game.audio.playing(m_justonline));
  EXPECT_TRUE(run.shows("Choose amount of players:"));
}

TEST_F(LobbyVisit, ACountIsChosenOnceAndTheButtonsSlideAway) {
  enterFromTheHub();
  ASSERT_TRUE(game.exists(o_threeplayerMU)) << game.room().text();
  const double placed = game.first(o_threeplayerMU)->x;
  run.click(o_threeplayerMU);
  run.wait();
  EXPECT_EQ(lobby.multiplayerplayers, 3);
  for (Kind tab : {o_skinsselectbuttonMU, o_hatsselectbuttonMU, o_itemsselectbuttonMU}) EXPECT_EQ(game.count(tab), 1);
  EXPECT_TRUE(run.shows("Config player 1"));

  // The count is already chosen, so a click on a button that is sliding away must not turn 3 into
  // 4.
  run.click(o_fourplayerMU);
  EXPECT_EQ(lobby.multiplayerplayers, 3);
  run.wait(60);
  EXPECT_NEAR(game.first(o_threeplayerMU)->x, -400, 1);

  // Escape in the first player's turn undoes the count: it falls back to 1, the tabs go and the
  // buttons return to where they were.
  run.tap(vk_escape);
  run.wait(60);
  EXPECT_EQ(lobby.multiplayerplayers, 1);
  EXPECT_FALSE(game.exists(o_skinsselectbuttonMU));
  EXPECT_NEAR(game.first(o_threeplayerMU)->x, placed, 1);
}

TEST_F(LobbyVisit, OnlyAnotherTabTakesAPress) {
  enterFromTheHub();
  run.click(o_twoplayerMU);
  run.wait();
  run.click(o_hatsselectbuttonMU);
  run.wait();
  EXPECT_EQ(lobby.customizeselectMU, CosmeticTab::hats);
  // Half alpha marks the current tab, which takes no press; the others stay at full alpha.
  EXPECT_EQ(game.first(o_hatsselectbuttonMU)->image_alpha, 0.5);
  EXPECT_EQ(game.first(o_hatsselectbuttonMU)->image_index, 0);
  EXPECT_EQ(game.first(o_skinsselectbuttonMU)->image_alpha, 1);
}

TEST_F(LobbyVisit, BackFromTheMinigameChoiceBringsTheTabsBack) {
  enterFromTheHub();
  run.click(o_twoplayerMU);
  run.wait();
  // Builds the minigame stage by hand for two players: no tabs, and the turn at 3, one past the
  // last. Escape must then give the turn back to player 2.
  for (Kind tab : {o_skinsselectbuttonMU, o_hatsselectbuttonMU}) game.destroy(tab);
  lobby.chooseminigameMU = true;
  lobby.multiplayerplayerconfigchoose = 3;
  run.wait();
  EXPECT_TRUE(run.shows("Choose a minigame!"));
  run.tap(vk_escape);
  EXPECT_FALSE(lobby.chooseminigameMU);
  EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 2);
  for (Kind tab : {o_skinsselectbuttonMU, o_hatsselectbuttonMU, o_itemsselectbuttonMU}) EXPECT_EQ(game.count(tab), 1);
}

TEST_F(LobbyVisit, BackFromTheCountChoiceReturnsToTheHub) {
  enterFromTheHub();
  run.tap(vk_escape);
  // Leaving takes a while, so the room is read only after 70 frames.
  run.wait(70);
  EXPECT_EQ(game.room(), r_funmodemenu);
}

TEST_F(LobbyVisit, AHeldArrowKeyMovesAtOnceThenAfterAPauseThenQuickly) {
  enterFromTheHub();
  run.click(o_twoplayerMU);
  std::vector<int> slots;
  run.hold(vk_right);
  for (int frame = 0; frame <= 51; ++frame) {
    run.wait();
    // slots[n] is the skin after frame n. The first step comes at 0, the second after a pause at
    // 41, and then one every five frames, at 46 and 51.
    slots.push_back(lobby.multiplayerplayerskin[0]);
  }
  EXPECT_EQ(slots[0], 1);
  EXPECT_EQ(slots[40], 1);
  EXPECT_EQ(slots[41], 2);
  EXPECT_EQ(slots[46], 3);
  EXPECT_EQ(slots[51], 4);

  run.hold(vk_left);
  run.wait(60);
  EXPECT_EQ(lobby.multiplayerplayerskin[0], 4) << "both arrow keys held move nothing";
  run.release(vk_right);
  run.release(vk_left);
  run.wait();

  run.click(o_itemsselectbuttonMU);
  run.hold(vk_right);
  // Far longer than needed to reach the last item. The choice stops at 2 instead of wrapping
  // round, and the right arrow is dimmed there.
  run.wait(200);
  EXPECT_EQ(lobby.multiplayerplayeritem[0], 2);
  EXPECT_EQ(game.first(o_skinrightarrowMU)->image_alpha, 0.5);
  EXPECT_EQ(lobby.multiplayerplayerskin[0], 4) << "the arrows turn the current tab only";
}

TEST_F(LobbyVisit, OwnershipDecidesWhatASlotShowsAndWhatDoneTakes) {
  Cosmetics cosmetics;
  cosmetics.skin[2] = true;  // The kaizo skin, which stands in slot 2.
  cosmetics.hat[1] = HatState::forSale;
  cosmetics.hat[2] = HatState::owned;
  cosmetics.item[2] = true;
  // Slot 0 of skins and hats is owned with no flag set. A hat that is for sale does not count as
  // owned.
  const std::tuple<CosmeticTab, int, bool> cases[] = {
      {CosmeticTab::skins, 0, true},  {CosmeticTab::skins, 1, false}, {CosmeticTab::skins, 2, true},
      {CosmeticTab::hats, 0, true},   {CosmeticTab::hats, 1, false},  {CosmeticTab::hats, 2, true},
      {CosmeticTab::hats, 46, false}, {CosmeticTab::items, 1, false}, {CosmeticTab::items, 2, true},
  };
  for (const auto& [tab, slot, owned] : cases)
    EXPECT_EQ(ownsSlot(cosmetics, tab, slot), owned) << static_cast<int>(tab) << " " << slot;

  enterFromTheHub();
  run.click(o_twoplayerMU);
  lobby.multiplayerplayerhat[0] = 46;
  // The lobby needs a frame to notice the hat set by hand, lock the slot and dim o_doneMU. Enter
  // is then refused and the turn stays with player 1.
  run.wait();
  EXPECT_TRUE(lobby.hatMUlocked);
  EXPECT_EQ(game.first(o_doneMU)->image_alpha, 0.5);
  run.tap(vk_enter);
  EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 1);
  lobby.multiplayerplayerhat[0] = 0;
  run.wait();
  run.tap(vk_enter);
  EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 2);
}

TEST_F(LobbyVisit, SchemesStepOncePerPressAndAClashHoldsTheTurn) {
  enterFromTheHub();
  run.click(o_threeplayerMU);
  // Ends player 1's turn, and player 2 begins on scheme 0 like him. Players still to come hold
  // negative placeholders, each a different one, which match no real scheme.
  run.tap(vk_enter);
  EXPECT_EQ(lobby.multiplayerplayercontrols, (std::array{0, 0, -2, -3}));
  run.wait();
  EXPECT_EQ(game.first(o_controlsconfigMU)->image_blend, c_red);
  EXPECT_TRUE(lobby.skinMUlocked);
  run.tap(vk_enter);
  EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 2);

  run.hold('D');
  // Thirty frames of holding give one step, unlike the arrow keys, which repeat.
  run.wait(30);
  EXPECT_EQ(lobby.multiplayerplayercontrols[1], 1);
  run.release('D');
  run.wait();
  EXPECT_EQ(game.first(o_controlsconfigMU)->image_blend, c_white);
  run.tap(vk_enter);
  run.tap('A');
  EXPECT_EQ(lobby.multiplayerplayercontrols[2], 0) << "already at the first scheme";

  run.tap(vk_escape);  // Back to player 2, and player 3's scheme becomes its placeholder again.
  EXPECT_EQ(lobby.multiplayerplayercontrols, (std::array{0, 1, -2, -3}));
  run.tap(vk_enter);
  // Player 3 starts again at 0 and must get past 0 and 1, which are taken. The frame between the
  // taps lets each count as a new press.
  for (int press = 0; press < 2; ++press) {
    run.tap('D');
    run.wait();
  }
  // Scheme 2 is free and player 3 is the last, so Enter opens the minigame choice and leaves the
  // turn at 4.
  run.tap(vk_enter);
  EXPECT_TRUE(lobby.chooseminigameMU);
  EXPECT_EQ(lobby.multiplayerplayercontrols, (std::array{0, 1, 2, -3}));
  run.tap(vk_enter);
  EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 4) << "Enter in the minigame choice changes nothing";
}

}  // namespace
}  // namespace zephlin
