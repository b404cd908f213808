#include "core/music.h"
#include "core/run.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "core/ui/prompt.h"
#include "editor/names.h"
#include "editor/parts.h"
#include "menus/screens.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

/// The editor's room as a level of one screen has it, from its next start.
void restoreScreenSize(Game& game) {
  RoomLayout layout = game.layoutOf(r_leveleditor);
  layout.size = {kScreenWidth, kScreenHeight};
  game.defineRoom(std::move(layout));
}

/// A fresh, unnamed level of one screen.
void resetEditor(Game& game) {
  EditorState& editor = game.editor;
  editor.levelname.clear();
  editor.previoustext.clear();
  editor.leveleditorstring.clear();
  editor.LEBuild = BuildPage::elements;
  editor.naminglevel = false;
  editor.LEVerified = false;
  editor.defaultcolorLE = ColorCode::red;
  editor.LEMode = EditorMode::build;
  game.run.color = ColorCode::red;
  editor.LEBackground = Scenery::none;
  editor.LEStarRotation = 0;
  editor.LEbuttonpage = 1;
  editor.LEDiamondMedalTime = 35;
  editor.leveleditorversion = 1;
  editor.LELevelWidthBlocks = kScreenWidthBlocks;
  editor.LELevelHeightBlocks = kScreenHeightBlocks;
  restoreScreenSize(game);
}

/// Where the menus lead into the editor.
class LevelEditorButton : public MenuButton {
  void setUp(Game& game) override {
    text = translatedText(game, "editor", "button");
    padClicks = true;
  }

  bool inert(Game& game) override { return gameModesCovered(game); }

  void click(Game& game) override {
    game.window.cursor = Cursor::arrow;
    loopUnlessPlaying(game, m_leveleditor);
    resetEditor(game);
    game.audio.stop(m_mainmenu);
    game.gotoRoom(r_leveleditor);
    startPresenceTimer(game);
    game.presence().presence_set_details("Making a Level");
  }
};

/// Asks before leaving the editor, since nothing is saved on the way out.
class LeavePrompt : public YesNoPrompt {
 public:
  LeavePrompt() : YesNoPrompt("Are you sure you want to quit the Level Editor? (Y/N)") {}

 private:
  void confirm(Game& game) override {
    game.audio.stopAll();
    for (Kind kind : {o_ammocounter, o_deathcounter, o_musicdistortion, o_smoothcamera}) game.destroy(kind);
    game.gotoRoom(r_mainmenu);
    restoreScreenSize(game);
    game.editor.LES = 0;
  }
};

/// The editor's one-at-a-time banner: saved, loaded, level verified, or no such level. It rises from below the
/// screen, holds, and fades.
class StatusBanner : public Instance {
 public:
  StatusBanner() {
    image_speed = 0;
    depth = kToolbarItemDepth - 2;
  }

  void create(Game&) override { top_ = kScreenHeight; }

  void step(Game& game) override {
    constexpr double kRest = 600, kRise = 0.2, kHold = 20, kFade = 0.05;
    if (held_ < kHold) {
      ease(top_, kRest, kRise * game.fpsfactor());
      if (top_ - kRest < 1) held_ += game.fpsfactor();
      return;
    }
    image_alpha -= kFade * game.fpsfactor();
    if (image_alpha <= 0) game.destroy(*this);
  }

  void drawOverlay(Game& game) override {
    game.draw.sprite(s_savedandloaded, image_index, kScreenWidth / 2, top_, {.alpha = image_alpha});
  }

 private:
  double top_ = kScreenHeight;
  double held_ = 0;
};

}  // namespace

void addEditorEntry(GameContent& content) {
  addButton<LevelEditorButton>(content.kinds, o_leveleditor).sprite({});
  content.kinds.add<LeavePrompt>(o_leveleditorleaveask).sprite({});
  content.kinds.add<StatusBanner>(o_savedandloaded).sprite({});
}

}  // namespace zephlin
