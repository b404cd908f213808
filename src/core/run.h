#pragma once

#include "core/globalstate.h"
#include "platform/name.h"

namespace zephlin {

class Game;

/// Starts a run: creates those of its controllers (clock, counters, fade, pause, music distortion) that are missing.
/// Set the mode flags first. The controllers survive room changes until `hidehud`.
void loadhud(Game& game);
void hidehud(Game& game);

void scr_resetcheckpointdata(Game& game);
/// No boss is beaten and the hammer is whole again.
void resetBosses(Game& game);

/// Leaves every other mode, goes to `room` and creates the HUD.
void beginStoryIn(Game& game, Room room);
/// Starts the story at its first level and deletes its save.
void startnewgame(Game& game);

/// Which conditions of the hidden runs hold right now.
HiddenRuns hiddenRunConditions(const GlobalState& state);

/// The presence's timer of time spent in a run.
void startPresenceTimer(Game& game);
void clearPresenceTimer(Game& game);

}  // namespace zephlin
