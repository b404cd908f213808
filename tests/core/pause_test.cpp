/*
 * Tests the pause menu that Esc opens and closes in a running level, and what it does to the
 * music. The fixture starts r_lvl1 in a room 3000 pixels wide, so the view can lie away from the
 * room's origin. Presses of Esc, or a loss of focus, drive the state read through game.paused().
 */
#include "core/music.h"
#include "support/stage.h"

namespace zephlin {
namespace {

struct Pause : testing::Test {
  Pause() { run.playAs(r_lvl1, "size 3000 768\n"); }

  Stage run;
  Game& game = run.game;
};

TEST_F(Pause, EscShowsTheMenuInViewAndEscTakesItAway) {
  game.centreView({2000, 384});
  run.tap(vk_escape);
  run.wait(30);
  EXPECT_TRUE(game.paused() && run.shows("Press ESC to resume the game") && run.shows("Main Menu"));
  const Kind menu[] = {o_pausescreen, o_returnbutton, o_settings, o_givefeedback};
  for (Kind kind : menu) {
    ASSERT_TRUE(game.exists(kind)) << kind.text();
    EXPECT_TRUE(game.view().contains(game.first(kind)->position())) << kind.text();
  }

  run.tap(vk_escape);
  EXPECT_FALSE(game.paused());
  for (Kind kind : menu) EXPECT_FALSE(game.exists(kind)) << kind.text();
}

TEST_F(Pause, LosingFocusPausesOnceAndOnlyWithTheSetting) {
  game.machine.focused = false;
  run.wait();
  EXPECT_FALSE(game.paused());
  game.settings.autopausesettings = true;
  // Focus stays away for several steps, yet one menu may open.
  run.wait(3);
  game.machine.focused = true;
  run.wait();
  EXPECT_TRUE(game.paused());
  EXPECT_EQ(game.count(o_pausescreen), 1);
}

TEST_F(Pause, MusicDucksAndComesBackAtTheVolumeChosenMeanwhile) {
  music1bugfix(game);
  playMusic(game, m_kingsthrone);
  playMusic(game, m_thecastle);
  fadeOut(game, m_thecastle, 0);
  run.tap(vk_escape, 70);
  EXPECT_DOUBLE_EQ(game.audio.musicGroupGain(), 0.2);

  // The pause lowers the group's gain to 0.2, apart from the tracks' own gains. A volume of 0.8
  // chosen meanwhile therefore shows on the tracks after the resume, except on the one faded to 0.
  game.settings.musicvolume = 0.8;
  run.tap(vk_escape, 70);
  EXPECT_EQ(game.audio.musicGroupGain(), 1);
  EXPECT_EQ(game.audio.gain(m_basics), 0.8);
  EXPECT_EQ(game.audio.gain(m_kingsthrone), 0.8);
  EXPECT_EQ(game.audio.gain(m_thecastle), 0);
}

TEST_F(Pause, IsIgnoredInTheTaleAndOnTheEndScreen) {
  for (Room room : {r_tale, r_theend}) {
    run.enter(room);
    run.tap(vk_escape);
    EXPECT_FALSE(game.paused()) << room.text();
  }
}

}  // namespace
}  // namespace zephlin
