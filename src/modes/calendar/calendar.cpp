/*
 * Registers the calendar's days and its screens with the game's content.
 */
#include "modes/calendar/calendar.h"

#include "core/game.h"

namespace zephlin {

void addCalendar(GameContent& content) {
  addCalendarDays(content);
  addCalendarScreens(content);
}

}  // namespace zephlin
