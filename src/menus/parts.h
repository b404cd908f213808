#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/text.h"

namespace zephlin {

// What `addMenus` is made of.
void addHeadlines(GameContent& content);
void addNavigation(GameContent& content);
void addScreens(GameContent& content);
void addLinks(Kinds& kinds);
void addHelpStrip(Kinds& kinds);
void addTitleOverlay(Kinds& kinds);
void addSettingsPages(GameContent& content);
void addSwitches(Kinds& kinds);
void addVolumes(Kinds& kinds);
void addKeyBindingButtons(Kinds& kinds);

/// In front of a paused level and its pause panel.
inline constexpr double kMenuDepth = -1.5e9;

/// A section of assets/texts/menus.txt in the player's language.
inline const std::string& menuText(const Game& game, std::string_view section) {
  return translatedText(game, "menus", section);
}

}  // namespace zephlin
