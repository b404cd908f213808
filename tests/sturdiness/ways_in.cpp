/*
 * Plants a level as an item from the Workshop, starts it from its row in the menu, and opens a
 * month of the calendar. The level must be in the files before the menu is entered, or there is no
 * row to press.
 */
#include "sturdiness/ways_in.h"

#include <fmt/format.h>

#include "core/level_record.h"
#include "core/ui/button.h"
#include "editor/custom_levels.h"
#include "modes/calendar/calendar.h"

namespace zephlin {

void giveLevel(Files& files) {
  const std::string folder = fmt::format("Steam/Workshop/{}/", kGivenItem);
  files.write(folder + "item.json", R"({"title": "Given", "tags": ["Medium"]})");
  std::vector<StoredObject> objects{{o_playerspawner, {64, 704}}, {o_door, {928, 672}}};
  // Blocks 32 apart from 0 to 992 form a floor at 736, one step below the spawner at 704.
  for (int column = 0; column < 32; ++column) objects.push_back({o_redblock, {column * 32.0, 736}});
  writeLevelRecord(files, folder + "content-0", {.name = "Given"}, objects);
}

bool playGivenLevel(Harness& run) {
  // The rows wait for their details, and one frame passes between a row's press and the level.
  constexpr int kDetailsFrames = 25;
  run.game.enterRoom(r_customlevelmenu);
  run.wait(2);
  run.click(o_customlevelsplay);
  run.wait(kDetailsFrames);
  if (!run.game.exists(o_customlevelworkshopbuttonplay)) return false;
  run.click(o_customlevelworkshopbuttonplay);
  return run.waitUntil([&] { return run.game.room() == r_customlevelworkshop; }, 5);
}

void openCalendarMonth(Harness& run, std::string_view month) {
  constexpr int kDayButtonFrames = 11;
  run.game.enterRoom(r_calendar);
  run.wait(2);
  // A name that matches no button clicks nothing, so callers have to check what opened.
  for (Instance* each : run.game.all(o_monthbuttonC))
    if (static_cast<MenuButton*>(each)->text == month) {
      run.click(run.game.bounds(*each).centre());
      break;
    }
  run.wait(kDayButtonFrames);
}

}  // namespace zephlin
