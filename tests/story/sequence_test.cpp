/*
 * Drives the story mode room by room through a Stage and reads back what a player would notice:
 * music, presence text, achievements, colours and room changes. A case sets the state of the run,
 * enters a room or lays one out, steps the game with wait where time matters, and then compares.
 * State carries over between entries on one Stage, and several cases rely on that. The loops build
 * a new Stage for each row, so that one row cannot colour the next.
 */
#include <gmock/gmock.h>

#include "playtest/harness.h"
#include "story/levels.h"
#include "support/stage.h"

namespace zephlin {
namespace {

TEST(Sequence, EachStretchReplacesTheMusicOfTheOneBefore) {
  struct Stop {
    Room room;
    Sound track;
    std::string_view presence;
  };
  const std::vector<Stop> walks[] = {
      {{r_lvl1, m_basics, "Story Mode - World 1"}, {r_boss1prepare, m_bossprepare, "Story Mode - End of World 1"}},
      {{r_lvl40, m_owthespikes, "Story Mode - World 2"},
       {r_boss2prepare, m_bossprepare, "Story Mode - End of World 2"}},
      {{r_lvl60, m_everythingismoving, "Story Mode - World 3"},
       {r_boss3prepare, m_bossprepare, "Story Mode - End of World 3"}},
      {{r_lvl68, m_corruptedworld, "Story Mode - World 4"},
       {r_lvl69, m_breakfromcorruption, "Story Mode - World 4"},
       {r_lvl70, m_lesscorruption, "Story Mode - World 4"},
       {r_boss4prepare, m_bossprepare, "Story Mode - End of World 4"},
       {r_lvl81, m_thecastle, "Story Mode - World 5"},
       {r_lvl100, m_thecastle, "Story Mode - World 5"},
       {r_truelvl100_p1, m_heartbeat, "Story Mode - World 5"},
       {r_truelvl100_p2, m_kingsmarch, "Story Mode - World 5"}},
  };
  for (const auto& walk : walks) {
    Stage run;
    // One Stage serves the whole walk, so what the stop before started is still there when the
    // next room is entered.
    for (const auto& [room, track, presence] : walk) {
      run.enter(room);
      // The second entry must not start the track beside itself: ElementsAre(track) fails on two
      // copies just as it does on a leftover track.
      run.enter(room);
      EXPECT_THAT(run.tracks(), testing::ElementsAre(track)) << room;
      EXPECT_EQ(run.presence.status().details, presence);
    }
  }
}

TEST(Sequence, ABeatenPianosTuneStaysInItsHall) {
  Stage run;
  run.game.run.boss[3] = true;
  run.play(r_boss3);
  run.enter(r_lvl61);
  EXPECT_THAT(run.tracks(), testing::ElementsAre(m_corruptedworld));
}

TEST(Sequence, ASplitIsTakenAtEveryEntryButShownOnce) {
  Stage run;
  run.game.run.time = 100;
  run.enter(r_lvl21);
  EXPECT_TRUE(run.game.exists(o_showworldtimeHUD));
  // Taken away by hand, so that a HUD found after the second entry could only be a new one.
  run.game.destroy(o_showworldtimeHUD);

  run.game.run.time = 110;
  run.enter(r_lvl21);
  EXPECT_FALSE(run.game.exists(o_showworldtimeHUD));

  run.game.run.time = 300;
  run.enter(r_lvl41);
  // The entry at 110 has overwritten the first split of 100, so the second world took 300 - 110 =
  // 190, not 200.
  EXPECT_THAT(run.game.run.worldtime.values, testing::ElementsAre(110, 190, 0, 0, 0));
}

TEST(Sequence, AQuickWorldIsStrictlyUnderItsLimit) {
  const std::tuple<Room, double, std::string_view> worlds[] = {{r_lvl21, 120, "WORLD_1_QUICK"},
                                                               {r_lvl41, 180, "WORLD_2_QUICK"},
                                                               {r_lvl61, 240, "WORLD_3_QUICK"},
                                                               {r_lvl81, 300, "WORLD_4_QUICK"},
                                                               {r_theend, 360, "WORLD_5_QUICK"}};
  for (const auto& [room, limit, achievement] : worlds) {
    Stage run;
    // The limit goes first because both times share a Stage, and an achievement gained at limit -
    // 0.1 could still stand when the limit is tried. For r_lvl21, 120 must give nothing and 119.9
    // must give WORLD_1_QUICK.
    for (double time : {limit, limit - 0.1}) {
      run.game.run.time = time;
      run.enter(room);
      EXPECT_EQ(run.steam.GetAchievement(achievement), time < limit) << achievement;
    }
  }
}

TEST(Sequence, WorldFiveUnlocksTheOthersAndOnlyAWholeHonestRunIsQuick) {
  // Each round raises one flag: 0 is endless, 1 is levelselect and 2 is cheats.
  for (int excuse = 0; excuse < 3; ++excuse) {
    Stage run;
    *std::array{&run.game.mode.endless, &run.game.mode.levelselect, &run.game.cheat.cheats}[excuse] = true;
    run.enter(r_lvl81);
    EXPECT_FALSE(run.steam.GetAchievement("WORLD_4_QUICK"));
    EXPECT_TRUE(run.steam.GetAchievement("BOSS_KILL_4"));
    // Endless mode alone withholds the world: round 0 expects false, rounds 1 and 2 expect true.
    EXPECT_EQ(run.game.cosmetics.world[4], !run.game.mode.endless);
    EXPECT_FALSE(run.game.cosmetics.world[5]);
  }
}

TEST(Sequence, Level47StartsGreen) {
  Stage run;
  run.enter(r_lvl47, kPlayerOnALedge);
  EXPECT_EQ(run.game.run.color, ColorCode::green);
}

TEST(Trap, SpringsOnceAndThenBlowsTheRedBlocksAway) {
  for (int rate : {60, 120}) {
    Stage run;
    run.setRate(rate);
    run.game.run.level100trap = true;
    run.enter(r_lvl100, std::string(kPlayerOnALedge) + R"(
place o_invisibletrap 64 64
place o_redblock 800 600
place o_redblockfake2 -32 320  set fake 1
place o_redblockfake2 900 320
)");
    run.wait(2);
    // The first number belongs to the block placed at -32 with fake set to 1, the second to the
    // one placed at 900.
    const auto fakes = [&] {
      const auto blocks = run.game.all(o_redblockfake2);
      return std::pair{blocks[0]->x, blocks[1]->x};
    };
    // After two frames the blocks have gone 20 to the right and 10 to the left, and the figures
    // are the same at both rates.
    EXPECT_EQ(fakes(), std::pair(-12.0, 890.0));
    EXPECT_EQ(run.game.count(exactly(o_invisibleblock)), 4);
    // A trap that sprang again on the second frame would show up here as a second o_enemyplayer.
    EXPECT_EQ(run.game.count(o_enemyplayer), 1);

    run.game.run.pause = true;
    // Two frames are already spent, which makes 276 in all at a rate of 60 and 552 at 120. The
    // blocks close in to 512 and 704 although the game is paused, and the explosions are due one
    // frame later.
    run.wait(276 * rate / 60 - 2);
    EXPECT_EQ(fakes(), std::pair(512.0, 704.0));
    EXPECT_FALSE(run.game.exists(o_explosion));
    run.wait();
    EXPECT_EQ(run.game.count(o_explosion), 3);
    // This is 39 frames at 60 and 79 at 120, up to the last frame on which o_redblock still
    // stands.
    run.wait(40 * rate / 60 - 1);
    EXPECT_TRUE(run.game.exists(o_redblock));
    run.wait();
    EXPECT_FALSE(run.game.exists(o_redblock));
  }
}

TEST(Secrets, ATeleporterKeepsTheCoinAndDropsTheCheckpoint) {
  Stage run;
  run.enter(r_lvl23, std::string(kPlayerOnALedge) + "place o_eastereggtp 64 64  set actualroom r_credits\n");
  run.game.run.pickup = true;
  // Gives the checkpoint something to lose before it is compared with an empty one.
  run.game.checkpoint.checkpointX = 64;
  run.wait();
  EXPECT_EQ(run.game.room(), r_credits);
  EXPECT_FALSE(run.game.run.pickup);
  EXPECT_EQ(run.game.checkpoint, Checkpoint{});
}

TEST(Secrets, TheEggIsPaintedInSpringAndPlaysTheWarpTune) {
  // The rows sit on both sides of a boundary: 4 April and 1 May are painted, 5 April and 1 June
  // are not.
  for (const auto& [month, day, frame] : {std::array{4, 4, 1}, {4, 5, 0}, {5, 1, 1}, {6, 1, 0}}) {
    Stage run;
    run.game.machine.now = {.month = month, .day = day};
    run.enter(r_lvl23);
    run.enter(r_easteregg1, "place o_easteregg 512 300\n");
    run.wait(5);
    EXPECT_EQ(run.game.first(o_easteregg)->image_index, frame);
    EXPECT_THAT(run.tracks(), testing::ElementsAre(m_warp));
  }
}

TEST(Tutorial, ThePicturesLightUpWithTheirKeysAndStandStillInAPause) {
  Stage run;
  run.game.controls.controlsjump = "32";
  run.enterLayout("place o_Tutorial1 400 800\nplace o_Tutorial2 400 -200\n");
  // Steps one frame before reading, so every call moves the game on.
  const auto frames = [&] {
    run.wait();
    return std::pair{run.game.first(o_Tutorial1)->image_index, run.game.first(o_Tutorial2)->image_index};
  };
  run.hold(vk_left);
  EXPECT_EQ(frames(), std::pair(2.0, 0.0));
  run.hold(vk_right);
  // The left key is still down here, so the first picture is expected on frame 3 for both
  // directions together.
  run.hold(vk_space);
  EXPECT_EQ(frames(), std::pair(3.0, 1.0));
  EXPECT_TRUE(run.shows("Jump [Spacebar]"));

  run.game.run.pause = true;
  // With no key held the pictures must still show 3 and 1, because the pause keeps them from
  // following the keys.
  run.game.input.releaseAll();
  const double height = run.game.first(o_Tutorial1)->y;
  EXPECT_EQ(frames(), std::pair(3.0, 1.0));
  EXPECT_EQ(run.game.first(o_Tutorial1)->y, height);
}

}  // namespace
}  // namespace zephlin
