#include "core/core.h"
#include "core/game.h"
#include "core/music.h"
#include "core/saves.h"
#include "core/ui/button.h"

namespace zephlin {
namespace {

constexpr double kPausedMusicGain = 0.2;
constexpr double kPauseDepth = -1e9;

// From the view's corner.
constexpr Vec2 kPanelPosition{288, 288};
constexpr Vec2 kHintPosition{395, 450};
constexpr Vec2 kReturnPosition{480, 490};
constexpr Vec2 kCogPosition{960, 704};
constexpr Vec2 kFeedbackPosition{750, 670};

constexpr Vec2 kReturnScale{20, 10};

struct FeedbackSize {
  Vec2 box;
  double text;
};
constexpr FeedbackSize kFeedbackOnKey{{31, 16}, 0.6};
constexpr FeedbackSize kFeedbackOnFocusLoss{{32.8, 16.1}, 0.65};

class PauseScreen : public Instance {
 public:
  void create(Game& game) override { moveTo(game.viewCorner() + kPanelPosition); }

  // Fog and the faces of the 3D look are drawn in the draw-end pass, so the panel waits for it too.
  void draw(Game&) override {}
  void drawEnd(Game& game) override {
    Canvas& canvas = game.draw;
    drawSelf(canvas);
    const Vec2 hint = position() - kPanelPosition + kHintPosition;
    canvas.font = fnt_cool2;
    canvas.color = c_white;
    canvas.alpha = 1;
    canvas.align();
    canvas.text(hint.x, hint.y, "Press ESC to resume the game");
  }
};

/// Pauses and resumes a run, and shows the pause menu in between.
class PauseController : public Instance {
 public:
  /// Asked this early because a tap shorter than a frame closes the overlay before the step, and must not also resume.
  void beginStep(Game& game) override { listening_ = listening(game); }

  void step(Game& game) override {
    if (game.room() == r_theend) return game.destroy(*this);
    const bool toggled = game.input.pressed(vk_escape) || game.input.pressed(PadButton::start);
    const bool abandoned = game.settings.autopausesettings && !game.machine.focused;
    if ((!toggled && !abandoned) || !listening_ || !listening(game)) return;
    if (!game.paused()) {
      pause(game, abandoned ? kFeedbackOnFocusLoss : kFeedbackOnKey);
    } else if (toggled) {
      resume(game);
    }
  }

 private:
  static bool listening(const Game& game) {
    return game.room() != r_tale && !game.exists(o_settingspausemenu) && !game.exists(o_hatshopmenu);
  }

  void pause(Game& game, const FeedbackSize& feedbackSize) {
    game.run.pause = true;
    if (game.window.cursor == Cursor::hidden) game.window.cursor = Cursor::arrow;
    scr_savestats(game);
    game.audio.setMusicGroupGain(kPausedMusicGain, kMusicFade);
    musicvolume_ = game.settings.musicvolume;
    soundvolume_ = game.settings.soundvolume;
    showMenu(game, feedbackSize);
  }

  static void showMenu(Game& game, const FeedbackSize& feedbackSize) {
    const Vec2 corner = game.viewCorner();
    game.create(o_pausescreen);
    Instance& back = game.create(o_returnbutton, corner + kReturnPosition);
    back.image_xscale = kReturnScale.x;
    back.image_yscale = kReturnScale.y;
    game.hooks().markReturnButtonInGame(game, back);
    game.create(o_settings, corner + kCogPosition).setScale(2);
    if (auto* feedback = dynamic_cast<MenuButton*>(&game.create(o_givefeedback, corner + kFeedbackPosition))) {
      feedback->depth = kPauseDepth;
      feedback->image_xscale = feedbackSize.box.x;
      feedback->image_yscale = feedbackSize.box.y;
      feedback->setTextScale(std::min(feedback->xscale, feedbackSize.text));
    }
    game.ensure(o_cursorcontroller);
  }

  void resume(Game& game) const {
    game.run.pause = false;
    game.window.cursor = Cursor::hidden;
    scr_savestats(game);
    game.audio.setMusicGroupGain(1, kMusicFade);
    if (game.settings.musicvolume != musicvolume_ || game.settings.soundvolume != soundvolume_) applyVolumes(game);
    for (Kind kind : {o_pausescreen, o_returnbutton, o_settings, o_givefeedback, o_cursorcontroller})
      game.destroy(kind);
  }

  /// Reaches the playing tracks outside the volume table too, and leaves silent those that the room had silenced.
  void applyVolumes(Game& game) const {
    std::vector<std::pair<Sound, double>> gains;
    for (const Audio::Voice& voice : game.audio.voices()) {
      const bool silenced = musicvolume_ > 0 && game.audio.gain(voice.sound) == 0;
      if (voice.music) gains.emplace_back(voice.sound, silenced ? 0 : game.settings.musicvolume);
    }
    musicandsoundvolumefix(game);
    for (const auto& [track, gain] : gains) game.audio.setGain(track, gain, kQuickFade);
  }

  // As they were when the pause began.
  bool listening_ = true;
  double musicvolume_ = 0;
  double soundvolume_ = 0;
};

}  // namespace

void addPause(Kinds& kinds) {
  kinds.add<PauseScreen>(o_pausescreen).depth(kPauseDepth).pureDraw();
  kinds.add<PauseController>(o_pausesystem).persistent();
}

}  // namespace zephlin
