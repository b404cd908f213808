/*
 * Surrounds a counter's drawing with a known canvas state, picks a row's alpha from the player's
 * place, and puts a dark box behind text. `drawBacked` works from the canvas's current alpha, so a
 * counter sets that first. `Shake` moves points by random amounts seeded from the uptime and the
 * strength.
 */
#include "core/hud/counter.h"

#include <bit>

namespace zephlin {
namespace {

constexpr double kFaint = 0.2;
constexpr double kBackingAlpha = 0.55;
constexpr double kBackingMargin = 4;

}  // namespace

void HudCounter::drawOverlayEnd(Game& game) {
  if (suspended(game) || game.room() == r_tale) return;
  Canvas& canvas = game.draw;
  const auto plain = [&canvas] {
    canvas.font = fnt_death;
    canvas.color = c_white;
    canvas.alpha = 1;
    canvas.align();
  };
  plain();
  drawCounter(game);
  plain();
}

double HudCounter::cornerAlpha(Game& game, std::string_view number, const HudRow& row) {
  const Instance* player = game.first(o_player);
  if (!player) return 1;
  const Vec2 onScreen = player->position() - game.viewCorner();
  return onScreen.x < HudRow::kNumberX + game.draw.measure(number).x && onScreen.y > row.faintBelow ? kFaint : 1;
}

void drawBacked(Canvas& canvas, Vec2 at, std::string_view text, Color color, const TextStyle& style) {
  const Vec2 size = canvas.measure(text);
  // The box takes a share of the caller's alpha, 0.2 * 0.55 = 0.11 for a faint row, and the text
  // gets the full 0.2 back.
  const double alpha = std::exchange(canvas.alpha, canvas.alpha * kBackingAlpha);
  canvas.color = c_black;
  canvas.rectangle(Rect{-kBackingMargin, 0, size.x + kBackingMargin, size.y}.moved(at));
  canvas.alpha = alpha;
  canvas.color = color;
  canvas.text(at.x, at.y, text, style);
}

Shake::Shake(const Game& game, double strength)
    : random_(std::bit_cast<std::uint64_t>(game.uptime() + strength)), strength_(strength) {}

Vec2 Shake::operator()(Vec2 point) {
  return point + Vec2{random_.real(-strength_, strength_), random_.real(-strength_, strength_)};
}

}  // namespace zephlin
