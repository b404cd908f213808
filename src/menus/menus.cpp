/*
 * Registers the menu parts through one call; some helpers take the whole content, the others just
 * its kinds.
 */
#include "menus/menus.h"

#include "menus/parts.h"

namespace zephlin {

void addMenus(GameContent& content) {
  addHeadlines(content);
  addNavigation(content);
  addScreens(content);
  addLinks(content.kinds);
  addHelpStrip(content.kinds);
  addTitleOverlay(content.kinds);
  addSettingsPages(content);
  addSwitches(content.kinds);
  addVolumes(content.kinds);
  addKeyBindingButtons(content.kinds);
}

}  // namespace zephlin
