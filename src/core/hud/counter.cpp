#include "core/hud/counter.h"

#include <bit>

namespace zephlin {
namespace {

constexpr double kFaint = 0.2;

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

double HudCounter::cornerAlpha(Game& game, std::string_view number, double threshold) {
  const Instance* player = game.first(o_player);
  if (!player) return 1;
  const Vec2 onScreen = player->position() - game.viewCorner();
  return onScreen.x < kNumberX + game.draw.measure(number).x && onScreen.y > threshold ? kFaint : 1;
}

Shake::Shake(const Game& game, double strength)
    : random_(std::bit_cast<std::uint64_t>(game.uptime() + strength)), strength_(strength) {}

Vec2 Shake::operator()(Vec2 point) {
  return point + Vec2{random_.real(-strength_, strength_), random_.real(-strength_, strength_)};
}

}  // namespace zephlin
