/*
 * Moves a point part of the way toward its target on each step and centres the view on it. A
 * repeating alarm puts distant instances to sleep and wakes those near the view, and
 * `scr_activateobjects` wakes those around a moving caller. Both ask `savesEffort` first, so they
 * start and stop together with the setting and the pause.
 */
#include "core/camera.h"

#include "core/core.h"
#include "core/game.h"

namespace zephlin {
namespace {

constexpr double kActiveMargin = 100;
constexpr double kFollowWeight = 0.05;
constexpr int kRefreshFrames = 10;
constexpr double kToolbarBottom = 64;
constexpr double kHintWeight = 0.1;
constexpr double kHintGone = 0.99;
constexpr Vec2 kHintPosition{700, 740};
constexpr double kHintSink = 70;

bool savesEffort(const Game& game) { return !game.paused() && game.settings.biglevelperfsettings > 0; }

/// The point on which the view is centred. It glides after the player, and under the big-level setting keeps only the
/// view's surroundings active.
class SmoothCamera : public Instance {
 public:
  void create(Game& game) override {
    // A player who starts at a checkpoint is in view from the first frame.
    if (const Instance* player = game.first(o_player)) moveTo(player->position());
    game.centreView(position());
    // The direct call does the first pass at once and starts the alarm's cycle. It follows
    // `centreView`, since the pass depends on where the view is.
    alarm(game, 0);
  }

  void alarm(Game& game, int) override {
    // The alarm is set again before the test, so the cycle survives a pause or a switched-off
    // setting, and a later change takes effect within 10 frames.
    setAlarm(0, kRefreshFrames);
    if (savesEffort(game)) deactivateOutOfView(game);
  }

  void step(Game& game) override {
    if (game.paused()) return;
    if (game.inEditor() && game.editor.LEMode == EditorMode::build) {
      followPointer(game);
    } else {
      followPlayer(game);
    }
    // The flag stays set after the key is released, so one press is enough to make the hint shrink
    // away for good.
    holdctrl |= game.input.held(vk_control);
    if (holdctrl) ease(txtsize, 1, kHintWeight * game.fpsfactor());
    game.centreView(position());
  }

  void drawOverlay(Game& game) override {
    const EditorState& editor = game.editor;
    const bool scrolls =
        editor.LELevelWidthBlocks > kScreenWidthBlocks || editor.LELevelHeightBlocks > kScreenHeightBlocks;
    if (game.inEditor() && scrolls && txtsize < kHintGone) drawHint(game.draw);
  }

 private:
  void glideToward(Game& game, Vec2 target) {
    ease(x, target.x, kFollowWeight * game.fpsfactor());
    ease(y, target.y, kFollowWeight * game.fpsfactor());
  }

  void followPlayer(Game& game) {
    // Whichever of the two exists is followed, so the view stays with the player's body after a
    // death.
    for (Kind kind : {o_player, o_playerdead}) {
      if (const Instance* followed = game.first(kind)) glideToward(game, followed->position());
    }
  }

  void followPointer(Game& game) {
    // A pointer over the top 64 pixels is ignored, so reaching for the toolbar does not drag the
    // view along.
    if (game.input.held(vk_control) && game.mouse().y > kToolbarBottom) glideToward(game, game.mouse());
  }

  static void deactivateOutOfView(Game& game) {
    // Level 1 of the setting puts only background blocks to sleep; level 2 and above add the other
    // blocks and the items. Waking must come last, or what is in view would stay asleep.
    game.deactivate(o_anybackgroundblock);
    if (game.settings.biglevelperfsettings > 1) {
      game.deactivate(o_anyblock);
      game.deactivate(o_anyitem);
    }
    game.activate(game.view().grown(kActiveMargin));
  }

  void drawHint(Canvas& canvas) const {
    canvas.font = fnt_death;
    canvas.color = c_yellow;
    canvas.align(HAlign::center);
    // The hint sinks as it shrinks: at `txtsize` 0.5 it is drawn at half size, 35 pixels lower.
    canvas.text(kHintPosition.x, kHintPosition.y + kHintSink * txtsize,
                "Hold CTRL while you move your mouse to control camera",
                {.xscale = 1 - txtsize, .yscale = 1 - txtsize});
    canvas.align();
    canvas.color = c_white;
  }

  bool holdctrl = false;
  double txtsize = 0;  ///< How far the editor's hint has shrunk away, 0 to 1.
};

}  // namespace

void scr_activateobjects(Game& game, const Instance& caller) {
  if (savesEffort(game)) game.activate(Rect::around(caller.position(), kActiveMargin));
}

void addCamera(Kinds& kinds) { kinds.add<SmoothCamera>(o_smoothcamera).depth(-100).pureDraw(); }

}  // namespace zephlin
