#include "player/player.h"

#include <gmock/gmock.h>

#include "core/saves.h"
#include "player/colors.h"
#include "playtest/harness.h"
#include "support/printers.h"

namespace zephlin {
namespace {

constexpr int kJump = 'Z', kInteract = 'X', kRestart = 'R';

/// A game in a small room. Its grid starts ten cells down, so that there is sky to jump into.
struct Scene : Harness {
  explicit Scene(const std::string& rows, const std::string& header = "", int rate = 60) {
    setRate(rate);
    std::string sky;
    for (int row = 0; row < 10; ++row) sky += std::string(rows.find('\n'), '.') + "\n";
    enterLayout(header + "\ngrid\n" + sky + rows);
  }
  Player& player() { return *thePlayer(game); }
  bool alive() const { return game.exists(o_player); }
};

TEST(Movement, JumpsAsHighAndAsFarAsTheLevelsExpectAtEveryRate) {
  const struct {
    double grv, rise, length;
  } reaches[] = {{gravity::high, 56, 90}, {gravity::normal, 96, 152}, {gravity::low, 286, 455}};
  for (int rate : kFrameRates)
    for (auto [grv, rise, length] : reaches) {
      SCOPED_TRACE(testing::Message() << rate << " per second, gravity " << grv);
      Scene run("P...................\nWWWWWWWWWWWWWWWWWWWW\n", "", rate);
      run.player().grv = grv;
      run.wait(rate);
      const Vec2 start = run.player().position();
      run.hold(vk_right);
      run.tap(kJump);
      double top = start.y;
      run.waitUntil([&] { return top = std::min(top, run.player().y), onSolidGround(run.game, run.player()); });
      EXPECT_NEAR(start.y - top, rise + 7, 9);
      EXPECT_NEAR(run.player().x - start.x, length + 8, 14);
    }
}

TEST(Movement, StopsAtWallsAndPassesOneWayBlocksOneWay) {
  Scene run("..===.\n..P..W\nWWWWWW\n");
  run.tap(vk_right, 40);
  EXPECT_EQ(run.player().x, 128);
  run.tap(kJump);
  run.wait(60);
  EXPECT_EQ(roundHalfUp(run.player().y), 288);
}

TEST(Movement, DoesNotStepOutOfASolidThatItStartsIn) {
  Scene run("P\nW\n", "place o_whiteblock 0 320");
  run.tap(vk_right, 5);
  EXPECT_EQ(run.player().position(), (Vec2{0, 320}));
}

TEST(Movement, SlidesOnIceAndKeepsSlidingThroughAJump) {
  Scene run("P...................\nIIIIIIIIIIIIIIIIIIII\n");
  run.tap(vk_right, 40);
  EXPECT_NEAR(run.player().hsp, 1.9, 1e-9);
  run.tap(kJump);
  run.wait(10);
  EXPECT_NEAR(run.player().hsp, 1.3, 1e-9);
}

TEST(Movement, ADoubleJumpNeedsAFreshPress) {
  Scene run("+\n.\nP\nW\n");
  run.hold(kJump);
  run.wait(25);
  EXPECT_TRUE(run.player().doublejump);
  run.release(kJump);
  run.wait();
  run.tap(kJump);
  EXPECT_FALSE(run.player().doublejump);
  EXPECT_EQ(run.player().vsp, -9.5);
}

TEST(Movement, DrownsOnThe501stFrame) {
  Scene run("P\nW\n", "place o_water 0 300 size 64 64");
  run.wait(500);
  EXPECT_TRUE(run.alive());
  run.wait();
  EXPECT_EQ(run.game.stats.totalwaterdeaths, 1);
}

TEST(Flight, KeepsTheMaskThroughAColourChangeAndGlidesOut) {
  Scene run("a..y....n......\n", "a = o_zerogravity\nn = o_gravity15\nplace o_player 0 320");
  run.hold(kJump);
  ASSERT_TRUE(run.waitUntil([&] { return run.game.run.color == ColorCode::yellow; }));
  EXPECT_EQ(run.game.bounds(run.player()).centre().x, roundHalfUp(run.player().x));
  ASSERT_TRUE(run.waitUntil([&] { return !run.player().zerogrv; }));
  run.release(kJump);
  run.wait(3);
  EXPECT_GT(run.player().hsp, 5);
  EXPECT_EQ(run.game.bounds(run.player()).left, roundHalfUp(run.player().x));
}

TEST(ContactRules, DecideWhoSurvives) {
  const struct {
    const char* why;
    const char* rows;
    bool survives;
    const char* header = "";
  } cases[] = {
      {"own colour and white", "P...\nRWWW\n", true},
      {"walking wholly onto another colour", "P...\nRYYY\n", false},
      {"leaning on another colour", "P.Y.\nRRRR\n", false},
      {"own floor forgives a corner", "P.W.\nRRYY\n", true},
      {"white floor forgives nothing", "P.W.\nWWYY\n", false},
      {"white touches everything", "Pw2Y\nRWGB\n", true},
      {"own pass block", "P11W\nRRRR\n", true},
      {"another pass block", "P.2W\nRRRR\n", false},
      {"white pass block", "P.5W\nRRRR\n", false},
      {"shut until the last key", "P.UWk\nRRRRR\n", false},
      {"open after the last key", "PkUW\nRRRR\n", true},
      {"shut after the last key", "Pk.KW\nRRRRR\n", false},
      {"the right gate", "PaaW\nRRRR\n", true, "a = o_gravitylimit15"},
      {"the wrong gate", "P.aW\nRRRR\n", false, "a = o_speedlimit10"},
      {"a gate after its pickup", "PsaW\nRRRR\n", true, "a = o_speedlimit10\ns = o_speed10"},
  };
  for (const auto& test : cases) {
    Scene run(test.rows, test.header);
    run.tap(vk_right, 30);
    EXPECT_EQ(run.alive(), test.survives) << test.why;
    EXPECT_EQ(run.game.stats.totalblockdeaths, test.survives ? 0 : 1) << test.why;
  }
}

TEST(ContactRules, AColourChangeGivesNineFramesOfGrace) {
  Scene run("P\nW\n", "place o_redpassblock 0 320\nplace o_yellowitem 0 320");
  run.wait(10);
  EXPECT_TRUE(run.alive());
  run.wait();
  EXPECT_FALSE(run.alive());
}

TEST(Pickups, ASpiralWaitsForInteract) {
  Scene run("P7W\nWWW\n");
  run.tap(vk_right, 20);
  EXPECT_EQ(run.game.run.color, ColorCode::red);
  run.tap(kInteract);
  EXPECT_EQ(run.game.run.color, ColorCode::yellow);
  EXPECT_FALSE(run.game.exists(o_yellowspiral));
}

TEST(Pickups, APressUsesOnlyTheNearestOfTwoSpirals) {
  Scene run("P77.\nWWWW\n");
  run.tap(vk_right, 10);
  run.tap(kInteract);
  ASSERT_EQ(run.game.count(o_yellowspiral), 1);
  EXPECT_EQ(run.game.first(o_yellowspiral)->x, 64);
}

TEST(Pickups, APortalTakesHimBackOnlyAfterHeHasLeftIt) {
  Scene run("P.(.....)....\nWWWWWWWWWWWWW\n");
  run.hold(vk_right);
  ASSERT_TRUE(run.waitUntil([&] { return run.player().x >= 256; }));
  run.release(vk_right);
  run.wait(60);
  EXPECT_EQ(run.game.stats.totalportal, 1);
  run.tap(vk_right, 28);
  run.tap(vk_left, 28);
  EXPECT_EQ(run.game.stats.totalportal, 2);
  EXPECT_LT(run.player().x, 100);
}

TEST(Death, CountsOnceTakesBackTheCoinAndRestartsAtTheCheckpoint) {
  Scene run("Pc.^Y\nRRRRR\n");
  run.game.checkpoint = {
      .checkpointX = 64, .checkpointCOLOR = ColorCode::white, .checkpointAMMO = 5, .checkpointGUN = true};
  run.hold(vk_right);
  ASSERT_TRUE(run.waitUntil([&] { return !run.alive(); }));
  run.release(vk_right);
  EXPECT_EQ(run.game.run.deaths, 1);
  EXPECT_EQ(run.game.stats.totalspikedeaths, 1);
  EXPECT_EQ(run.game.run.special, 0);
  EXPECT_EQ(run.game.count(o_playerdead), 1);
  EXPECT_TRUE(storySaveExists(run.game));

  run.wait(38);
  EXPECT_FALSE(run.alive());
  run.wait(4);
  ASSERT_TRUE(run.alive());
  EXPECT_EQ(run.player().x, 64);
  EXPECT_EQ(run.game.run.color, ColorCode::white);
  EXPECT_EQ(run.game.run.gunammo, 5);
  EXPECT_TRUE(run.game.exists(o_gunequipped));
}

TEST(Death, InThePlayTestTheSpawnerBringsHimBackUncounted) {
  Harness run;
  run.game.editor.LEMode = EditorMode::play;
  run.game.editor.defaultcolorLE = ColorCode::green;
  run.game.enterRoom(
      run.game.defineRoom(run.game.rooms().parse("r_leveleditor", "a = o_playerspawner\ngrid\n.a\n.G\n", "")));
  run.wait(5);
  run.tap(kRestart);
  EXPECT_TRUE(run.game.exists(o_playerdeadLE));
  run.wait(30);
  EXPECT_TRUE(run.game.exists(o_player));
  EXPECT_EQ(run.game.roomsEntered(), 1u);
  EXPECT_EQ(run.game.stats.totalrestartdeaths, 0);
}

TEST(Exit, LeadsOnAndExtendsTheTimeLimit) {
  Harness run;
  run.game.mode = {.hardmode = true, .hardmodedifficulty = 6};
  run.game.run.time = 45;
  run.game.checkpoint.checkpointGRV = gravity::low;
  run.game.enterRoom(run.game.defineRoom(run.game.rooms().parse("r_lvl1", "grid\n...\nP.D\nRRR\n", "")));
  run.hold(vk_right);
  ASSERT_TRUE(run.waitUntil([&] { return run.game.room() != r_lvl1; }));
  EXPECT_EQ(run.game.room(), run.game.rooms().neighbour(r_lvl1, 1));
  EXPECT_EQ(run.game.run.timeleftHM, 10.5);
  EXPECT_EQ(run.game.stats.totallevelcompleted, 1);
  EXPECT_EQ(run.game.stats.wheeltimeleft, -20);
  EXPECT_EQ(run.game.checkpoint, Checkpoint());
}

TEST(Gun, FiresAheadWhileAmmunitionLasts) {
  Scene run("Pa.....$.W\nWWWWWWWWWW\n", "a = o_gun");
  run.tap(vk_right, 10);
  EXPECT_EQ(run.game.run.gunammo, 16);
  run.game.run.gunammo = 1;
  run.tap(kInteract);
  EXPECT_TRUE(run.game.audio.playing(snd_noammo));
  run.tap(kInteract);
  EXPECT_EQ(run.game.count(o_playerbullet), 1);
  run.wait(40);
  EXPECT_FALSE(run.game.exists(o_box) || run.game.exists(o_playerbullet));
}

TEST(Controls, ThePadAndTheTouchButtonsSteerToo) {
  Scene pad("P...\nWWWW\n");
  pad.game.input.set(PadButton::right, true);
  pad.wait(5);
  EXPECT_EQ(pad.player().x, 20);

  Harness touch;
  touch.game.machine.touchDevice = true;
  touch.game.menu.windowsresizemain = {0, 0, 1024, 768};
  touch.enterLayout("grid\nP...\nWWWW\n");
  touch.wait(2);
  Touch& finger = touch.game.input.touches[3];
  finger.position = touch.game.bounds(*touch.game.first(o_buttonrightandroid)).centre();
  finger.contact.set(true);
  touch.wait();
  finger.position = {};
  touch.wait(4);
  finger.contact.set(false);
  touch.wait(5);
  EXPECT_EQ(thePlayer(touch.game)->x, 20);
}

TEST(Looks, NoSkinHatOrItemChangesHowHeMoves) {
  for (int skin = 0; skin < kSkinCount; ++skin) {
    Harness run;
    run.game.cosmetics.skinselected = skin;
    run.game.cosmetics.hatselected = skin % (kHatCount + 1);
    run.game.cosmetics.itemselected = skin % (kItemCount + 1);
    run.game.settings.playerpar = 2;
    run.enterLayout("a = o_zerogravity\ngrid\nP.y.g.b.w.a\nWWWWWWWWWWW\n");
    run.tap(vk_right, 90);
    EXPECT_EQ(run.game.bounds(*thePlayer(run.game)).centre(), (Vec2{308, 16})) << skin;
    EXPECT_EQ(run.game.random, Harness().game.random) << skin;
    run.tap(kRestart);
    EXPECT_NEAR(run.game.first(o_playerdead)->x, 292, 6) << skin;
  }
}

}  // namespace
}  // namespace zephlin
