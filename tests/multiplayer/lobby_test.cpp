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

  run.click(o_fourplayerMU);
  EXPECT_EQ(lobby.multiplayerplayers, 3);
  run.wait(60);
  EXPECT_NEAR(game.first(o_threeplayerMU)->x, -400, 1);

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
  EXPECT_EQ(game.first(o_hatsselectbuttonMU)->image_alpha, 0.5);
  EXPECT_EQ(game.first(o_hatsselectbuttonMU)->image_index, 0);
  EXPECT_EQ(game.first(o_skinsselectbuttonMU)->image_alpha, 1);
}

TEST_F(LobbyVisit, BackFromTheMinigameChoiceBringsTheTabsBack) {
  enterFromTheHub();
  run.click(o_twoplayerMU);
  run.wait();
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
  run.wait(70);
  EXPECT_EQ(game.room(), r_funmodemenu);
}

}  // namespace
}  // namespace zephlin
