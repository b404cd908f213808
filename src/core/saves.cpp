/*
 * Moves parts of the game state between memory and INI files, each described by a `SaveFile`.
 * Progress goes through `saveProgress` and `loadProgress`, which do nothing while cheats are on;
 * settings skip that check. The story save has its own path, because it also records the room and
 * starts a run when it is loaded.
 */
#include "core/saves.h"

#include "core/game.h"
#include "core/run.h"
#include "core/saves/tables.h"
#include "platform/files/files.h"

namespace zephlin {
namespace {

constexpr std::string_view kRoomKey = "Level";

void save(Game& game, const SaveFile& file) { file.toIni(game).save(game.files(), file.path); }

void load(Game& game, const SaveFile& file) {
  // When there is no file to load, the state in memory stays as it is.
  if (const auto ini = Ini::load(game.files(), file.path)) file.fromIni(*ini, game);
}

void saveProgress(Game& game, const SaveFile& file) {
  if (!game.cheat.cheats) save(game, file);
}

// With cheats on, a load keeps what is in memory instead of replacing it from the file.
void loadProgress(Game& game, const SaveFile& file) {
  if (!game.cheat.cheats) load(game, file);
}

bool inPlainStory(const Game& game) {
  const ModeFlags& mode = game.mode;
  return !(game.inEditor() || mode.hardmode || mode.challenges || mode.endless || mode.workshop || mode.calendar ||
           mode.levelselect);
}

}  // namespace

void scr_savesettings(Game& game) { save(game, kSettingsFile); }
void scr_loadsettings(Game& game) { load(game, kSettingsFile); }

void scr_savestats(Game& game) {
  saveProgress(game, kStatsFile);
  // Called even when cheats kept the file from being written.
  game.hooks().scr_checkachievements(game);
}

void scr_loadstats(Game& game) { loadProgress(game, kStatsFile); }
// Reads no file: the stats in memory go back to their defaults, and the stored ones stay until the
// next save or `deleteStatsFile`.
void scr_reloadstats(Game& game) { game.stats = {}; }
void deleteStatsFile(Game& game) { game.files().remove(kStatsFile.path); }

void scr_saveskins(Game& game) { saveProgress(game, kSkinsFile); }
void scr_loadskins(Game& game) { loadProgress(game, kSkinsFile); }
void scr_savehats(Game& game) { saveProgress(game, kHatsFile); }
void scr_loadhats(Game& game) { loadProgress(game, kHatsFile); }
void scr_saveitems(Game& game) { saveProgress(game, kItemsFile); }
void scr_loaditems(Game& game) { loadProgress(game, kItemsFile); }
void scr_saveachievements(Game& game) { saveProgress(game, kAchievementsFile); }
void scr_loadachievements(Game& game) { loadProgress(game, kAchievementsFile); }
void scr_savehardmode(Game& game) { saveProgress(game, kHardmodeFile); }
void scr_loadhardmode(Game& game) { loadProgress(game, kHardmodeFile); }
void scr_saveendless(Game& game) { saveProgress(game, kEndlessFile); }
void scr_loadendless(Game& game) { loadProgress(game, kEndlessFile); }
void scr_savechallengetime(Game& game) { saveProgress(game, kChallengeTimeFile); }
void scr_loadchallengetime(Game& game) { loadProgress(game, kChallengeTimeFile); }
void scr_savechallengedeaths(Game& game) { saveProgress(game, kChallengeDeathsFile); }
void scr_loadchallengedeaths(Game& game) { loadProgress(game, kChallengeDeathsFile); }
void scr_savecalendar(Game& game) { saveProgress(game, kCalendarFile); }
void scr_loadcalendar(Game& game) { loadProgress(game, kCalendarFile); }

void scr_savegame(Game& game) {
  if (game.cheat.cheats || !inPlainStory(game)) return;
  Ini ini = kStoryFile.toIni(game);
  ini.setText(kStorySection, kRoomKey, game.room().text());
  ini.save(game.files(), kStoryFile.path);
}

bool scr_loadgame(Game& game) {
  const auto ini = Ini::load(game.files(), kStoryFile.path);
  if (!ini) return false;
  // A save without the room key falls back to `r_lvl1`.
  const Room room = game.rooms().find(ini->text(kStorySection, kRoomKey, r_lvl1.text()));
  // Checked before `fromIni` changes anything, so a save that names a room outside the story is
  // refused with the game left as it was.
  if (!isStoryRoom(room)) return false;
  kStoryFile.fromIni(*ini, game);
  beginStoryIn(game, room);
  return true;
}

bool isStoryRoom(Room room) {
  // A prefix covers a family of rooms: `r_lvl` takes in `r_lvl1` and `r_lvl38`, but not
  // `r_truelvl100`, which needs its own.
  const auto named = [room](std::string_view prefix) { return room.text().starts_with(prefix); };
  return named("r_lvl") || named("r_boss") || named("r_truelvl100") || named("r_easteregg") ||
         room.isAnyOf(r_hatmerchantroom, r_taleroom, r_tale, r_theend);
}

// Looks for the file alone; `scr_loadgame` can still refuse it because of its room.
bool storySaveExists(const Game& game) { return game.files().exists(kStoryFile.path); }
void deleteStorySave(Game& game) { game.files().remove(kStoryFile.path); }

}  // namespace zephlin
