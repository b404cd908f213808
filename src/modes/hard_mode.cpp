/*
 * Carries a hard-mode run from the menu to its end. One button leads from the game modes to the
 * room of difficulties, where a table numbered from 1 yields a button per row. Entering that room
 * clears the figures of the last run; a click on a difficulty then writes its number, lives and
 * seconds into the shared mode and run state. The death scene reads that number back to tell
 * whether time ran out, and hands over to the results when its alarm rings.
 */
#include "modes/hard_mode.h"

#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/screens.h"
#include "player/body.h"
#include "story/progress.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_hardmodescenery);

struct Difficulty {
  Kind button;
  int lives;
  double seconds;  ///< The time limit at the start; 0 for none.
  Color frame;
};

// A row's place is its difficulty number, counted from 1, and the unlock record is compared with
// that number, so moving a row changes what a given record opens.
constexpr Numbered<Difficulty, 7> kDifficulties{{{
    {o_easybuttonHM, 100, 0, rgb(255, 255, 255)},
    {o_mediumbuttonHM, 50, 0, rgb(255, 240, 190)},
    {o_hardbuttonHM, 15, 0, rgb(255, 215, 150)},
    {o_impossiblebuttonHM, 3, 0, rgb(255, 185, 130)},
    {o_onechancebuttonHM, 1, 0, rgb(255, 150, 120)},
    {o_yeahglHM, 1, 10, rgb(255, 115, 110)},
    {o_eternalsufferingHM, 1, 8, rgb(255, 60, 90)},
}}};

/// Opens the choice of difficulty from the game-mode screen.
class HardModeButton : public MenuButton {
 public:
  void mouseEnter(Game& game) override {
    MenuButton::mouseEnter(game);
    if (mouseon) game.window.cursor = Cursor::hand;  // Even while it is locked.
  }

 private:
  void setUp(Game& game) override {
    text = translated(game, {"Hard Mode", "Schwerer\nModus", "Mode\ndifficile", "Modalità\nDifficile", "Modo\nDificil",
                             "Kemény Mód"});
    scr_loadhardmode(game);
    forgetRun(game);
    locked = game.records.hardmodeunlock < 1;
  }

  bool inert(Game& game) override { return gameModesCovered(game); }

  void click(Game& game) override {
    game.gotoRoom(r_hardmodediff);
    game.mode.hardmode = true;
    game.mode.challenges = false;
  }
};

/// Starts a run. Its section of hardmode.txt holds its caption and what it says when hovered.
class DifficultyButton : public MenuButton {
 public:
  explicit DifficultyButton(int number) : number_(number) { setFrameColor(kDifficulties[number].frame); }

  void draw(Game& game) override {
    constexpr Vec2 kHelpCorner{16, 714};
    MenuButton::draw(game);
    if (!mouseon || locked) return;
    game.draw.font = fnt_death;
    game.draw.text(kHelpCorner.x, kHelpCorner.y, texts(game).back());
  }

 private:
  // The section is looked up by the name of the button's kind. Its first entry is the caption and
  // its last the help, so it must not be empty; a single entry would serve as both.
  const std::vector<std::string>& texts(const Game& game) const {
    return game.texts("hardmode").section(kind().text());
  }

  void setUp(Game& game) override {
    text = texts(game).front();
    forgetRun(game);
    // The record is the highest number that is open, taken as at least 1: a record of 0 or 1 opens
    // the first row alone, a record of 3 the first three.
    locked = number_ > std::max(game.records.hardmodeunlock, 1);
  }

  void click(Game& game) override {
    game.gotoRoom(r_lvl1);
    game.mode.hardmode = true;
    game.mode.hardmodedifficulty = number_;
    game.run.hardmodelives = {kDifficulties[number_].lives};
    game.run.timeleftHM = kDifficulties[number_].seconds;
    loadhud(game);
    game.audio.stop(m_mainmenu);
  }

  int number_;
};

void enterDifficultyRoom(Game& game) {
  grantAchievement(game, "OH_NO_THERES_MORE");
  game.mode.hardmode = true;
  // 0 means that no difficulty is chosen yet, and keeps timeRanOut from looking into the table.
  game.mode.hardmodedifficulty = 0;
  game.run.time = game.run.timeleftHM = 0;
  game.run.deaths = 0;
  resetBosses(game);
  scr_resetcheckpointdata(game);
  setHeadline(game, "Choose Difficulty");
}

/// Shows the last death of a lost run, with a clock when it was time that ran out, and leads on to the results.
class DeathScene : public Instance {
 public:
  void create(Game& game) override {
    // Has to come before snd_dead is played, or it would cut that sound off too.
    game.audio.stopAll();
    // A death beyond the screen's edge is pulled back by the body's size, so that the whole body
    // shows.
    game.ensure(o_playerdead, std::clamp(game.run.gameoverplayerX, 0.0, kScreenWidth - Body::kSize),
                std::clamp(game.run.gameoverplayerY, 0.0, kScreenHeight - Body::kSize));
    game.audio.play(snd_dead);
    hidehud(game);
    setAlarm(0, game.scaledFrames(kFrames));
    image_speed = kClockSpeed * game.fpsfactor();
  }

  void draw(Game& game) override {
    const Vec2 corner = game.roomSize() * 0.5 - kClockReach;
    if (timeRanOut(game)) game.draw.sprite(sprite_index, image_index, corner.x, corner.y);
  }

  void alarm(Game& game, int) override {
    game.gotoRoom(r_gameoverscreen);
    playMusic(game, m_gameover);
  }

 private:
  static constexpr double kFrames = 72;
  static constexpr double kClockSpeed = 0.8;
  static constexpr Vec2 kClockReach{50, 50};

  // The difficulty is tested before it indexes the table, which has no row 0. Rows without a limit
  // are ruled out by their seconds: for number 5 timeleftHM starts at 0, and any run time above
  // that would pass for a timeout. For number 6 it starts at 10, so against that value a time of
  // 10.2 has run out.
  static bool timeRanOut(const Game& game) {
    const int difficulty = game.mode.hardmodedifficulty;
    return game.mode.hardmode && difficulty > 0 && kDifficulties[difficulty].seconds > 0 &&
           game.run.time > game.run.timeleftHM;
  }
};

}  // namespace

void addHardMode(GameContent& content) {
  addButton<HardModeButton>(content.kinds, o_hardmode);
  for (int number = 1; number <= kDifficulties.size(); ++number)
    addButton<DifficultyButton>(content.kinds, kDifficulties[number].button, number);
  content.kinds.add<DeathScene>(o_hardmodedeathplayerspawn).sprite(s_time).pureDraw();
  addScenery(content.kinds, o_hardmodescenery);
  content.rooms.onEnter(r_hardmodediff, enterDifficultyRoom);
}

}  // namespace zephlin
