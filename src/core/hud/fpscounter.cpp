/*
 * Draws a box with the frame rate, whose size and text colour follow a sample taken at intervals.
 * `step` counts frames, renews the sample and eases the box toward its new size. Drawing only
 * reads that state, while the second rate in brackets comes straight from the machine each time.
 */
#include <fmt/format.h>

#include "core/core.h"
#include "core/hud/counter.h"

namespace zephlin {
namespace {

constexpr double kSampleFrames = 15;
constexpr Vec2 kBoxCorner{893, 96};
constexpr double kBoxAlpha = 0.6;

/// The box's right edge is drawn toward each width that the sample's digits fit into.
constexpr std::pair<double, double> kRightEdgeBelow[] = {{10000, 990}, {1000, 975}, {100, 960}};
// Limits must ascend, as the first one above the rate decides: 60 is already yellow, and 2400
// falls through to purple.
constexpr std::pair<double, Color> kColorBelow[] = {{60, c_red}, {144, c_yellow}, {960, c_green}, {2400, c_blue}};

Color colorOfRate(double rate) {
  for (const auto& [limit, color] : kColorBelow) {
    if (rate < limit) return color;
  }
  return c_purple;
}

/// Shows the rate that the game could reach, and by the setting also the rate at which it runs.
class FpsCounter : public Instance {
 public:
  void create(Game& game) override { sample(game); }

  void step(Game& game) override {
    sinceSample_ += game.fpsfactor();
    // With a factor of 1 per step, the sum passes 15 on the 16th step.
    if (sinceSample_ > kSampleFrames) sample(game);
    ease(box_.bottom, showsBoth(game) ? 140 : 120, 0.5);
    // There is no early exit: a rate of 80 eases the edge toward 990, 975 and 960 in turn within
    // one step. From 10000 on, the edge stays where it is.
    for (const auto& [limit, edge] : kRightEdgeBelow) {
      if (rate_ < limit) ease(box_.right, edge, 0.3);
    }
  }

  void drawOverlayEnd(Game& game) override {
    if (game.room() == r_tale) return;
    Canvas& canvas = game.draw;
    canvas.color = c_black;
    canvas.alpha = kBoxAlpha;
    canvas.rectangle(box_);
    canvas.alpha = 1;
    canvas.font = fnt_cool2;
    canvas.align();
    canvas.color = colorOfRate(rate_);
    canvas.text(896, 96, fmt::format("FPS: {:.0f}", rate_));
    if (showsBoth(game)) canvas.text(920, 118, fmt::format("({:.0f})", game.machine.fps));
    canvas.color = c_white;
    if (game.machine.debug) drawDebugLine(game);
  }

 private:
  static bool showsBoth(const Game& game) { return game.settings.fpssettings == 2; }

  void sample(const Game& game) {
    rate_ = game.machine.uncappedFps;
    sinceSample_ = 0;
  }

  static void drawDebugLine(Game& game) {
    game.draw.text(4, 4,
                   fmt::format("{}: {} instances, {} voices", game.room().text(), game.instanceCount(),
                               game.audio.voices().size()));
  }

  double rate_ = 0;
  double sinceSample_ = 0;
  // The bottom starts level with the top, so the box opens downward from no height.
  Rect box_{kBoxCorner.x, kBoxCorner.y, kRightEdgeBelow[0].second, kBoxCorner.y};
};

}  // namespace

void addFpsCounter(Kinds& kinds) { kinds.add<FpsCounter>(o_fpscounter).depth(kHudDepth).persistent().pureDraw(); }

}  // namespace zephlin
