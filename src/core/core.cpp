/*
 * Registers the core's kinds by calling the listed functions in turn; one left out of the list
 * registers nothing.
 */
#include "core/core.h"

#include "core/game.h"

namespace zephlin {

void addCore(GameContent& content) {
  for (auto add : {addStartUp, addRunCounters, addCoinCounter, addFpsCounter, addPause, addCamera, addWindowControllers,
                   addMusicControllers, addScreenEffects, addPlainButton, addProgressPrompt}) {
    add(content.kinds);
  }
}

}  // namespace zephlin
