#pragma once

#include "core/state/progress.h"
#include "core/state/run.h"
#include "core/state/screens.h"
#include "core/state/settings.h"
#include "core/state/sidemodes.h"

namespace zephlin {

/// Everything the game knows apart from the instances of the current room. A default-constructed value holds the
/// start values, and `game.checkpoint = {}` returns one group to them.
struct GlobalState {
  Settings settings;
  Controls controls;
  CheatSwitches cheat;

  RunState run;
  ModeFlags mode;
  Checkpoint checkpoint;
  BossFights bosses;
  HiddenRuns hiddenrun;

  Statistics stats;
  Cosmetics cosmetics;
  Records records;

  MenuState menu;
  OnlineState online;

  ChallengeState challenge;
  EndlessRun endlessrun;
  CustomEndless customendless;
  CalendarState calendar;
  EditorState editor;
  Lobby lobby;
};

}  // namespace zephlin
