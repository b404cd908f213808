/*
 * Clears what a new run must not inherit, and opens hard mode, saving only when that changes
 * something.
 */
#include "story/progress.h"

#include "core/game.h"
#include "core/saves.h"

namespace zephlin {

void forgetRunFinds(Game& game) {
  game.run.special = 0;
  game.run.pickup = game.run.talelistened = false;
  game.editor.LES = 0;
  game.editor.xplayerLEpos = game.editor.yplayerLEpos = 0;
}

void forgetRun(Game& game) {
  forgetRunFinds(game);
  game.run.deaths = 0;
}

void openHardMode(Game& game) {
  // A value above 1 must survive, so nothing is written once any difficulty is open.
  if (game.records.hardmodeunlock > 0) return;
  game.records.hardmodeunlock = 1;
  scr_savehardmode(game);
}

}  // namespace zephlin
