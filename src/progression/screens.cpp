#include "progression/screens.h"

#include <fmt/format.h>

#include "core/keybindings.h"
#include "core/music.h"
#include "core/saves.h"
#include "platform/online/presence.h"

namespace zephlin {

std::string interactPrompt(const Game& game, std::string_view purpose) {
  return fmt::format("Press [{}] to {}.", controls_key_display(game.controls.controlsinteract), purpose);
}

void openStatisticsScreen(Game& game, Room room, std::string_view presence) {
  scr_savestats(game);  // Or the screen's reading would drop the cookies clicked on the title.
  game.gotoRoom(room);
  game.audio.setPitch(m_mainmenu, 1);
  fadeIn(game, m_mainmenu, 1);
  game.presence().presence_set_details(presence);
}

}  // namespace zephlin
