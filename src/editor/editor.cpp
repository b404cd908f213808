/*
 * Registers the level editor by handing the game's content to one function for each part. Most
 * parts need just the table of kinds, while the entry, the tutorial, the custom levels and
 * Workshop play take the whole content.
 */
#include "editor/editor.h"

#include "editor/custom_levels.h"
#include "editor/parts.h"
#include "editor/workshop_play.h"

namespace zephlin {

void addEditor(GameContent& content) {
  addEditorEntry(content);
  addToolbar(content.kinds);
  addCursor(content.kinds);
  addSelector(content.kinds);
  addMarkers(content.kinds);
  addLiquidTool(content.kinds);
  addEditorTutorial(content);
  addSceneryButtons(content.kinds);
  addRecordButtons(content.kinds);
  addRecordDialogs(content.kinds);
  addLevelMusicAndText(content.kinds);
  addLevelSize(content.kinds);
  addDiamondTimeAndThumbnail(content.kinds);
  addPublishing(content.kinds);
  addCustomLevels(content);
  addWorkshopPlay(content);
}

}  // namespace zephlin
