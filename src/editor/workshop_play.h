#pragma once

#include <string>

#include "core/game.h"
#include "platform/online/steam.h"

namespace zephlin {

/// Starts the Workshop level in an item's install folder: the play room takes its size, and its record is placed
/// whenever the room starts. False, with nothing changed, when the folder holds no level that can be read.
bool playWorkshopItem(Game& game, ItemId item, std::string_view folder, const std::string& title);

/// Keeps the run just won in the item's medal file, and tells the item's board of a new best; nothing under cheats.
void scr_saveworkshopmedals(Game& game);

void addWorkshopPlay(GameContent& content);

}  // namespace zephlin
