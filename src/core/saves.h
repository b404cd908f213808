#pragma once

#include "platform/name.h"

namespace zephlin {

class Game;

// A writer replaces its file whole. A reader leaves the fields alone when its file is missing. Neither reports
// anything, and under cheats all do nothing, except the settings' two and `scr_loadgame`.

void scr_savesettings(Game& game);
void scr_loadsettings(Game& game);

/// Also runs the achievement checker.
void scr_savestats(Game& game);
void scr_loadstats(Game& game);
/// Zeroes the statistics without touching their file.
void scr_reloadstats(Game& game);
void deleteStatsFile(Game& game);

/// The world flags are kept with the skins.
void scr_saveskins(Game& game);
void scr_loadskins(Game& game);
void scr_savehats(Game& game);
void scr_loadhats(Game& game);
void scr_saveitems(Game& game);
void scr_loaditems(Game& game);

/// The hidden-run flags.
void scr_saveachievements(Game& game);
void scr_loadachievements(Game& game);
void scr_savehardmode(Game& game);
void scr_loadhardmode(Game& game);
void scr_saveendless(Game& game);
void scr_loadendless(Game& game);
void scr_savechallengetime(Game& game);
void scr_loadchallengetime(Game& game);
void scr_savechallengedeaths(Game& game);
void scr_loadchallengedeaths(Game& game);
void scr_savecalendar(Game& game);
void scr_loadcalendar(Game& game);

/// Saves the run and the current room, in the plain story only.
void scr_savegame(Game& game);
/// Restores the story run, goes to its room and creates the HUD. False, with nothing changed, when there is no save
/// or it names no room of the story.
bool scr_loadgame(Game& game);
bool storySaveExists(const Game& game);
void deleteStorySave(Game& game);
/// A room of the story's levels, its bosses and secrets, or one of the rooms between them that a story save may name.
bool isStoryRoom(Room room);

}  // namespace zephlin
