/*
 * Runs the endless-run menu and takes a run from its button to its end. The normal and old-school
 * buttons go through startRun, while the custom button only opens the panel, whose Start button
 * calls startCustomRun. Both paths share beginRun, then draw the first level and song with
 * randomlevel and randomsong. scr_endlessruncheck ends a run whose deaths have used up its lives
 * and returns to the menu, and EndlessButton clears the state that a run leaves in
 * game.endlessrun.
 */
#include <fmt/format.h>

#include "core/game.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/screens.h"
#include "modes/endless/banners.h"
#include "modes/endless/custom_panel.h"
#include "modes/endless/endless.h"
#include "platform/online/presence.h"
#include "story/progress.h"

namespace zephlin {
namespace {

constexpr int kStartingLives = 5;
/// The first track of a run is one of the first 24; the others come only with a change of music.
constexpr int kFirstTracks = 24;
constexpr int kLeastCountdown = 2;
constexpr int kMostCountdown = 7;
constexpr Kind kModeButtons[] = {o_endlessbutton, o_oldendlessbutton, o_customendlessbutton,
                                 o_onlineleaderboardsbutton};

// Closes the custom panel on entry, so that it shows only after CustomButton::click has activated
// it.
void enterMenu(Game& game) {
  game.deactivate(o_CERSettings);
  setHeadline(game, "Endless Run");
  game.presence().presence_set_details("In Endless Run Menu");
  game.run.time = 0;
  fadeInFunModeMusic(game);
}

/// What the three kinds of run share at their start, before the first level is drawn.
void beginRun(Game& game, EndlessMode mode) {
  // The mode must stand before the first randomlevel, which chooses its way of drawing a pool by
  // it.
  game.mode.endlessrunmode = mode;
  game.mode.endless = true;
  scr_resetcheckpointdata(game);
  game.audio.stopAll();
  game.create(o_levelcounter);
  loadhud(game);
  game.run.time = 0;
}

void startRun(Game& game, EndlessMode mode, std::string_view presence) {
  game.endlessrun.chooserandommusic = game.random.whole(1, kFirstTracks);
  beginRun(game, mode);
  game.run.hardmodelives = {kStartingLives};
  if (mode == EndlessMode::normal) {
    // Must be set before randomlevel, which reads the difficulty and takes one off its countdown.
    // A countdown of 2 therefore raises the difficulty as the second level is chosen, and the
    // third level is the first from the harder list.
    game.endlessrun.difficultyER = 1;
    game.endlessrun.difficultyincreaseER = game.random.whole(kLeastCountdown, kMostCountdown);
  }
  randomlevel(game);
  randomsong(game);
  game.presence().presence_set_details(presence);
  startPresenceTimer(game);
  // Set after the first level is drawn, because randomlevel takes one off both countdowns; the
  // first level thus uses up neither.
  game.endlessrun.endlessmusicchange = game.endlessrun.endless1upchange = kEndlessCountdown;
  if (mode == EndlessMode::normal) game.create(o_difficultycounter);
}

/// A run's button, which shows the mode's record under itself.
class RunButton : public MenuButton {
 protected:
  void showRecord(Game& game, int record) {
    // Nothing is shown in the hub, for a kind still locked, or before there is a record.
    if (game.room() != r_endlessrunmenu || record <= 0 || locked) return;
    Canvas& canvas = game.draw;
    canvas.font = fnt_death;
    canvas.align(HAlign::center, VAlign::top);
    canvas.text(box().centre().x, box().bottom + kRecordGap, fmt::format("Highscore: {}", record));
    canvas.align();
  }

 private:
  static constexpr double kRecordGap = 8;
};

/// In the hub it leads to the menu; in the menu it starts the Endless Run. Either way it makes a fresh run.
class EndlessButton : public RunButton {
 public:
  void draw(Game& game) override {
    MenuButton::draw(game);
    showRecord(game, game.records.newendlesslevelhighscore);
  }

 private:
  void setUp(Game& game) override {
    text = "Endless Run";
    clearPresenceTimer(game);
    forgetRun(game);
    game.mode.endlessrunmode = EndlessMode::none;
    game.run.hardmodelives = {25};  // Until a run starts.
    EndlessRun& run = game.endlessrun;
    // The difficulty leaves 0 only in a normal run; the other two kinds do not use it.
    run.chooserandomlevel = run.difficultyER = run.difficultyincreaseER = 0;
    // Cleared so that a draw that finds no room cannot send a new run to the last run's level.
    run.chosenlevelER = {};
    run.endlessmusicchange = run.endless1upchange = kEndlessCountdown;
  }

  void click(Game& game) override {
    if (game.room() != r_endlessrunmenu) return game.gotoRoom(r_endlessrunmenu);
    startRun(game, EndlessMode::normal, "Playing Endless Run");
  }
};

/// A kind of run that is bought once with credits.
class BoughtRunButton : public RunButton {
 public:
  BoughtRunButton(std::string caption, int price, bool Statistics::*unlock)
      : caption_(std::move(caption)), price_(price), unlock_(unlock) {}

  void mouseEnter(Game& game) override {
    RunButton::mouseEnter(game);
    if (locked && mouseon) game.ensure(o_creditscounter);
  }
  void mouseLeave(Game& game) override {
    RunButton::mouseLeave(game);
    if (locked) game.destroy(o_creditscounter);
  }

  void draw(Game& game) override {
    MenuButton::draw(game);
    if (locked) {
      // In the gap between the price and "Required", which the centred caption leaves left of the middle.
      Canvas& canvas = game.draw;
      canvas.font = font;
      // The caption is price, gap and "Required" in a row, centred as a whole, so the gap's middle
      // lies off centre by half the difference of the two words' widths. With a price 30 wide and
      // "Required" 80 wide that is (30 - 80) / 2 = -25, or 25 to the left, before the caption's
      // scale.
      const double shift = (canvas.measure(std::to_string(price_)).x - canvas.measure("Required").x) / 2 * lockedxscale;
      const Vec2 middle = box().centre() + Vec2{shift, 0};
      const double half = kIconSize * kIconScale / 2;
      canvas.sprite(s_creditscurrency, 0, middle.x - half, middle.y - half,
                    {.xscale = kIconScale, .yscale = kIconScale});
    }
  }

 protected:
  void setUp(Game& game) override {
    text = caption_;
    lockedtext = fmt::format("{}              Required", price_);
    lockIcon = false;
    locked = !(game.stats.*unlock_);
  }

  // Credits equal to the price are enough; with fewer, nothing happens. Buying only unlocks the
  // button and does not start a run.
  void clickWhileLocked(Game& game) override {
    if (game.stats.creditscurrency < price_) return;
    game.stats.creditscurrency -= price_;
    playSound(game, snd_cashsound);
    game.stats.*unlock_ = true;
    locked = false;
    // mouseLeave removes the counter only while the button is locked, so after the purchase it has
    // to go here.
    game.destroy(o_creditscounter);
    scr_savestats(game);
  }

 private:
  static constexpr double kIconSize = 16;
  static constexpr double kIconScale = 2.5;

  std::string caption_;
  int price_;
  bool Statistics::*unlock_;
};

class OldSchoolButton : public BoughtRunButton {
 public:
  OldSchoolButton() : BoughtRunButton("Old School\nEndless Run", 250, &Statistics::oldERunlock) {}

  void draw(Game& game) override {
    BoughtRunButton::draw(game);
    showRecord(game, game.records.endlesslevelhighscore);
  }

 private:
  void click(Game& game) override { startRun(game, EndlessMode::oldSchool, "Playing O.S Endless Run"); }
};

class CustomButton : public BoughtRunButton {
 public:
  CustomButton() : BoughtRunButton("Custom\nEndless Run", 500, &Statistics::customERunlock) {}

 private:
  void click(Game& game) override {
    // The page is kept in the settings, so without this the panel would open on the page that was
    // last used.
    game.customendless.CESConfigure = CustomEndlessPage::root;
    for (Kind button : kModeButtons) game.deactivate(button);
    game.activate(o_CERSettings);
    setHeadline(game, "Custom Endless Run");
  }
};

}  // namespace

// Relies on the caller having checked customRunCanStart, as the panel's Start button does.
void startCustomRun(Game& game) {
  beginRun(game, EndlessMode::custom);
  grantAchievement(game, "YOUR_OWN_ENDLESS_RUN");
  CERrandommusic(game);
  const CustomEndless& custom = game.customendless;
  // The lives and both countdowns must be set before randomlevel, which counts down and may add a
  // life. With 5 lives and a CER1upChange of 1, the first level is entered with 6, unless lives
  // are infinite.
  game.run.hardmodelives = {custom.CERLives};
  game.endlessrun.endlessmusicchange = custom.CERMusicChange;
  game.endlessrun.endless1upchange = custom.CER1upChange;
  randomlevel(game);
  randomsong(game);
  game.presence().presence_set_details("Playing Custom Endless Run");
}

void scr_endlessruncheck(Game& game) {
  if (!game.mode.endless) return;
  // With infinite lives the run cannot end here, however many deaths it has.
  if (game.cheat.infinitelivessettings) {
    game.run.hardmodelives.infinite = true;
    return;
  }
  if (!game.run.hardmodelives.usedUpBy(game.run.deaths)) return;
  game.audio.stopAll();
  game.gotoRoom(r_endlessrunmenu);
  hidehud(game);
  // The level and the time are zeroed only afterwards, so that endlessrunend still finds those of
  // the finished run.
  endlessrunend(game, ScoreUpload::send);
  game.endlessrun.endlesslevel = 0;
  game.run.time = 0;
  hidehud(game);
  clearPresenceTimer(game);
}

void addEndlessRuns(GameContent& content) {
  addButton<EndlessButton>(content.kinds, o_endlessbutton);
  addButton<OldSchoolButton>(content.kinds, o_oldendlessbutton);
  addButton<CustomButton>(content.kinds, o_customendlessbutton);
  addDifficultyPictures(content.kinds);
  addCustomPanel(content);
  // The end of a run also leads to this room, so the next visit starts with the panel closed and
  // the time at 0.
  content.rooms.onEnter(r_endlessrunmenu, enterMenu);
  content.hooks.scr_endlessruncheck = scr_endlessruncheck;
  content.hooks.randomlevel = randomlevel;
}

}  // namespace zephlin
