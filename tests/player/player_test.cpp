/*
 * Plays the player through tiny rooms: moving, flying, touching colours, picking things up, dying
 * and leaving by the door. A test writes the room as text, holds keys for a number of frames and
 * reads position, colour, statistics or the current room. Cells are 32 wide and he walks 4 a frame
 * at the default rate, so frames translate into distances: 28 of them are 112, three and a half
 * cells. Modes are set before the room is entered.
 */
#include "player/player.h"

#include "core/saves.h"
#include "support/level.h"

namespace zephlin {
namespace {

/// A game in a small room. Its grid starts ten cells down, so that there is sky to jump into.
struct Scene : Level {
  // The rows must share one width and end in a newline, since the length up to the first newline
  // sizes the sky. Ten rows of sky put the first given row at y 320, and objects placed by
  // coordinates in the header have to allow for that.
  explicit Scene(const std::string& rows, const std::string& header = "", int rate = 60) {
    setRate(rate);
    std::string sky;
    for (int row = 0; row < 10; ++row) sky += std::string(rows.find('\n'), '.') + "\n";
    enterLayout(header + "\ngrid\n" + sky + rows);
  }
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
      run.tap(kJumpKey);
      double top = start.y;
      // The comma first records the highest point, then asks for ground. The jump press has
      // already lifted him off, so the first look does not end the wait.
      run.waitUntil([&] { return top = std::min(top, run.player().y), onSolidGround(run.game, run.player()); });
      EXPECT_NEAR(start.y - top, rise + 7, 9);
      EXPECT_NEAR(run.player().x - start.x, length + 8, 14);
    }
}

TEST(Movement, StopsAtWallsAndPassesOneWayBlocksOneWay) {
  Scene run("..===.\n..P..W\nWWWWWW\n");
  run.tap(vk_right, 40);
  // The wall at x 160 stops him at 160 - 32 = 128. He then jumps up through the one-way block at
  // 320 and lands on top of it at 288.
  EXPECT_EQ(run.player().x, 128);
  run.tap(kJumpKey);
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
  run.tap(kJumpKey);
  run.wait(10);
  EXPECT_NEAR(run.player().hsp, 1.3, 1e-9);
}

TEST(Movement, ADoubleJumpNeedsAFreshPress) {
  Scene run("+\n.\nP\nW\n");
  run.hold(kJumpKey);
  run.wait(25);
  EXPECT_TRUE(run.player().doublejump);
  run.release(kJumpKey);
  // This frame with the key up is what makes the next press a fresh one.
  run.wait();
  run.tap(kJumpKey);
  EXPECT_FALSE(run.player().doublejump);
  EXPECT_EQ(run.player().vsp, -9.5);
}

TEST(Movement, NeverFallsThroughAFloorAtAnyRate) {
  for (int rate : kFrameRates) {
    Level run;
    run.setRate(rate);
    run.enterLayout("size 1024 6000\nplace o_player 0 0\nplace o_whiteblock 0 5000\n");
    run.player().grv = gravity::high;
    run.wait(4 * rate);
    EXPECT_EQ(roundHalfUp(run.player().y), 4968) << rate;
  }
}

TEST(Movement, AnOxygenBubbleBuysTimeUpToAFullBreath) {
  // 100 - 1 + 350 = 449, while 400 - 1 + 350 is cut to 500. The frame's own breath goes first;
  // taken after the cut, it would leave 499.
  for (auto [before, after] : {std::pair{100, 449}, {400, 500}}) {
    Scene run("P\nW\n", "place o_water 0 300 size 64 64\nplace o_oxygenitem 0 320");
    run.player().breath = before;
    run.wait();
    EXPECT_EQ(run.player().breath, after);
    EXPECT_EQ(run.game.stats.totaloxygenpickups, 1);
  }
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
  run.hold(kJumpKey);
  ASSERT_TRUE(run.waitUntil([&] { return run.game.run.color == ColorCode::yellow; }));
  // In flight his x is the middle of the mask, on foot its left edge. The colour change must not
  // switch this back early.
  EXPECT_EQ(run.game.bounds(run.player()).centre().x, roundHalfUp(run.player().x));
  ASSERT_TRUE(run.waitUntil([&] { return !run.player().zerogrv; }));
  run.release(kJumpKey);
  run.wait(3);
  EXPECT_GT(run.player().hsp, 5);
  EXPECT_EQ(run.game.bounds(run.player()).left, roundHalfUp(run.player().x));
}

TEST(Flight, TurnsBrakesAndIsPushedBackByABlock) {
  Scene run("........W\na.......W\n........W\n", "a = o_zerogravity\nplace o_player 0 352");
  run.hold(kJumpKey);
  // Holding jump drives him against the wall at 256 for the full 170 frames; he may sink in by no
  // more than 10.
  EXPECT_FALSE(run.waitUntil([&] { return run.game.bounds(run.player()).right > 266; }, 170));
  EXPECT_NEAR(run.player().speed, 3.2, 0.05);
  run.tap(vk_left, 30);
  EXPECT_EQ(run.player().direction, 90);
  run.tap(kInteractKey, 56);
  EXPECT_NEAR(run.player().speed, 0, 0.06);
}

TEST(ContactRules, DecideWhoSurvives) {
  // He starts red. In both corner cases he stops at x 32 against the block at 64, and his lower
  // right corner meets the yellow floor that begins there: red ground under him forgives it, white
  // ground does not.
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
    // The counter rules out that he died of something other than a block.
    EXPECT_EQ(run.game.stats.totalblockdeaths, test.survives ? 0 : 1) << test.why;
  }
}

TEST(ContactRules, AColourChangeGivesNineFramesOfGrace) {
  Scene run("P\nW\n", "place o_redpassblock 0 320\nplace o_yellowitem 0 320");
  // One frame to take the item and nine of grace make ten; the eleventh finds him yellow inside a
  // red block.
  run.wait(10);
  EXPECT_TRUE(run.alive());
  run.wait();
  EXPECT_FALSE(run.alive());
}

TEST(ContactRules, ARoomsStartColourOutlastsHisOwnChoice) {
  // 4 and 2 select a colour; a number too high, a negative one and a fraction leave him red.
  for (const auto& [setting, color] : {std::pair{"4", ColorCode::white},
                                       {"2", ColorCode::green},
                                       {"7", ColorCode::red},
                                       {"-1", ColorCode::red},
                                       {"1.5", ColorCode::red}}) {
    Scene run("p...\nWWWW\n", std::string("p = o_player  set color ") + setting);
    run.wait();
    EXPECT_EQ(run.game.run.color, color) << setting;
  }
  Scene white("p.5W\nRRRR\n", "p = o_player  set color 4");
  white.tap(vk_right, 30);
  EXPECT_TRUE(white.alive()) << "white passes the white gate and stands on red";
}

TEST(Pickups, ASpiralWaitsForInteract) {
  Scene run("P7W\nWWW\n");
  run.tap(vk_right, 20);
  EXPECT_EQ(run.game.run.color, ColorCode::red);
  run.tap(kInteractKey);
  EXPECT_EQ(run.game.run.color, ColorCode::yellow);
  EXPECT_FALSE(run.game.exists(o_yellowspiral));
}

// Standing mostly on the first, his corner is nearer to it, but the middle of his cell nearer to the second.
TEST(Pickups, APressUsesOnlyTheSpiralNearestHisMiddle) {
  Scene run("P77.\nWWWW\n");
  run.tap(vk_right, 10);
  // Only between 32 and 48 do the two measures disagree. At 40 his corner is 8 from the first
  // spiral and 24 from the second, while his middle, at 56, is 24 and 8 away.
  ASSERT_GT(run.player().x, 32);
  ASSERT_LT(run.player().x, 48);
  run.tap(kInteractKey);
  ASSERT_EQ(run.game.count(o_yellowspiral), 1);
  EXPECT_EQ(run.game.first(o_yellowspiral)->x, 32);
}

TEST(Pickups, APortalTakesHimBackOnlyAfterHeHasLeftIt) {
  Scene run("P.(.....)....\nWWWWWWWWWWWWW\n");
  run.hold(vk_right);
  ASSERT_TRUE(run.waitUntil([&] { return run.player().x >= 256; }));
  run.release(vk_right);
  // Standing in the exit for a second must not send him back. Then 28 frames take him 112 out of
  // it, and 28 more bring him in again.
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

  // His return falls between the 39th and the 42nd frame. Position, colour and rounds then differ
  // from how this room starts him, so they can only come from the checkpoint.
  run.wait(38);
  EXPECT_FALSE(run.alive());
  run.wait(4);
  ASSERT_TRUE(run.alive());
  EXPECT_EQ(run.player().x, 64);
  EXPECT_EQ(run.game.run.color, ColorCode::white);
  EXPECT_EQ(run.game.run.gunammo, 5);
  EXPECT_TRUE(run.game.exists(o_gunequipped));
}

TEST(Death, TheEasyCheatSparesHimAllButLavaAndTheVoid) {
  // Both walks cross a spike and a yellow floor unharmed; the pointer to member picks the counter
  // that must hold the one death.
  for (auto [rows, counter] :
       {std::pair{"P^X2a\nYYYYY\n", &Statistics::totallavadeaths}, {"P^X2.\nYYYY.\n", &Statistics::totalvoiddeaths}}) {
    Scene run(rows, "a = o_lava size 32 32");
    run.game.cheat.easy = true;
    EXPECT_FALSE(run.survives(vk_right, 120));
    EXPECT_EQ(run.game.stats.*counter, 1);
    EXPECT_EQ(run.game.stats.totaldeaths, 1);
  }
}

TEST(Death, TheLastLifeSettlesAnEndlessRunOnce) {
  Level run;
  Game& game = run.game;
  game.mode.endless = true;
  // Four deaths out of five lives: the next one ends the run.
  game.run = {.deaths = 4, .hardmodelives = {5}};
  game.endlessrun.endlesslevel = 12;
  game.online.creditsmultiplier = 1;
  run.playAs(r_lvl1, kPlayerOnALedge);
  run.tap(kRestartKey);
  EXPECT_EQ(game.room(), r_hardmodedeathroom);
  ASSERT_TRUE(run.waitUntil([&] { return game.room() == r_gameoverscreen; }));
  // Read after both rooms have been entered, so a second payout on the way would show.
  EXPECT_EQ(game.stats.creditscurrency, 6);
  EXPECT_EQ(game.records.newendlesslevelhighscore, 12);
}

TEST(Death, InThePlayTestTheSpawnerBringsHimBackUncounted) {
  Level run;
  run.game.editor.LEMode = EditorMode::play;
  run.game.editor.defaultcolorLE = ColorCode::green;
  run.enter(r_leveleditor, "a = o_playerspawner\ngrid\n.a\n.G\n");
  run.wait(5);
  run.tap(kRestartKey);
  EXPECT_TRUE(run.game.exists(o_playerdeadLE));
  run.wait(30);
  EXPECT_TRUE(run.game.exists(o_player));
  // Still one room entered: the spawner makes a new player without restarting the room.
  EXPECT_EQ(run.game.roomsEntered(), 1u);
  EXPECT_EQ(run.game.stats.totalrestartdeaths, 0);
}

TEST(Exit, LeadsOnAndExtendsTheTimeLimit) {
  Level run;
  run.game.mode = {.hardmode = true, .hardmodedifficulty = 6};
  run.game.run.time = 45;
  run.game.checkpoint.checkpointGRV = gravity::low;
  run.enter(r_lvl1, "grid\n...\nP.D\nRRR\n");
  run.hold(vk_right);
  ASSERT_TRUE(run.waitUntil([&] { return run.game.room() != r_lvl1; }));
  EXPECT_EQ(run.game.room(), run.game.rooms().neighbour(r_lvl1, 1));
  EXPECT_EQ(run.game.run.timeleftHM, 10.5);
  EXPECT_EQ(run.game.stats.totallevelcompleted, 1);
  EXPECT_EQ(run.game.stats.wheeltimeleft, -20);
  EXPECT_EQ(run.game.checkpoint, Checkpoint());
}

TEST(Exit, IsNotReachedByOneWhoDiesInTheDoorway) {
  Level run;
  run.enter(r_lvl1, "place o_player 0 32\nplace o_door 0 0\nplace o_spike 0 32\n");
  run.wait(5);
  EXPECT_EQ(run.game.room(), r_lvl1);
  EXPECT_EQ(run.game.stats.totallevelcompleted, 0);
}

TEST(Exit, VerifiesAPlayTestOnceTheKeysAreTaken) {
  Level run;
  run.game.editor.LEMode = EditorMode::play;
  run.enter(r_leveleditor, "grid\n....\nPD.k\nWWWW\n");
  // With the key untaken he walks past the door, and 24 frames bring him 96 on to the key. On the
  // way back the same door ends the play test and returns the editor to building.
  ASSERT_TRUE(run.survives(vk_right, 24));
  EXPECT_FALSE(run.survives(vk_left, 24));
  EXPECT_TRUE(run.game.editor.LEVerified);
  EXPECT_EQ(run.game.editor.LEMode, EditorMode::build);
}

TEST(Exit, TurnsTheCalendarsPageAfterItsLastDay) {
  Level run;
  run.game.mode.calendar = true;
  run.game.calendar = {.calendarweek = 4, .calendarday = 28};
  run.enter(r_lvl1, "place o_player 0 32\nplace o_door 0 0\n");
  run.wait();
  const CalendarState& date = run.game.calendar;
  // Day 28 is the last of month 1, so the date moves on to month 2. The finished day is still
  // filed under month 1, week 4, as day 28 - 21 = 7.
  EXPECT_EQ(std::tuple(date.calendarmonth, date.calendarweek, date.calendarday), std::tuple(2, 1, 1));
  EXPECT_EQ(Ini::load(*run.files, "Save Files/Calendar/2022/January/Cal2022_1_4.sav")->real("Day", "7"), 1);
}

TEST(Controls, ThePadAndTheTouchButtonsSteerToo) {
  Scene pad("P...\nWWWW\n");
  pad.game.input.set(PadButton::right, true);
  pad.wait(5);
  EXPECT_EQ(pad.player().x, 20);

  Harness touch;
  touch.game.machine.touchDevice = true;
  touch.enterLayout("grid\nP...\nWWWW\n");
  touch.wait(2);
  Touch& finger = touch.game.input.touches[3];
  finger.position = touch.game.bounds(*touch.game.first(o_buttonrightandroid)).centre();
  finger.contact.set(true);
  touch.wait();
  // The finger slides off the button without lifting and still steers: 1 + 4 frames at 4 each make
  // 20. Once it lifts, five more frames add nothing.
  finger.position = {};
  touch.wait(4);
  finger.contact.set(false);
  touch.wait(5);
  EXPECT_EQ(thePlayer(touch.game)->x, 20);
}

}  // namespace
}  // namespace zephlin
