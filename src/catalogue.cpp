/*
 * Finds the asset folder from where the running executable stands and builds the game's content
 * out of it. loadContent makes the content object for a folder, has addCatalogue fill it, and
 * seals it before the caller gets it.
 */
#include "catalogue.h"

#include <filesystem>

#include "core/core.h"
#include "core/game.h"
#include "core/room_rules.h"
#include "editor/editor.h"
#include "elements/elements.h"
#include "enemies/enemies.h"
#include "menus/menus.h"
#include "modes/calendar/calendar.h"
#include "modes/challenges/challenges.h"
#include "modes/endless/endless.h"
#include "modes/hard_mode.h"
#include "multiplayer/multiplayer.h"
#include "player/player.h"
#include "progression/progression.h"
#include "story/story.h"

namespace zephlin {

std::string assetFolder() {
  const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path installed = home.parent_path() / "share/zephlin/assets";
  // The installed folder is taken only when no assets folder stands beside the executable. For a
  // program in /opt/bin, /opt/bin/assets wins over /opt/share/zephlin/assets, and it is also the
  // answer when neither exists.
  return std::filesystem::exists(installed) && !std::filesystem::exists(home / "assets") ? installed : home / "assets";
}

void addCatalogue(GameContent& content) {
  addRoomRules(content.rooms);
  addCore(content);
  addMenus(content);
  addPlayer(content);
  addElements(content);
  addEnemies(content);
  addStory(content);
  addProgression(content);
  addHardMode(content);
  addChallenges(content);
  addCalendar(content);
  addEndlessRuns(content);
  addEditor(content);
  addMultiplayer(content);
}

std::unique_ptr<GameContent> loadContent(const std::string& folder) {
  auto content = std::make_unique<GameContent>(folder);
  addCatalogue(*content);
  content->seal();
  return content;
}

}  // namespace zephlin
