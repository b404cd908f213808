/*
 * Builds the game state from disk in a fixed order: old files are moved to where the readers look,
 * the state is reset, the saves are read over it, and then the settings, controllers, hats and
 * skin that depend on them follow. All steps work on the one `Game`, so a step moved ahead of
 * `readSaves` would see start values instead of the player's.
 */
#include "core/boot/loader.h"

#include "core/boot/userfolder.h"
#include "core/game.h"
#include "core/saves.h"
#include "core/saves/tables.h"
#include "platform/build_settings.h"

namespace zephlin {
namespace {

constexpr int kPartyHat = 3;
constexpr int kChristmasHat = 8;
constexpr int kWitchHat = 9;
constexpr int kPumpkinHat = 10;
constexpr int kRedBallSkin = 25;
constexpr int kDifficultiesForRedBall = 3;
constexpr double kPlausibleSurplus = 1000;

void readSaves(Game& game) {
  for (auto read :
       {scr_loadendless, scr_loadcalendar, scr_loadsettings, scr_loadstats, scr_loadchallengetime,
        scr_loadchallengedeaths, scr_loadachievements, scr_loadskins, scr_loadhats, scr_loaditems, scr_loadhardmode}) {
    read(game);
  }
  if (!game.files().exists(kCalendarFile.path)) scr_savecalendar(game);
}

void applySettings(Game& game) {
  const Settings& settings = game.settings;
  // `Game::fpsfactor` divides by the same `maxfps`, so the window must run at this rate for
  // movement to keep its speed: at 120 the factor is 0.5 and steps come twice as often.
  game.window.rate = settings.maxfps;
  game.window.textureFilter = settings.texturefilter;
  game.window.antialiasing = settings.antialiasingsettings;
  game.window.vsync = settings.vsyncsettings;
}

void createControllers(Game& game) {
  game.ensure(o_deltatime);
  game.ensure(o_fullscreensystem);
  game.ensure(o_ColorBlindnessSimulation);
  if (game.settings.fpssettings > 0) game.ensure(o_fpscounter);
}

/// A hat that was offered once stays on sale.
void offerSeasonalHats(Game& game) {
  struct Season {
    int hat;
    int month;
    int firstDay;
    int lastDay;
  };
  const build_settings::BirthTime& birth = build_settings::kMakerBirth;
  // Both end days count, and a row covers one month only, so the Christmas hat takes two rows to
  // cross the new year.
  const Season seasons[] = {{kPartyHat, 5, 14, 14},      {kPartyHat, birth.month, birth.day, birth.day},
                            {kChristmasHat, 12, 20, 31}, {kChristmasHat, 1, 1, 7},
                            {kWitchHat, 10, 20, 31},     {kPumpkinHat, 10, 20, 31}};
  const DateTime& today = game.machine.now;
  // The copy shows afterwards whether a hat changed, so the file is written once at most, and not
  // at all out of season.
  const Cosmetics::Hats before = game.cosmetics.hat;
  for (const auto& [hat, month, firstDay, lastDay] : seasons) {
    const bool inSeason = today.month == month && today.day >= firstDay && today.day <= lastDay;
    if (inSeason && before[hat] == HatState::notOffered) game.cosmetics.hat[hat] = HatState::forSale;
  }
  if (game.cosmetics.hat != before) scr_savehats(game);
}

/// It is saved at once, since the main menu reads the skins again.
void grantRedBall(Game& game) {
  if (game.records.hardmodeunlock < kDifficultiesForRedBall || game.cosmetics.skin[kRedBallSkin]) return;
  game.cosmetics.skin[kRedBallSkin] = true;
  scr_saveskins(game);
}

}  // namespace

void scr_loading(Game& game) {
  migrateOldSaves(game.files());
  // The cast assigns the `GlobalState` part alone and leaves the `Engine` part of `Game` as it is.
  static_cast<GlobalState&>(game) = {};
  // The start value: the stored master volume waits for the main menu.
  game.audio.masterGain = game.settings.mastervolume;
  readSaves(game);
  applySettings(game);
  createControllers(game);
  offerSeasonalHats(game);
  grantRedBall(game);
  prepareCustomFolder(game.files());
}

void scr_anticheat(Game& game) {
  // With a `totaltime` of 500, 1500 credits still pass and 1501 set the flag.
  if (game.stats.creditscurrency > game.stats.totaltime + kPlausibleSurplus) game.cheat.cheats = true;
}

}  // namespace zephlin
