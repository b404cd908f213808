/*
 * Checks the controllers that work beside the levels: music volume and sections, the camera, the
 * window keys and the pad's pointer. Each test builds a small room, lets some frames pass and
 * reads the result from the game's state. Where speed matters, the waits are chosen so that the
 * expected numbers hold at different frame rates.
 */
#include "core/boot/loader.h"
#include "core/camera.h"
#include "core/music.h"
#include "support/stage.h"

namespace zephlin {
namespace {

TEST(Music, TheVolumeTableScalesEffectsAndSilencesTheWarpInLevel38) {
  Stage run;
  run.game.settings.musicvolume = 0.2;
  run.game.settings.soundvolume = 0.8;
  run.enter(r_lvl38, "place o_volumebugfix 0 0\n");
  run.wait(10);
  // Music follows its setting of 0.2 and the jump the sound setting of 0.8. The small explosion
  // plays at half of that, and the high score sound at one and a half times, which takes it above
  // 1.
  for (const auto& [sound, gain] :
       {std::pair{m_basics, 0.2}, {m_warp, 0}, {snd_jump, 0.8}, {snd_smallexplosion, 0.4}, {snd_newhighscore, 1.2}}) {
    EXPECT_DOUBLE_EQ(run.game.audio.gain(sound), gain) << sound.text();
  }
}

TEST(Music, ASectionReplacesTheLastTrackOnceAndLeavesEndlessRunsAlone) {
  Stage run;
  run.game.mode.hardmode = true;
  // The repeated section must not start its track a second time, and the call made in endless mode
  // must change nothing, so one voice remains.
  for (auto section : {music4bugfix, music6bugfix, music6bugfix}) section(run.game);
  run.game.mode.endless = true;
  music5bugfix(run.game);
  ASSERT_EQ(run.game.audio.voices().size(), 1u);
  EXPECT_EQ(run.game.audio.voices()[0].sound, m_breakfromcorruption);
  EXPECT_EQ(run.presence.status().details, "Hard Mode - World 4");
}

TEST(Music, WindsDownWithoutAPlayerAndRecoversWithOne) {
  Stage run;
  run.playAs(r_lvl1);
  run.wait(30);
  EXPECT_NEAR(run.game.audio.pitch(m_basics), 0.7, 1e-9);
  // Only the level's track slows down; the menu's keeps its pitch.
  EXPECT_EQ(run.game.audio.pitch(m_mainmenu), 1);
  run.enterLayout(kPlayerOnALedge);
  run.wait(30);
  EXPECT_NEAR(run.game.audio.pitch(m_basics), 1, 0.02);
}

TEST(Camera, GlidesAfterThePlayerAlikeAtAnyRateAndRestsWhilePaused) {
  for (int rate : {60, 144}) {
    Stage run;
    run.setRate(rate);
    run.enterLayout("size 4000 768\nplace o_player 1000 0\nplace o_redblock 1000 32\nplace o_redblock 2000 32\n");
    EXPECT_EQ(run.game.view().centre().x, 1000);
    // Moved before the pause, so the camera has somewhere to go and its standing still means
    // something.
    run.game.first(o_player)->x = 2000;
    run.game.run.pause = true;
    run.wait(10);
    EXPECT_EQ(run.game.view().centre().x, 1000);
    run.game.run.pause = false;
    // One second at either rate, after which the camera has covered about 95% of the 1000 pixels.
    run.wait(rate);
    EXPECT_NEAR(run.game.view().centre().x, 1953, 3);
  }
}

TEST(Camera, FollowsTheEditorsPointerOnlyWhileControlIsHeld) {
  Stage run;
  run.game.editor.LELevelWidthBlocks = 100;
  run.enter(r_leveleditor, "size 3200 768\nplace o_smoothcamera 512 384\n");
  run.move({1000, 400});
  EXPECT_EQ(run.game.viewCorner().x, 0);
  EXPECT_TRUE(run.shows("Hold CTRL"));
  run.tap(vk_control, 60);
  EXPECT_GT(run.game.viewCorner().x, 1000);
  EXPECT_FALSE(run.shows("Hold CTRL"));
}

TEST(Camera, TheBigLevelSettingKeepsOnlySurroundingsActive) {
  // The block at 1074 is 562 to the right of the camera at 512 and active, while the one at 1224
  // is too far away. Moving the camera by 150 to 662 brings that one to the same distance of 562.
  Stage run;
  Game& game = run.game;
  game.settings.biglevelperfsettings = 2;
  run.enterLayout(
      "size 4000 768\nplace o_redblock 1074 0\nplace o_blueblock 1224 0\nplace o_greenblock 3000 0\n"
      "place o_smoothcamera 512 384\n");
  EXPECT_TRUE(game.exists(o_redblock));
  EXPECT_FALSE(game.exists(o_blueblock));

  game.first(o_smoothcamera)->x += 150;
  run.wait(10);
  EXPECT_TRUE(game.exists(o_blueblock));
  EXPECT_FALSE(game.exists(o_greenblock));
  // Activates around the given instance, so the block at 3000 wakes although the camera is nowhere
  // near it.
  scr_activateobjects(game, game.create(o_volumebugfix, 2950, 0));
  EXPECT_TRUE(game.exists(o_greenblock));
}

TEST(WindowKeys, TakeScreenshotsAndToggleFullScreen) {
  Stage run;
  scr_loading(run.game);
  run.enterLayout("");
  run.game.machine.now = {2022, 2, 7, 9, 5, 3};
  run.tap(vk_f12);
  // The parts of the date are not padded with zeros.
  EXPECT_THAT(run.game.window.screenshots, testing::ElementsAre("Screenshots/2022-2-7-9-5-3.png"));

  run.tap(vk_f4);
  EXPECT_TRUE(run.game.window.fullscreen);
  EXPECT_FALSE(run.steam.GetAchievement("TROLOLOLOL"));
  // Alt+F4 toggles full screen as F4 does, and also earns the achievement.
  run.hold(vk_lalt);
  run.tap(vk_f4);
  EXPECT_FALSE(run.game.window.fullscreen);
  EXPECT_TRUE(run.steam.GetAchievement("TROLOLOLOL"));
}

TEST(PadPointer, MovesInThePauseMenuButNotDuringPlay) {
  Stage run;
  run.game.input.padConnected = true;
  run.game.input.pointer = {100, 100};
  run.playAs(r_lvl1, kPlayerOnALedge);
  run.game.create(o_cursorcontroller);
  run.game.input.set(PadButton::down, true);
  run.wait(5);
  EXPECT_FALSE(run.game.window.pointerWarp);
  run.game.run.pause = true;
  run.wait(5);
  // Five frames move the pointer 20 pixels down, 4 in each.
  EXPECT_EQ(run.game.window.pointerWarp, (Vec2{100, 120}));
}

}  // namespace
}  // namespace zephlin
