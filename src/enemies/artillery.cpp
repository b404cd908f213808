/*
 * Holds what guns of one cell share: how they hang from a ceiling and are drawn, and which blocks
 * stop their shots.
 */
#include "enemies/artillery.h"

#include "player/colors.h"
#include "player/player.h"

namespace zephlin {

void Emplacement::placed(Game& game) {
  if (game.inEditor()) setAlarm(0, 1);
}

/// In the editor it hangs itself from a ceiling, once the blocks around it have been loaded.
void Emplacement::alarm(Game& game, int) {
  // A cell with blocks both above and below stays upright.
  if (game.meets(*this, o_anyblock, 0, -kCell) && !game.meets(*this, o_anyblock, 0, kCell)) upsidedown = true;
}

void Emplacement::draw(Game& game) {
  // The mirrored picture extends upwards from its origin, so it starts a cell lower to fill the
  // same cell.
  game.draw.sprite(sprite_index, image_index, x, upsidedown ? y + kCell : y,
                   {.yscale = upsidedown ? -1.0 : 1.0, .alpha = image_alpha});
}

bool inClosedKeyBlock(Game& game, const Instance& shot) {
  // Touching a key block is not enough: it must be closed at the moment.
  for (Kind kind : {o_lockedblock, o_unlockedblock})
    if (game.meets(shot, kind) && keyBlockClosed(game, kind)) return true;
  return false;
}

void addShotStoppers(Kinds& kinds) {
  for (const ColorFamily& family : kColors) kinds.nest(family.block, o_shotstopper);
  for (Kind kind : {o_iceblock, o_deathblock}) kinds.nest(kind, o_shotstopper);
  for (Kind box : kBoxes) kinds.nest(box, o_shotstopper);
}

}  // namespace zephlin
