#pragma once

#include "core/game.h"

namespace zephlin {

/// The side of the square that levels are built from.
inline constexpr double kCell = 32;

/// Adds everything that levels are built from. Elements are passive: what a touch does to the player is his own rule.
void addElements(GameContent& content);

void addViewpoint(Kinds& kinds);
void addAmbience(Kinds& kinds);
void addColorBlocks(Kinds& kinds);
void addBreakableBlocks(Kinds& kinds);
void addPlatforms(Kinds& kinds);
void addSpecialBlocks(Kinds& kinds);
void addGates(Kinds& kinds);
void addBoxes(Kinds& kinds);
void addBackgroundPieces(Kinds& kinds);
void addSpikes(Kinds& kinds);
void addPickups(Kinds& kinds);
void addDoors(Kinds& kinds);
void addLiquids(Kinds& kinds);
void addTorches(Kinds& kinds);
void addDecor(Kinds& kinds);

/// The middle of the cell whose corner is the element's position.
inline Vec2 cellCentre(const Instance& element) { return element.position() + Vec2{kCell / 2, kCell / 2}; }

/// Animates an element at `rate` times its sprite's speed, and not at all during a pause.
inline void animateUnlessPaused(const Game& game, Instance& element, double rate = 1) {
  element.image_speed = game.paused() ? 0 : rate;
}

/// Makes the room's scenery objects those that the level's `LEBackground` names: in the editor, in Workshop play and
/// in the calendar's levels.
void scr_LEChangeScenery(Game& game);

inline bool building(const Game& game) { return game.inEditor() && game.editor.LEMode == EditorMode::build; }

}  // namespace zephlin
