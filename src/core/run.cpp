/*
 * Starts and ends runs: it creates and removes their controllers and resets what a new story must
 * not inherit. `startnewgame` goes through `beginStoryIn`, as loading a save does, and that calls
 * `loadhud`. The mode flags must be settled before `loadhud`, which reads them to decide on the
 * coin counter.
 */
#include "core/run.h"

#include "core/game.h"
#include "core/saves.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

constexpr int kInvisibleSkin = 36;

constexpr Kind kRunControllers[] = {o_time,        o_timecounter,    o_ammocounter, o_deathcounter,
                                    o_coincounter, o_fadecontroller, o_pausesystem, o_musicdistortion};

bool collectsCoins(const ModeFlags& mode) {
  return !(mode.endless || mode.challenges || mode.workshop || mode.calendar);
}

void resetStoryRun(Game& game) {
  game.run.time = 0;
  game.run.special = 0;
  game.run.worldtime = {};
  game.run.checkdeposit = false;
  resetBosses(game);
}

/// A flag left from an earlier run is cleared by whoever sees its condition broken.
void armHiddenRuns(Game& game) {
  // `|=` can only set a flag: a condition that does not hold now leaves the stored flag as it was.
  const HiddenRuns now = hiddenRunConditions(game);
  game.hiddenrun.isgrayscale |= now.isgrayscale;
  game.hiddenrun.isinvisible |= now.isinvisible;
  game.hiddenrun.isreversed |= now.isreversed;
  scr_saveachievements(game);
}

}  // namespace

void loadhud(Game& game) {
  // Lets `endlessrunend` settle once more; it ignores calls while this flag is set.
  game.endlessrun.settled = false;
  for (Kind kind : kRunControllers) {
    if (kind != o_coincounter || collectsCoins(game.mode)) game.ensure(kind);
  }
}

void hidehud(Game& game) {
  for (Kind kind : kRunControllers) game.destroy(kind);
  game.destroy(o_levelcounter);
  game.destroy(o_difficultycounter);
}

void scr_resetcheckpointdata(Game& game) { game.checkpoint = {}; }

void resetBosses(Game& game) {
  game.run.boss = {};
  game.bosses.boss2health = kHammerHealth;
}

void beginStoryIn(Game& game, Room room) {
  // Puts the mode flags back to their defaults, except `endlessrunmode`, which is carried over.
  game.mode = {.endlessrunmode = game.mode.endlessrunmode};
  game.gotoRoom(room);
  loadhud(game);
}

void startnewgame(Game& game) {
  scr_loadskins(game);
  game.presence().presence_set_details("Story Mode - World 1");
  startPresenceTimer(game);
  beginStoryIn(game, r_lvl1);
  resetStoryRun(game);
  armHiddenRuns(game);
  game.audio.stop(m_mainmenu);
  deleteStorySave(game);
}

// The skin test matches `skinselected` 35, one below the constant, and only with hat 0. Key
// bindings are compared as text and all four must match, so a single other binding makes
// `isreversed` false.
HiddenRuns hiddenRunConditions(const GlobalState& state) {
  const Controls& keys = state.controls;
  return {
      .isgrayscale = state.settings.colorblindsettings == ColorFilter::grayscale,
      .isinvisible = state.cosmetics.skinselected == kInvisibleSkin - 1 && state.cosmetics.hatselected == 0,
      .isreversed = keys.controlsmoveleft == "39" && keys.controlsmoveright == "37" && keys.controlsjump == "X" &&
                    keys.controlsinteract == "Z",
  };
}

void startPresenceTimer(Game& game) { game.presence().presence_set_timestamps(0, std::nullopt); }
void clearPresenceTimer(Game& game) { game.presence().presence_set_timestamps(std::nullopt, std::nullopt); }

}  // namespace zephlin
