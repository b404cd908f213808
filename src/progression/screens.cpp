#include "progression/screens.h"

#include "core/music.h"
#include "core/saves.h"
#include "platform/online/presence.h"

namespace zephlin {

void useFont(Canvas& canvas, Font font, HAlign halign, VAlign valign) {
  canvas.font = font;
  canvas.color = c_white;
  canvas.alpha = 1;
  canvas.align(halign, valign);
}

void openStatisticsScreen(Game& game, Room room, std::string_view presence) {
  scr_savestats(game);  // Or the screen's reading would drop the cookies clicked on the title.
  game.gotoRoom(room);
  game.audio.setPitch(m_mainmenu, 1);
  fadeIn(game, m_mainmenu, 1);
  game.presence().presence_set_details(presence);
}

}  // namespace zephlin
