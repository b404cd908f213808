// A subscribed level from the custom-levels menu: its play room, built from the item's folder, and its win room.

#include "editor/workshop_play.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/level_record.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "editor/level_music.h"
#include "menus/headline.h"
#include "modes/challenges/medals.h"
#include "platform/files/files.h"
#include "platform/files/ini.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_customlevelworkshopcreate);

constexpr int kWorkshopSkin = 44;
/// A win pays for the completion only when it took longer than this.
constexpr double kShortestPaidRun = 3;
constexpr double kCompletionCredits = 1;
constexpr double kBestTimeCredits = 1;

std::string boardOf(ItemId item) { return fmt::format("CL_{}", item); }

RecordPlace itemRecord(const Game& game) { return {game.editor.workshopfolder + '/'}; }

/// The item's level, rebuilt at every start of the play room, since a death restarts it.
void scr_loadcustomlevelworkshop(Game& game) {
  EditorState& editor = game.editor;
  const auto record = readLevelRecord(game.files(), game.kinds(), itemRecord(game));
  if (record && record->header) adoptHeader(game, *record->header);
  // The level's music starts with the first build of a play, and runs on through the deaths.
  if (!game.mode.workshop) scr_leveleditormusic(game);
  game.mode.workshop = true;
  game.presence().presence_set_details("Playing a Workshop Level - " + editor.levelname);
  placeStoredObjects(game, record && record->objects ? *record->objects : std::vector<StoredObject>{},
                     editor.leveleditorversion);
}

/// Builds the level as the play room starts.
class LevelLoader : public Instance {
 public:
  void create(Game& game) override {
    scr_loadcustomlevelworkshop(game);
    game.destroy(*this);
  }
};

/// The run's pay and records, after the result display has read the best time that the run may beat.
void enterWinRoom(Game& game) {
  game.audio.stopAll();
  hidehud(game);
  ++game.stats.customlevelcompleted;
  if (!game.cheat.cheats) game.cosmetics.skin[kWorkshopSkin] = true;
  if (game.run.time > kShortestPaidRun) creditaward(game, kCompletionCredits);
  game.files().makeFolder(workshopMedalFolder(game.editor.Publish_ID));
  scr_saveworkshopmedals(game);
  // Made after the upload, so that its rows hold the new time.
  game.ensure(o_onlineleaderboardsmini);
  scr_saveskins(game);
  // Credits paid here are kept even when the game is closed on this screen.
  scr_savestats(game);
  playMusic(game, m_goodending);
  setHeadline(game, game.editor.levelname);
}

}  // namespace

void scr_saveworkshopmedals(Game& game) {
  if (game.cheat.cheats) return;
  constexpr std::string_view kSection = "Medal Data";
  const ItemId item = game.editor.Publish_ID;
  const double previous = workshopBestTime(game.files(), item), time = game.run.time;
  if (previous > time) {
    const std::string board = boardOf(item);
    game.steam().FindOrCreateLeaderboard(board, BoardOrder::ascending, BoardDisplay::milliseconds);
    game.steam().UploadLeaderboardScore(board, boardScore(time));
    creditaward(game, kBestTimeCredits);
  }
  Ini medals;
  medals.setReal(kSection, "Required Time", game.editor.LEDiamondMedalTime);
  medals.setReal(kSection, "Time", std::min(previous, time));
  medals.save(game.files(), workshopMedalFile(item));
}

bool playWorkshopItem(Game& game, ItemId item, std::string_view folder, const std::string& title) {
  std::string place(folder);
  std::ranges::replace(place, '\\', '/');
  if (place.empty()) return false;
  const auto record = readLevelRecord(game.files(), game.kinds(), {place + '/'});
  if (!record || record->empty()) return false;

  EditorState& editor = game.editor;
  game.run.deaths = 0;
  game.run.time = 0;
  editor.Publish_ID = item;
  editor.levelname = title;
  editor.workshopfolder = std::move(place);
  if (record->header) adoptHeader(game, *record->header);
  game.defineRoom(levelRoomLayout(game.layoutOf(r_customlevelworkshop), editor));
  loadhud(game);
  // Workshop levels count no coins.
  game.destroy(o_coincounter);
  game.files().makeFolder(workshopMedalFolder(item));
  game.ensure(o_narrator);
  game.gotoRoom(r_customlevelworkshop);
  return true;
}

void addWorkshopPlay(GameContent& content) {
  content.kinds.add<LevelLoader>(o_customlevelworkshopcreate).sprite({});
  content.rooms.onEnter(r_workshoplevelwin, enterWinRoom);
}

}  // namespace zephlin
