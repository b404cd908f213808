/*
 * Calls the add function of each group of elements in a fixed order, handing it the content's
 * kinds.
 */
#include "elements/elements.h"

namespace zephlin {

void addElements(GameContent& content) {
  for (auto add :
       {addViewpoint, addAmbience, addColorBlocks, addBreakableBlocks, addPlatforms, addSpecialBlocks, addGates,
        addBoxes, addBackgroundPieces, addSpikes, addPickups, addDoors, addLiquids, addTorches, addDecor})
    add(content.kinds);
}

}  // namespace zephlin
