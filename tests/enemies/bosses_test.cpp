/*
 * Plays the boss rooms frame by frame and checks how the fights start, go on and end. The fixtures
 * build on Arena: run enters rooms and lets frames pass, while game holds the state that tests set
 * or read. The player is mostly put in place by moveTo instead of walking. One game lives through
 * a whole test, so flags, deaths and mode carry over from one room entry to the next and are set
 * before the room that should read them.
 */
#include <algorithm>

#include "arena.h"
#include "enemies/bosses/king.h"
#include "enemies/bosses/piano.h"
#include "enemies/troop.h"

namespace zephlin {
namespace {

using Bosses = Arena;

TEST_F(Bosses, AllGiveUpUnderBerserk) {
  game.cheat.berserk = true;
  int world = 0;
  for (Room arena : {r_boss1, r_boss2, r_boss3, r_boss4}) {
    run.play(arena);
    run.wait(110);
    // The index goes up before it is used, so r_boss1 reads boss[1] and r_boss4 reads boss[4]. The
    // next line then checks that the same world was not credited.
    EXPECT_TRUE(game.run.boss[++world]);
    EXPECT_FALSE(game.cosmetics.world[world]);
    EXPECT_EQ(game.count(o_door), 1) << arena.text();
  }
}

TEST_F(Bosses, LeaveAnOpenDoorOnceBeaten) {
  game.run.boss = Numbered<bool, kWorldCount>::filled(true);
  for (auto [arena, gone] : {std::pair{r_boss2, o_hazard}, {r_boss3, o_buttonadvantage3}, {r_boss4, o_lavaboss}}) {
    run.play(arena);
    run.wait(5);
    EXPECT_EQ(game.count(o_door), 1) << arena.text();
    EXPECT_FALSE(game.exists(gone)) << arena.text();
  }
  // Stands after the loop, so it holds for r_boss4 alone, the last room entered.
  EXPECT_EQ(player().position(), (Vec2{288, 192}));
}

class Hammer : public Arena {
 protected:
  void strike() {
    // The button comes to the player, who stays where he is. The wait goes through scaledFrames so
    // that it follows the rate the test has set.
    game.first(o_buttonadvantage2)->moveTo(player().position());
    run.wait(static_cast<int>(game.scaledFrames(60)));
  }
};

TEST_F(Hammer, EachPressIsOneStrikeAtEveryRate) {
  for (int rate : kFrameRates) {
    run.setRate(rate);
    // The round before ended in a win, and with the flag still set the room would open as a beaten
    // one, with its door and no fight.
    game.run.boss[2] = false;
    run.play(r_boss2);
    for (int health = kHammerHealth - 1; health >= 0; --health) {
      strike();
      ASSERT_EQ(game.bosses.boss2health, health) << rate;
    }
    EXPECT_TRUE(game.exists(o_door));
    EXPECT_FALSE(game.exists(o_allspikes) || game.exists(o_shooter) || game.exists(o_shooterright));
  }
}

TEST_F(Hammer, SparesSomeSpikesAfterManyDeaths) {
  // The mercy begins at exactly 100 deaths: five strikes add 14 spikes at 99 deaths but 6 at 100.
  // Spikes that the room itself places are subtracted.
  for (auto [deaths, spikes] : {std::pair{99, 14}, {100, 6}}) {
    game.run.deaths = deaths;
    run.play(r_boss2);
    const int placed = game.count(o_allspikes);
    for (int strikes = 0; strikes < 5; ++strikes) strike();
    EXPECT_EQ(game.count(o_allspikes) - placed, spikes);
  }
}

class Piano : public Arena {
 protected:
  void SetUp() override {
    run.play(r_boss3);
    // Fixes the tune once the room is entered, so that a right answer is simply 1, 2, 3 and so on.
    fight.pianobutton = {{1, 2, 3, 4, 5, 6}};
  }
  PianoKey& key(int note) {
    // Health picks the stage: 3 gives index 0 and 1 gives index 2. The note must have a key on
    // that stage, because the search result is dereferenced at once.
    const auto keys = game.all<PianoKey>(kPianoStages[3 - fight.pianohealth].keys);
    return **std::ranges::find(keys, note, &PianoKey::button);
  }
  // Steps on each key for one frame and then parks the player off the keys, so that the next note
  // is a new visit. The key is looked up again for each note, since a finished round changes the
  // stage in the middle of a list.
  void play(std::initializer_list<int> notes) {
    for (int note : notes) {
      run.wait(55);
      player().moveTo(key(note).position());
      run.wait();
      player().moveTo({496, 672});
    }
  }

  BossFights& fight = game.bosses;
};

TEST_F(Piano, ShowsItsTuneOneNoteASecond) {
  EXPECT_EQ(fight.boss3spikespeed, 0.1);
  for (int note = 1; note <= 3; ++note) {
    EXPECT_NEAR(framesUntil([&] { return key(note).sprite_index == s_buttonadvantage2; }), 60, 1);
    EXPECT_EQ(game.count(o_exclamationmarkpiano), 1);
  }
  // A further 60 frames end the third note, and its key must be back to the plain sprite.
  run.wait(60);
  EXPECT_EQ(key(3).sprite_index, s_buttonadvantage);
}

TEST_F(Piano, WrongNotesSpeedTheCeilingUp) {
  // Gives the rise in ceiling speed in hundredths, rounded to hide floating-point error: from 0.10
  // to 0.13 is 3. The rounds run on from each other, so a right one moves the next call to a
  // longer tune, of three, then four, then six notes.
  const auto penalty = [&](std::initializer_list<int> notes) {
    const double before = fight.boss3spikespeed;
    play(notes);
    return std::lround((fight.boss3spikespeed - before) * 100);
  };
  EXPECT_EQ(penalty({1, 2, 6}), 1);
  EXPECT_EQ(penalty({6, 2, 3}), 3);
  EXPECT_EQ(penalty({1, 2, 3}), 0);
  EXPECT_EQ(penalty({6, 2, 3, 4}), 4);
  EXPECT_EQ(penalty({1, 2, 3, 4}), 0);
  EXPECT_EQ(penalty({2, 2, 3, 3, 5, 6}), 2);
  // Two right rounds took the health from 3 to 1, and the wrong round of six notes left it there.
  EXPECT_EQ(fight.pianohealth, 1);
}

TEST_F(Piano, AKeyRecordsOncePerVisit) {
  run.wait(40);
  // The tries are read after the absence, so framesAway delays the reading and the next visit, not
  // the present one. The third visit therefore also starts after 40 frames away.
  const auto visit = [&](int framesAway) {
    player().moveTo(key(1).position());
    run.wait(100);
    player().moveTo({496, 672});
    run.wait(framesAway);
    return fight.pianotries;
  };
  EXPECT_EQ(visit(40), 2);
  EXPECT_EQ(visit(40), 2);
  EXPECT_EQ(visit(0), 1);
}

TEST_F(Piano, TheCeilingStaysBelowThePianoUntilItTurnsOnIt) {
  game.mode.hardmode = true;
  // Wins the rounds of three and four notes, which leaves the round of six for later.
  play({1, 2, 3, 1, 2, 3, 4});
  EXPECT_TRUE(game.exists(o_enemyplayer));
  // y grows downwards, so a greater top means that the spikes are still below the piano.
  EXPECT_GT(game.bounds(*game.first(o_spiketopboss3)).top, game.bounds(*game.first(o_pianoboss)).bottom);
  play({1, 2, 3, 4, 5, 6});
  game.run.pause = true;
  // Each call runs the game on, so the count for the spikes starts where the one for the piano
  // ended.
  EXPECT_GT(framesUntilGone(o_pianoboss), 36);
  EXPECT_GT(framesUntilGone(o_spiketopboss3), 0);
  EXPECT_FALSE(game.exists(o_enemyplayer));
}

TEST_F(Piano, TheGrateBearsThePlayerButNotTheTroop) {
  game.mode.hardmode = true;
  play({1, 2, 3, 1, 2, 3, 4});
  player().moveTo({720, 672});
  run.wait(40);
  player().moveTo({512, 672});
  EXPECT_GT(framesUntilGone(o_enemyplayer), 0);
  EXPECT_NEAR(player().y, 672, 1);
}

TEST_F(Piano, NoKeyTouchesAnotherOrThePlacesWhereThePlayerIsPut) {
  for (const PianoStage& stage : kPianoStages) {
    for (const Instance* key : game.all(stage.keys)) {
      // Growing the bounds by 32 demands that much space around a key. The last argument leaves
      // the key itself out of the search.
      EXPECT_FALSE(game.inRect(stage.keys, game.bounds(*key).grown(32), key));
      // The rectangle begins at (496, 672), where play() parks the player, and ends at 544, which
      // is 32 beyond the 512 used in the grate test.
      EXPECT_FALSE(game.bounds(*key).overlaps({496, 672, 544, 704}));
    }
  }
}

class Lava : public Arena {
 protected:
  Instance& lava() { return *game.first(o_lavaboss); }
};

TEST_F(Lava, RisesWithThePlayersLead) {
  // Both rounds start from the same height, so the extra 1.0 in the first frame comes from hard
  // mode alone.
  for (auto [hard, rise] : {std::pair{false, 1.1}, {true, 2.1}}) {
    game.mode.hardmode = hard;
    enterFloor("place o_lavaboss 0 1258");
    run.wait();
    EXPECT_NEAR(1258 - lava().y, rise, 1e-9);
  }
}

TEST_F(Lava, KillsAsLava) {
  run.play(r_boss4);
  EXPECT_GT(framesUntilGone(o_player), 300);
  EXPECT_EQ(game.stats.totallavadeaths, 1);
}

TEST_F(Lava, StopsAtTheBrimOnceAllButtonsArePressed) {
  run.play(r_boss4);
  for (const Instance* button : game.all(o_buttonadvantage4)) {
    // Checked before each press, so the key has to last until the final button and be gone only
    // after it.
    EXPECT_TRUE(game.exists(o_key));
    player().moveTo(button->position());
    run.wait(2);
  }
  EXPECT_FALSE(game.exists(o_key));
  for (const Instance* light : game.all(o_dooradvantagelava)) EXPECT_EQ(light->image_index, 1);
  player().moveTo({288, 192});
  EXPECT_GT(framesUntil([&] { return game.run.boss[4]; }, 3000), 0);
  run.wait(100);
  EXPECT_NEAR(lava().y, 280, 1);
}

class KingFight : public Arena {
 protected:
  King& king() { return *game.first<King>(o_kingboss); }
  // Enters the room afresh, so a test can call it repeatedly. The frame count is dropped, as the
  // call only serves to run the game until the king patrols.
  void stepIntoArena() {
    run.play(r_boss5);
    player().moveTo({1510, 608});
    framesUntil([&] { return king().state == King::State::patrolling; });
  }
};

TEST_F(KingFight, HisHealthFollowsTheModeAndTheDeaths) {
  // In story mode deaths lower his health from 150 to 130 and 100, while hard mode still gives 250
  // after 900 deaths.
  for (auto [hard, deaths, hp] : {std::tuple{false, 0, 150}, {false, 300, 130}, {false, 900, 100}, {true, 900, 250}}) {
    game.mode.hardmode = hard;
    game.run.deaths = deaths;
    run.play(r_boss5);
    EXPECT_EQ(king().hp, hp);
  }
}

TEST_F(KingFight, ThePlayerJumpsInAndLandsWithoutHelp) {
  run.play(r_boss5);
  run.wait(100);
  EXPECT_NEAR(player().y, 608, 1);
  EXPECT_TRUE(game.audio.playing(m_kingintro));
  EXPECT_FALSE(game.exists(exactly(o_smoothcamera)));
}

TEST_F(KingFight, ShotsHurtTwiceInTheAir) {
  stepIntoArena();
  run.wait(25);
  // After 25 frames he is off the ground and loses two points, 150 to 148. Sixty frames later the
  // same shot takes one.
  shoot(king().position() - Vec2{0, 40});
  EXPECT_EQ(king().hp, 148);
  run.wait(60);
  shoot(king().position() - Vec2{0, 40});
  EXPECT_EQ(king().hp, 147);
}

TEST_F(KingFight, TheCheckpointBringsBackTheGunAndIsClearedAtTheEnd) {
  stepIntoArena();
  EXPECT_EQ(game.audio.gain(m_kingsthrone), game.settings.musicvolume);
  // Entering again after the arena was reached puts the player at the checkpoint, with gun and
  // view as they belong there.
  game.enterRoom(r_boss5);
  EXPECT_EQ(player().position(), (Vec2{1501, 608}));
  EXPECT_TRUE(game.exists(o_gunequipped));
  EXPECT_EQ(game.run.gunammo, 48);
  EXPECT_EQ(game.view().left, 1024);

  king().hp = 0;
  EXPECT_NEAR(framesUntil([&] { return game.room() == r_theend; }), 101, 1);
  EXPECT_EQ(game.checkpoint, Checkpoint{});
}

TEST_F(KingFight, TheCannonFiresItsVolleyIntoTheArenaAndBringsHimBack) {
  // The volley grows as his health falls. In story mode the step lies between 121, with four
  // shots, and 120, with five.
  for (auto [hard, hp, shots] : {std::tuple{false, 121, 4}, {false, 120, 5}, {true, 150, 7}, {true, 1, 10}}) {
    game.mode.hardmode = hard;
    stepIntoArena();
    king().hp = hp;
    framesUntilThereIs(o_bigcannonboss5);
    ASSERT_GT(framesUntilGone(o_bigcannonboss5), 400);
    const auto troops = game.all<Troop>(o_enemyplayer);
    EXPECT_EQ(troops.size(), shots);
    EXPECT_LE(std::ranges::count_if(troops, [](const Troop* troop) { return troop->hp > 1; }), 2);
    run.wait(100);
    EXPECT_EQ(king().state, King::State::patrolling);
    EXPECT_NEAR(king().y, 640, 1);
  }
}

TEST_F(KingFight, ASoldierShotInFlightLeavesOnlyHisAmmunition) {
  enterFloor("size 2240 768");
  game.create(o_enemytroopprojectileboss5, 1500, 300);
  shoot({1500, 316});
  EXPECT_EQ(game.count(o_ammo), 1);
  EXPECT_FALSE(game.exists(o_hazard));
}

TEST_F(KingFight, ADeadKingIsNotRecalledByHisCannon) {
  stepIntoArena();
  framesUntilThereIs(o_bigcannonboss5);
  king().hp = 0;
  run.wait();
  // Read one frame after his health is emptied, so that his death has taken effect before the
  // cannon's height is compared.
  const double height = game.first(o_bigcannonboss5)->y;
  run.wait(50);
  EXPECT_EQ(game.first(o_bigcannonboss5)->y, height);
  EXPECT_EQ(game.count(o_kingbossdead), 1);
  EXPECT_FALSE(game.exists(o_kingboss));
}

TEST_F(KingFight, TheViewNeverScrollsBack) {
  run.play(r_boss5);
  player().moveTo({900, 608});
  run.wait(200);
  const double left = game.view().left;
  // Proves that the view did scroll; otherwise the last check would also hold for a view that
  // stands still.
  EXPECT_GT(left, 300);
  player().moveTo({500, 608});
  run.wait(100);
  EXPECT_EQ(game.view().left, left);
}

}  // namespace
}  // namespace zephlin
