#include "editor/record.h"

#include "core/level_record.h"

namespace zephlin {

bool scr_saveleveleditor(Game& game) {
  const std::string& name = game.editor.levelname;
  return validLevelName(name) &&
         writeLevelRecord(game.files(), levelFolderPath(name), currentHeader(game), currentObjects(game));
}

}  // namespace zephlin
