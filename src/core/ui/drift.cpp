/*
 * Eases one offset towards each diagonal in turn and draws the layers along it, so a change of
 * diagonal swings the text round gradually.
 */
#include "core/ui/drift.h"

namespace zephlin {
namespace {

constexpr Vec2 kDiagonals[] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
constexpr double kTurnWeight = 0.03;
constexpr int kLayers = 5;
constexpr double kBottomLevel = 100;
constexpr double kLevelStep = 32;

}  // namespace

void DriftingText::advance(double fpsfactor) {
  timer -= fpsfactor;
  if (timer < 0) {
    timer = period;
    textchange = (textchange + 1) % std::ssize(kDiagonals);
  }
  ease(changex, kDiagonals[textchange].x, kTurnWeight * fpsfactor);
  ease(changey, kDiagonals[textchange].y, kTurnWeight * fpsfactor);
}

void DriftingText::draw(Canvas& canvas, Vec2 at, std::string_view text, const Tint& tint,
                        const TextStyle& style) const {
  // From dark to bright, as later layers cover earlier ones. With `dist` 2 the fifth ends up to 4
  // * 2 = 8 px away on both axes.
  for (int layer = 0; layer < kLayers; ++layer) {
    canvas.color = tint(kBottomLevel + kLevelStep * layer);
    canvas.text(at.x + changex * dist * layer, at.y + changey * dist * layer, text, style);
  }
  canvas.color = c_white;
}

}  // namespace zephlin
