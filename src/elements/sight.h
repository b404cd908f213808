#pragma once

#include <optional>

#include "elements/elements.h"

namespace zephlin {

/// Whether any of a cell-sized element may show in the picture being drawn, however it is stretched or turned.
inline bool inSight(const Game& game, Vec2 position, const SpriteStyle& style) {
  return game.draw.area().overlaps(Rect::sighted(position, {style.xscale, style.yscale}, kCell));
}
inline bool inSight(const Game& game, const Instance& element) {
  return inSight(game, element.position(), element.style());
}

/// Draws an element plainly unless it is out of sight or fully transparent.
inline void drawInSight(Game& game, const Instance& element) {
  if (element.image_alpha > 0 && inSight(game, element)) element.drawSelf(game.draw);
}

/// Whether there is a player, and he is so far away that the element may rest.
bool farFromPlayer(Game& game, const Instance& element);

/// The opacity of a hidden element while the editor builds.
inline constexpr double kBuildingGlimpse = 0.5;

/// How much of a hidden element the nearest `viewer` makes out: 0 from afar, up to a half from close by. Nothing when
/// there is no viewer or he is exactly at the limit of his sight, and the element should stay as it is.
std::optional<double> glimpse(Game& game, const Instance& element, Kind viewer);

}  // namespace zephlin
