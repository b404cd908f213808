/*
 * Lets the player set a level's diamond-medal time and save a picture of the level. The dialog
 * writes straight into `LEDiamondMedalTime` in each step, so there is nothing to confirm or take
 * back when it closes. Once a win time is saved, the dialog brings up a second button that copies
 * it, and removes that button when it goes. The thumbnail is queued as a screenshot path for the
 * window.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/level_record.h"
#include "core/music.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "editor/record_names.h"
#include "editor/toolbar.h"
#include "platform/files/files.h"

namespace zephlin {
namespace {

constexpr double kLongestDiamondTime = 999;
constexpr Vec2 kSetTimerCorner{397, 420};

/// With at most two decimals, and none that are trailing zeros.
std::string shortNumber(double value) {
  // Two decimals are always written first, so the point stops the loop before it can eat the zeros
  // of a whole number: 12.50 becomes "12.5", 100.00 becomes "100" and 0.00 becomes "0".
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

/// Opens the dialog that sets the diamond-medal time.
class DiamondTimeButton : public PageButton {
 public:
  DiamondTimeButton() : PageButton(2, 2) {}

 private:
  void press(Game& game) override {
    if (!editing(game) || tutorialShown(game)) return;
    playSound(game, snd_hitboss);
    game.create(o_diamondmedalchangingLE);
  }
};

/// Saves the screen as the level's thumbnail, in Build Mode and while play-testing alike.
class ThumbnailButton : public PageButton {
 public:
  ThumbnailButton() : PageButton(2, 3) {}

  void mouseEnter(Game& game) override {
    if (pageShown(game) && !dialogOpen(game) && !quitPromptOpen(game)) image_index = 1;
  }

 private:
  void press(Game& game) override {
    // `takeThumbnail` stands last because it acts: it is not reached while a dialog or the
    // tutorial is up, and the sound plays only if a picture was queued.
    if (dialogOpen(game) || tutorialShown(game) || !takeThumbnail(game)) return;
    playSound(game, snd_hitboss);
  }
};

/// The arrows move the diamond time, finely with Shift; every change holds at once.
class DiamondTimeDialog : public Instance {
 public:
  DiamondTimeDialog() { depth = kToolbarItemDepth - 20; }

  // The timer button is an instance of its own and would otherwise stay on the screen after the
  // dialog.
  void destroy(Game& game) override { game.destroy(o_settimertodiamondtimeLE); }

  void step(Game& game) override {
    const Input& input = game.input;
    // The change per step is scaled by the frame factor, so holding an arrow moves the time
    // equally fast at different frame rates.
    const double step = (input.held(vk_shift) ? 0.01 : 0.1) * game.fpsfactor();
    double& time = game.editor.LEDiamondMedalTime;
    if (input.held(vk_right)) time += step;
    if (input.held(vk_left)) time -= step;
    // Also brings down a time set by the timer button: a win time of 1200 is cut to 999 in the
    // dialog's next step.
    time = std::clamp(time, 0.0, kLongestDiamondTime);
    // This runs in every step, so the check for an existing button keeps it to one. With no saved
    // win time there is nothing to copy and no button.
    if (game.editor.LESavedWinTime != 0 && !game.exists(o_settimertodiamondtimeLE))
      game.create(o_settimertodiamondtimeLE, onScreen(game, kSetTimerCorner));
    // Both keys close the dialog in the same way, and the time stays as it was last changed.
    if (input.held(vk_enter) || input.released(vk_escape)) game.destroy(*this);
  }

  void draw(Game& game) override { darkenView(game); }

  void drawOverlayEnd(Game& game) override {
    Canvas& canvas = game.draw;
    useFont(canvas, fnt_gamemode, HAlign::center);
    canvas.text(512, 60, "Change Diamond Time?");
    drawMedals(game);
    useFont(canvas, fnt_death, HAlign::center);
    // Zero means that no win time is saved, and the hint on how to get one is shown instead.
    const double played = game.editor.LESavedWinTime;
    if (played != 0)
      canvas.text(512, 320,
                  fmt::format("Your Level Time: {}\n(If you want this reset, just return to playmode again)",
                              shortNumber(played)));
    else
      canvas.text(512, 320,
                  "Beat the level legitimately to know your level time\n(Which might help you with your diamond "
                  "medal time)");
    useFont(canvas, fnt_gamemode, HAlign::center);
    canvas.text(512, 540, "Press enter when you are done.\nHold Left/Right Arrow Keys to change");
    useFont(canvas, fnt_death, HAlign::center);
    canvas.text(512, 700, "Hold Shift to be more precise");
  }

 private:
  static void drawMedals(Game& game) {
    constexpr double kMedalScale = 0.07, kStride = 230, kLeft = 167;
    struct Bound {
      int frame;
      double factor;
    };
    // Each bound is looser than the one before by 1.1, 1.2 and 1.3 in turn. A diamond time of 100
    // gives 100, 110, 132 and 171.6 seconds, with the frames counting down from 3 to 0.
    constexpr Bound kBounds[] = {{3, 1}, {2, 1.1}, {1, 1.1 * 1.2}, {0, 1.1 * 1.2 * 1.3}};
    Canvas& canvas = game.draw;
    useFont(canvas, fnt_death);
    for (int i = 0; i < 4; ++i) {
      const double x = kLeft + kStride * i;
      canvas.sprite(s_medals, kBounds[i].frame, x, 160, {.xscale = kMedalScale, .yscale = kMedalScale});
      canvas.color = i == 0 ? c_yellow : c_white;
      canvas.text(x + 40, 170, shortNumber(game.editor.LEDiamondMedalTime * kBounds[i].factor) + "s");
    }
    canvas.color = c_white;
  }
};

/// Sets the diamond time to the last play-test's time, exactly.
class SetTimerButton : public MenuButton {
  void setUp(Game&) override {
    text = "Set Timer to Diamond Time";
    setTextScale(0.5);
    wide = 500;
    width = 4;
    image_xscale = 45.8;
    image_yscale = 13.8;
    // One less than the depth of the dialog, so that the button lies in front of its darkened
    // view.
    depth = kToolbarItemDepth - 21;
  }

  void click(Game& game) override { game.editor.LEDiamondMedalTime = game.editor.LESavedWinTime; }
};

}  // namespace

bool takeThumbnail(Game& game) {
  // The name is checked before the folder is made, so an invalid name leaves nothing on the disk.
  const std::string& name = game.editor.levelname;
  // A level named but never saved has no folder yet, and the picture would have nowhere to go.
  if (!validLevelName(name) || !game.files().makeFolder(levelFolderPath(name))) return false;
  // Adds the path to a list and returns; true therefore means that the picture is queued, not that
  // the file exists already.
  game.window.screenshots.push_back(levelFolderPath(name) + "/thumb.jpg");
  return true;
}

void addDiamondTimeAndThumbnail(Kinds& kinds) {
  kinds.add<DiamondTimeButton>(o_LEDiamondMedal).sprite(s_LEDiamondMedal);
  kinds.add<ThumbnailButton>(o_LEThumbnail).sprite(s_LEThumbnail);
  kinds.add<DiamondTimeDialog>(o_diamondmedalchangingLE).sprite({}).in(o_leveleditordialog);
  addButton<SetTimerButton>(kinds, o_settimertodiamondtimeLE).sprite({});
}

}  // namespace zephlin
