/*
 * Keeps three controllers running beside the game. They answer function keys, sow stars, time the
 * frames and move the pointer, and what they decide about the window and the frame time is left in
 * `game.window` and `run.delta`.
 */
#include <fmt/format.h>

#include "core/core.h"
#include "core/game.h"
#include "core/rewards.h"

namespace zephlin {
namespace {

constexpr double kStarFrames = 10;
constexpr double kPointerSpeed = 4;

/// Lives as long as the game: it sows the stars, takes screenshots and toggles full screen.
class WindowController : public Instance {
 public:
  void create(Game& game) override { setAlarm(0, game.scaledFrames(kStarFrames)); }

  void alarm(Game& game, int) override {
    // Set again before the test, so that the chain goes on while the game is paused or stars are
    // off, and stars return by themselves.
    setAlarm(0, game.scaledFrames(kStarFrames));
    if (!game.paused() && game.settings.stars > 0) game.create(o_star, position());
  }

  void keyPressed(Game& game, int key) override {
    if (key != vk_f12) return;
    const auto& [year, month, day, hour, minute, second] = game.machine.now;
    game.window.screenshots.push_back(
        fmt::format("Screenshots/{}-{}-{}-{}-{}-{}.png", year, month, day, hour, minute, second));
  }

  void keyReleased(Game& game, int key) override {
    if (key != vk_f4) return;
    game.window.rate = game.settings.maxfps;
    if (game.input.held(vk_alt)) grantAchievement(game, "TROLOLOLOL");
    game.window.fullscreen = !game.window.fullscreen;
  }
};

/// The one writer of `delta`.
class FrameTimer : public Instance {
 public:
  // Time is measured in frames at the chosen rate: with `maxfps` 60, a frame of 1/60 s gives 1 and
  // one of 1/30 s gives 2.
  void beginStep(Game& game) override { game.run.delta = game.frameSeconds() * game.settings.maxfps; }
};

/// Lets the d-pad move the pointer, except during play.
class PadPointer : public Instance {
 public:
  void create(Game& game) override { pointer_ = game.input.pointer; }

  void step(Game& game) override {
    if (!game.input.padConnected || (game.exists(o_player) && !game.paused())) return;
    // Held buttons count as 1 and others as 0, so opposite ones cancel out.
    const auto axis = [&](PadButton less, PadButton more) -> double {
      return game.input.held(more) - game.input.held(less);
    };
    const Vec2 heading{axis(PadButton::left, PadButton::right), axis(PadButton::up, PadButton::down)};
    // Without this the pointer would be pinned to the stored position, and the mouse could not
    // move it.
    if (heading == Vec2{}) return;
    const Vec2 moved = pointer_ + heading * (kPointerSpeed * game.fpsfactor());
    pointer_ = {std::clamp(moved.x, 0.0, kScreenWidth - 1), std::clamp(moved.y, 0.0, kScreenHeight - 1)};
    game.window.pointerWarp = pointer_;
  }

 private:
  Vec2 pointer_;
};

}  // namespace

void addWindowControllers(Kinds& kinds) {
  kinds.add<WindowController>(o_fullscreensystem).persistent();
  kinds.add<FrameTimer>(o_deltatime).persistent();
  kinds.add<PadPointer>(o_cursorcontroller);
}

}  // namespace zephlin
