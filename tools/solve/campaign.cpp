/*
 * Takes a campaign from the menus to the end room and stores the routes it needed. The save files
 * are written before the boot, then each room is tried with its stored route, the campaign's own
 * and at last a search, and the winner is played in the same running game.
 */
#include "solve/campaign.h"

#include <fmt/format.h>

#include "solve/prove.h"

namespace zephlin {
namespace {

constexpr int kHardestDifficulty = 7;

/// Through the button's own press, so that the run has not lost a frame when it begins.
void clickInto(Harness& run, Kind button) {
  // The button must exist in the current room, as the result of first is used unchecked.
  run.move(run.game.bounds(*run.game.first(button)).centre());
  run.game.input.set(MouseButton::left, true);
  run.wait();
  run.game.input.set(MouseButton::left, false);
}

}  // namespace

// Hardest takes precedence for the name. With coins set, r_lvl1 gives "coin", while a room without
// the r_lvl prefix gets the story's name at this rate.
Variant Campaign::variantFor(Room room) const {
  const bool coin = coins && room.text().starts_with("r_lvl");
  return {.name = hardest ? "hard" : coin ? "coin" : atRate("story", rate), .rate = rate, .coin = coin};
}

std::optional<Route> Campaign::routeFor(Room room) const {
  // The campaign's own route goes first, because record sets one only where the room's stored
  // route did not win.
  const std::optional<Route> own = file().route(room.text());
  return own ? own : ReplayFile(room.text()).route(variantFor(room).name);
}

void begin(Harness& run, const Campaign& campaign) {
  if (campaign.rate != Settings().maxfps)
    run.files->write("Save Files/Settings.sav", fmt::format("[Settings]\nMax FPS={}\n", campaign.rate));
  if (campaign.hardest) {
    // As after winning the story and the six easier difficulties.
    run.files->write("Save Files/Hardmode.sav", fmt::format("[Hardmode]\nHardmodeUnlock={}\n", kHardestDifficulty));
  }
  run.watching = false;
  run.boot();
  run.click(o_start);
  if (campaign.hardest) run.click(o_hardmode);
  clickInto(run, campaign.hardest ? o_eternalsufferingHM : o_start);
  if (run.game.room() != r_lvl1) fail("the menus led to ", run.game.room().text());
}

bool record(const Campaign& campaign) {
  Harness run;
  begin(run, campaign);
  Game& game = run.game;
  ReplayFile file = campaign.file();
  std::vector<std::string> ownRoutes;
  while (game.room() != r_theend) {
    const std::string room(game.room().text());
    const Variant variant = campaign.variantFor(game.room());
    const ReplayFile stored(room);
    std::optional<Route> route = winningPart(game, variant, stored.route(variant.name).value_or(Route()));
    if (!route) {
      route = winningPart(game, variant, file.route(room).value_or(Route()));
      if (!route) route = searchPatiently(game, variant, stored.waypoints(variant.name));
      if (!route) break;
      // A route reused from the campaign's file is listed as well as a newly found one, so
      // ownRoutes names each room that needed one.
      file.setRoute(ownRoutes.emplace_back(room), *route);
      // Saved room by room, so that a later failure does not lose what a long search found.
      file.save();
    }
    if (play(game, *route, Judge(game, variant)).outcome != Outcome::won) break;
  }

  const bool through = game.room() == r_theend;
  // The list is complete only at the end room; after an earlier stop it lacks the rooms that were
  // not reached.
  if (through) file.keepRoutes(ownRoutes);
  file.save();
  fmt::print("{:8} {} {} after {:.1f} s; worlds: {:.1f}\n", campaign.name, through ? "reached" : "FAILED in",
             game.room().text(), game.run.time, fmt::join(game.run.worldtime, " "));
  return through;
}

}  // namespace zephlin
