/*
 * Plays whole evenings through the real screens: from the hub into the lobby, through four
 * players' turns, into rounds of both minigames and back by the pause menu. openLobby comes first,
 * then setUpFourPlayers, which leaves the lobby at the minigame choice, from where a round can be
 * started. Scores live in the lobby and outlast rounds and rooms. The second test stays in the
 * lobby and presses Enter at awkward moments.
 */
#include "multiplayer/rounds.h"

#include "multiplayer/lobby.h"
#include "multiplayer/player.h"
#include "support/stage.h"

namespace zephlin {
namespace {

/// The restart keys of players 2 to 4, which end their rounds at once.
constexpr int kOthersGiveUp[] = {'R', 'P', vk_numpad0 + 9};

// The rooms of one minigame share the start of their names, so a round is known by its prefix,
// whichever room it is.
bool isRoundOf(Room room, std::string_view game) { return room.text().starts_with(game); }

/// Four friends at one keyboard, from the fun-mode hub through the lobby and into the rounds.
struct Evening : testing::Test {
  void openLobby() {
    game.ensure(o_narrator);
    game.enterRoom(r_funmodemenu);
    run.wait(2);
    run.click(o_localmultiplayerbutton);
    run.wait(2);
  }

  /// Clicks a sliding control once it has come to rest.
  void clickSettled(Kind kind) {
    run.wait(40);
    run.click(kind);
  }

  /// Each player's scheme differs, the last one ends the turns; player 4 first tries a skin he does not own.
  void setUpFourPlayers() {
    run.click(o_fourplayerMU);
    run.tap(vk_enter);
    EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 2);
    run.tap(vk_enter);  // Player 2 starts on scheme 0, like player 1.
    EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 2);
    // Scheme 0 clashes with player 1, so player 2 moves on to 1. Player 3 then needs two steps and
    // player 4 three, as each begins at 0.
    run.tap('D');
    clickSettled(o_doneMU);
    run.tap('D');
    // A frame between two taps of the same key lets the second count as a new press.
    run.wait();
    run.tap('D');
    run.tap(vk_enter);
    for (int press = 0; press < 3; ++press) {
      run.tap('D');
      run.wait();
    }
    // Moves player 4 to skin slot 1. Enter is refused there, and one step back to slot 0 lets him
    // finish.
    run.tap(vk_right);
    run.tap(vk_enter);
    EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 4) << "skin slot 1 is not owned";
    run.tap(vk_left);
    run.tap(vk_enter);
    EXPECT_TRUE(lobby.chooseminigameMU);
    EXPECT_EQ(lobby.multiplayerplayercontrols, (std::array{0, 1, 2, 3}));
  }

  /// Players 2 to 4 give up, so player 1 is left alone and takes the round.
  void leaveOnlyPlayerOne() {
    // All keys go down before the frame runs, so the three leave in the same frame, and one frame
    // is enough.
    for (int key : kOthersGiveUp) run.hold(key);
    run.wait();
    for (int key : kOthersGiveUp) run.release(key);
  }

  void pauseAndReturn() {
    run.tap(vk_escape);
    // A failed assertion here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(game.paused());
    run.click(o_returnbutton);
    run.wait();
  }

  Stage run;
  Game& game = run.game;
  Lobby& lobby = game.lobby;
};

TEST_F(Evening, SetUpPlayARaceAndASurvivalRoundAndComeBack) {
  openLobby();
  setUpFourPlayers();
  // The minigame buttons need time to settle before the mouse is put over the race to bring up its
  // description.
  run.wait(40);
  run.move({500, 300});
  EXPECT_TRUE(run.shows("In race, the first person"));
  clickSettled(o_MUMIRace);
  run.wait();
  ASSERT_TRUE(isRoundOf(game.room(), "r_MUrace")) << game.room().text();
  EXPECT_TRUE(game.audio.playing(m_multiplayerfight));
  EXPECT_EQ(game.count(o_playerMU), 4);
  EXPECT_EQ(lobby.playersleft, 4);
  EXPECT_TRUE(run.shows("Player 4 Score: 0"));
  EXPECT_TRUE(run.shows("Race ends in: 39."));

  leaveOnlyPlayerOne();
  EXPECT_EQ(lobby.racescore, (std::array{1, 0, 0, 0}));
  EXPECT_TRUE(run.shows("Restarting round in: "));
  // Counts room entries instead of comparing names, so a new round is noticed even if it is played
  // in the same room.
  const std::uint64_t entered = game.roomsEntered();
  run.waitUntil([&] { return game.roomsEntered() != entered; }, 120);
  EXPECT_TRUE(isRoundOf(game.room(), "r_MUrace")) << game.room().text();
  EXPECT_EQ(lobby.playersleft, 4);
  EXPECT_TRUE(run.shows("Player 1 Score: 1"));

  // Returning leads to the minigame choice and not to the count, so the four players need not be
  // set up again.
  pauseAndReturn();
  EXPECT_EQ(game.room(), r_localmultiplayermenu);
  EXPECT_TRUE(run.shows("Choose a minigame!"));
  EXPECT_EQ(lobby.MinigameMU, Minigame::none);

  clickSettled(o_MUMISurvival);
  run.wait();
  ASSERT_TRUE(isRoundOf(game.room(), "r_MUSurvival")) << game.room().text();
  EXPECT_EQ(lobby.racescore, (std::array{1, 0, 0, 0})) << "the other game's scores stay";
  leaveOnlyPlayerOne();
  EXPECT_EQ(lobby.shootemupscore, (std::array{1, 0, 0, 0}));
  // Long enough for the countdown to run out and the next survival round to begin with all four.
  run.wait(110);
  EXPECT_TRUE(isRoundOf(game.room(), "r_MUSurvival")) << game.room().text();
  EXPECT_EQ(lobby.playersleft, 4);

  pauseAndReturn();
  EXPECT_EQ(game.room(), r_localmultiplayermenu);
  EXPECT_TRUE(game.audio.playing(m_justonline));
  run.tap(vk_escape);
  EXPECT_FALSE(lobby.chooseminigameMU);
  // The turn goes from one past the last back to player 4, and the tabs return a frame later.
  EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 4);
  run.wait();
  for (Kind tab : {o_skinsselectbuttonMU, o_hatsselectbuttonMU, o_itemsselectbuttonMU}) EXPECT_EQ(game.count(tab), 1);
}

TEST_F(Evening, EnterBeforeACountOrTwiceInAFrameCannotRunPastTheLastPlayer) {
  openLobby();
  // Without a player count Enter must not end a turn, however often it is pressed.
  for (int press = 0; press < 6; ++press) run.tap(vk_enter);
  EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 1);

  run.click(o_twoplayerMU);
  run.wait(40);
  run.move(game.bounds(*game.first(o_doneMU)).centre());
  // Enter and a click on o_doneMU arrive in the same frame. Together they may end one turn only:
  // of two players, player 2 must still get his, and the minigame choice stays shut.
  run.hold(vk_enter);
  game.input.set(MouseButton::left, true);
  run.wait();
  EXPECT_EQ(lobby.multiplayerplayerconfigchoose, 2);
  EXPECT_FALSE(lobby.chooseminigameMU);
}

}  // namespace
}  // namespace zephlin
