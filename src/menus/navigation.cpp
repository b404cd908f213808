/*
 * Handles stepping back through the menus and quitting. The return button and the Escape key both
 * end in `scr_back`, and both do nothing while a level is being named. A hook turns a return
 * button into the pause screen's variant, which then picks its caption and place anew each step.
 * Quitting goes through a prompt that sets the window's quit flag.
 */
#include "core/back.h"
#include "core/music.h"
#include "core/saves.h"
#include "core/ui/button.h"
#include "core/ui/prompt.h"
#include "menus/parts.h"
#include "menus/picture_button.h"

namespace zephlin {
namespace {

// The help strip reads this as the key `SETTINGM1`.
constexpr int kReturnHelp = -1;

bool namingLevel(const Game& game) { return game.exists(o_leveleditordialog); }

/// Steps back. On the pause screen it leaves the run instead, and serves the settings overlay while that is open.
class ReturnButton : public MenuButton {
 public:
  void joinPauseScreen() {
    ingame = true;
    offerMainMenu();
  }

  void mouseEnter(Game& game) override {
    if (game.room() == r_settings) game.menu.infosettings = kReturnHelp;
    MenuButton::mouseEnter(game);
  }

  void mouseLeave(Game& game) override {
    MenuButton::mouseLeave(game);
    // Zero brings back the help strip's idle text.
    game.menu.infosettings = 0;
  }

  void step(Game& game) override {
    // Runs each step because the overlay can open and close while the button lives.
    if (ingame) game.exists(o_settingspausemenu) ? serveOverlay(game) : offerMainMenu();
    // Comes after the pause placement, so the editor's corner wins.
    if (game.inEditor()) moveTo(game.viewCorner() + kEditorPosition);
    if (game.room() == r_gamemode) game.audio.stop(m_justonline);
    if (game.room() == r_funmodemenu) fadeOut(game, m_justonline);
  }

 private:
  static constexpr Vec2 kOverlayPosition{896, 32};
  static constexpr Vec2 kEditorPosition{15, 9};
  static constexpr double kSlideWeight = 0.2;

  void setUp(Game& game) override {
    image_xscale = 20;
    image_yscale = 10;
    width = 3;
    onTop = padClicks = true;
    offerReturn(game);
  }

  void click(Game& game) override {
    if (namingLevel(game)) return;
    // Read before `scr_back`, which may close the overlay. Leaving the overlay keeps
    // `levelselect`; any other return clears it.
    const bool inOverlay = game.exists(o_settingspausemenu);
    scr_savesettings(game);
    scr_back(game);
    if (!inOverlay) game.mode.levelselect = false;
  }

  void offerReturn(const Game& game) {
    text = menuText(game, "return");
    setTextScale(0.5);
  }

  void offerMainMenu() {
    // Undoes the slide at once when the overlay has closed.
    moveTo({xstart, ystart});
    text = "Go to\nMain Menu";
    setTextScale(0.3);
  }

  void serveOverlay(const Game& game) {
    const Vec2 target = game.viewCorner() + kOverlayPosition;
    ease(x, target.x, kSlideWeight);
    ease(y, target.y, kSlideWeight);
    offerReturn(game);
  }

  bool ingame = false;
};

class EscWatcher : public Instance {
 public:
  void step(Game& game) override {
    if (game.input.pressed(vk_escape) && !namingLevel(game)) scr_back(game);
  }
};

class QuitIcon : public ClickablePicture {
 public:
  void step(Game& game) override {
    ease(image_xscale, hovered() ? kHoveredScale : 1, kGrowWeight * game.fpsfactor());
    image_yscale = image_xscale;
  }

 private:
  static constexpr double kHoveredScale = 1.5;
  static constexpr double kGrowWeight = 0.1;

  void click(Game& game) override { game.ensure(o_quitask); }
};

class QuitPrompt : public YesNoPrompt {
 public:
  void create(Game& game) override { text = menuText(game, "quit"); }

 private:
  void confirm(Game& game) override { game.window.quit = true; }
};

}  // namespace

void addNavigation(GameContent& content) {
  addButton<ReturnButton>(content.kinds, o_returnbutton).depth(kMenuDepth);
  content.kinds.add<EscWatcher>(o_esc);
  content.kinds.add<QuitIcon>(o_quitgamebutton);
  content.kinds.add<QuitPrompt>(o_quitask);
  content.hooks.markReturnButtonInGame = [](Game&, Instance& button) {
    // The cast is unchecked, so the hook must be given a return button and nothing else.
    static_cast<ReturnButton&>(button).joinPauseScreen();
  };
}

}  // namespace zephlin
