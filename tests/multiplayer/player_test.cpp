/*
 * Puts players of a round on one floor and checks their keys, scores, deaths, colours, guns and
 * footing. start sets the lobby before the room is played and then runs two frames, so whatever
 * was placed on a player has already acted when the test begins. The lobby carries the results:
 * playersleft and the score of each minigame. A player who has died or left is found as null,
 * which is how the tests tell his fate.
 */
#include "multiplayer/player.h"

#include "support/level.h"
#include "support/round_room.h"

namespace zephlin {
namespace {

constexpr int kNumpad4 = vk_numpad0 + 4;
constexpr int kNumpad6 = vk_numpad0 + 6;

/// Up to four players standing apart on a white floor, each with the scheme of its own number.
struct Round : testing::Test {
  void start(std::string_view placements, int players = 4, Minigame game = Minigame::survival) {
    run.game.lobby.multiplayerplayercontrols = {0, 1, 2, 3};
    run.game.lobby.MinigameMU = game;
    run.game.lobby.playersleft = players;
    // Players stand at x 64, 256, 448 and 640, so a placement at 256, 320 is right on player 2.
    const std::string layout = playersOnAFloor(players, 352, [](int p) { return 64 + 192 * (p - 1); });
    run.playAs(r_lvl1, layout + std::string(placements));
    run.wait(2);
  }

  MultiplayerPlayer* player(int number) { return findPlayerMU(game, number); }

  Level run;
  Game& game = run.game;
  Lobby& lobby = game.lobby;
};

TEST_F(Round, EachPlayerAnswersOnlyToTheKeysOfItsScheme) {
  start("");
  std::array<double, 4> before{};
  for (int p = 1; p <= 4; ++p) before[p - 1] = player(p)->x;
  // All four at once: 1 left, 2 right, 3 left, 4 right.
  for (int key : {int(vk_left), int('D'), int('J'), kNumpad6}) run.hold(key);
  run.wait(10);
  const double expected[] = {-1, 1, -1, 1};
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(sign(player(p)->x - before[p - 1]), expected[p - 1]) << p;

  for (int key : {int(vk_left), int('D'), int('J'), kNumpad6}) run.release(key);
  // playermove keeps the last direction after the keys are released. Numpad 4 must therefore turn
  // player 4 from 1 to -1, while player 2 still shows the 1 he got from D.
  run.hold(kNumpad4);
  run.wait(5);
  EXPECT_EQ(player(4)->playermove, -1);
  EXPECT_EQ(player(3)->playermove, -1);
  EXPECT_EQ(player(1)->playermove, -1);
  EXPECT_EQ(player(2)->playermove, 1);
}

TEST_F(Round, APlayerWithoutASchemeStandsStill) {
  start("", 2);
  // The keys below belong to scheme 1, which player 2 has just lost. R would take him out of the
  // round, so he must still be there afterwards, not merely in the same place.
  lobby.multiplayerplayercontrols[1] = -1;
  const double x = player(2)->x;
  for (int key : {'A', 'D', 'W', 'R'}) run.hold(key);
  run.wait(10);
  ASSERT_NE(player(2), nullptr);
  EXPECT_EQ(player(2)->x, x);
}

TEST_F(Round, TheLastOneStandingScoresAndNobodyAfterHim) {
  start("place o_spike 256 320", 2);
  EXPECT_EQ(player(2), nullptr);
  EXPECT_EQ(lobby.playersleft, 1);
  EXPECT_EQ(lobby.shootemupscore, (std::array{1, 0, 0, 0}));
  EXPECT_TRUE(game.exists(o_playerdeadLE));

  // Player 1 gives up when he is already alone. Nobody is left to score, and his earlier point
  // stays single.
  run.hold(vk_rcontrol);
  run.wait();
  EXPECT_EQ(lobby.playersleft, 0);
  EXPECT_EQ(lobby.shootemupscore, (std::array{1, 0, 0, 0}));
}

TEST_F(Round, RacersScoreByWhoIsLeftBehind) {
  start("place o_door 256 320", 3, Minigame::race);
  // Player 2 goes through the door with two others still racing and gets 2 points. Going out that
  // way is no death, so no body appears.
  EXPECT_EQ(lobby.racescore, (std::array{0, 2, 0, 0}));
  EXPECT_EQ(lobby.playersleft, 2);
  EXPECT_FALSE(game.exists(o_playerdeadLE));
  // Player 3 gives up, which leaves player 1 alone, and he gets 1 point.
  run.hold('P');
  run.wait();
  EXPECT_EQ(lobby.racescore, (std::array{1, 2, 0, 0}));
  EXPECT_EQ(lobby.playersleft, 1);
}

TEST_F(Round, AnotherColourKillsOnceAndWhiteIsSpared) {
  start("", 2);
  player(1)->color = ColorCode::yellow;
  game.create(o_redblock, 64, 352);
  run.wait();
  EXPECT_EQ(player(1), nullptr);
  // Just one is taken off for the death, and the point goes to player 2, who is left.
  EXPECT_EQ(lobby.playersleft, 1);
  EXPECT_EQ(lobby.shootemupscore, (std::array{0, 1, 0, 0}));

  // White stands on three colours at once and inside a green pass block without harm. The spike
  // afterwards shows that only colours spare him, not everything.
  player(2)->color = ColorCode::white;
  for (Kind block : {o_redblock, o_yellowblock, o_blueblock}) game.create(block, player(2)->x, 352);
  game.create(o_greenpassblock, player(2)->x, 320);
  run.wait(5);
  ASSERT_NE(player(2), nullptr);
  game.create(o_spike, player(2)->x, 320);
  run.wait();
  EXPECT_EQ(player(2), nullptr);
}

// The up-left probe reaches two pixels for a red block and one for the others.
TEST_F(Round, RedReachesFurtherUpAndLeft) {
  // The colour of the block decides, not that of the player: at the same distance a blue player
  // dies by a red block and lives by a green one.
  const std::tuple<ColorCode, Kind, bool> cases[] = {
      {ColorCode::red, o_blueblock, true}, {ColorCode::blue, o_redblock, false}, {ColorCode::blue, o_greenblock, true}};
  for (const auto& [color, block, lives] : cases) {
    start("", 1);
    player(1)->color = color;
    game.create(block, player(1)->x - 33, player(1)->y - 33);
    run.wait();
    EXPECT_EQ(player(1) != nullptr, lives) << block.text();
  }
}

TEST_F(Round, APassBlockGivesTenFramesAfterAColourChange) {
  start("", 1);
  player(1)->color = ColorCode::blue;
  game.create(o_bluepassblock, player(1)->x, 320);
  // The item turns the player red while he is inside a blue pass block. He is still alive after
  // nine frames and dead after eleven.
  game.create(o_reditem, player(1)->x, 320);
  run.wait(9);
  ASSERT_NE(player(1), nullptr);
  EXPECT_EQ(player(1)->color, ColorCode::red);
  run.wait(2);
  EXPECT_EQ(player(1), nullptr);
}

TEST_F(Round, ShotsFlyOnePerPressWaitOutThePauseAndKill) {
  start("", 2);
  // The reference holds only as long as player 1 lives; in this test the shots hit player 2.
  MultiplayerPlayer& shooter = *player(1);
  shooter.hasgun = true;
  shooter.ammo = 2;
  // A short step makes player 1 face right, towards player 2.
  run.hold(vk_right);
  run.wait();
  run.release(vk_right);
  run.hold(vk_down);
  // Three frames of holding must fire once, taking the ammo from 2 to 1.
  run.wait(3);
  EXPECT_EQ(game.count(o_playerbulletMU), 1);
  EXPECT_EQ(shooter.ammo, 1);
  EXPECT_FALSE(game.audio.playing(snd_noammo));

  game.run.pause = true;
  const double x = run.the(o_playerbulletMU).x;
  run.wait();
  EXPECT_EQ(run.the(o_playerbulletMU).x, x);
  game.run.pause = false;
  run.waitUntil([&] { return !player(2); }, 60);
  EXPECT_EQ(player(2), nullptr);
  EXPECT_FALSE(game.exists(o_playerbulletMU));

  // The key has to come up before it can fire again. That press spends the last bullet, and
  // snd_noammo is already heard with it.
  run.release(vk_down);
  run.tap(vk_down);
  EXPECT_EQ(shooter.ammo, 0);
  EXPECT_TRUE(game.audio.playing(snd_noammo));
}

TEST_F(Round, AShotFliesAsFarInASecondAtEveryRate) {
  std::vector<double> flown;
  for (const int rate : {60, 144}) {
    run.setRate(rate);
    start("", 2);
    // Player 2 shoots rightwards, away from player 1, across the open floor.
    player(2)->hasgun = true;
    player(2)->ammo = 1;
    run.tap('D');
    run.hold('S');
    run.wait(3);
    run.release('S');
    ASSERT_TRUE(game.exists(o_playerbulletMU)) << rate;
    const double from = run.the(o_playerbulletMU).x;
    // Half a second at either rate: 30 frames at 60, 72 at 144. The distances may differ by 7
    // pixels at most.
    run.wait(rate / 2);
    flown.push_back(run.the(o_playerbulletMU).x - from);
  }
  EXPECT_NEAR(flown[0], flown[1], 7) << "a shot must not fly faster at a higher frame rate";
}

TEST_F(Round, NoShotUnderWaterOrFromAnEmptyInfiniteGun) {
  start("place o_water 0 288 size 200 64\nplace o_ammoinfinite 256 320", 2);
  // Player 1 has bullets but is under water. Player 2 picks up infinite ammo without having been
  // given a bullet, and that alone must not let him fire.
  player(1)->hasgun = player(2)->hasgun = true;
  player(1)->ammo = 5;
  run.wait();
  EXPECT_TRUE(player(2)->infammo);
  run.hold(vk_down);
  run.hold('S');
  run.wait();
  EXPECT_EQ(game.count(o_playerbulletMU), 0);
  EXPECT_EQ(player(1)->ammo, 5);
}

TEST_F(Round, FireCountsOverTheRoundAndLavaKillsEvenWhenEasy) {
  start("", 2);
  game.cheat.easy = true;
  game.create(o_lava, player(2)->x, 300);
  run.wait();
  EXPECT_EQ(player(2), nullptr);
  game.cheat.easy = false;
  // Six and four frames make ten, with a frame out of the fire after each. Leaving it does not
  // reset the count, so the eleventh frame below kills.
  for (int frames : {6, 4}) {
    Instance& fire = game.create(o_fire, player(1)->position());
    run.wait(frames);
    ASSERT_NE(player(1), nullptr);
    game.destroy(fire);
    run.wait();
  }
  game.create(o_fire, player(1)->position());
  run.wait();
  EXPECT_EQ(player(1), nullptr);
}

TEST_F(Round, PlayersStandOnEachOthersHeads) {
  start("", 2);
  player(2)->moveTo({64, 200});
  run.wait(30);
  // Player 1 stands at y 320, so 32 pixels higher is the top of his head, and player 2 can jump
  // from there.
  EXPECT_EQ(player(2)->y, 288);
  EXPECT_EQ(player(2)->x, 64);
  run.hold('W');
  run.wait(3);
  EXPECT_LT(player(2)->y, 280);
}

}  // namespace
}  // namespace zephlin
