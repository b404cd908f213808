// What reaching the open door means in each mode.

#include <fmt/format.h>

#include <algorithm>

#include "core/run.h"
#include "core/saves.h"
#include "platform/online/presence.h"
#include "player/player.h"

namespace zephlin {
namespace {

/// The door counts from this far above it.
constexpr double kDoorReach = 3;
/// Seconds that a finished level takes off the prize wheel's cooldown.
constexpr double kWheelBonus = 20;
constexpr double kChallengeWheelBonus = 10;
constexpr double kHighestRecordPitch = 1.6;

/// The seconds that a finished level adds to the limit of the two timed difficulties.
double timeBonus(const Game& game) {
  switch (game.mode.hardmodedifficulty) {
    case 6: return 10 + game.run.time / 90;
    case 7: return 8 + game.run.time / 80;
    default: return 0;
  }
}

void finishLevel(Game& game) {
  game.run.pickup = false;
  scr_loadsettings(game);
  ++game.stats.totallevelcompleted;
  scr_savestats(game);
  // The calendar takes the player on to the next day by its name: a day built from a record has no room after it.
  if (!game.mode.calendar) game.gotoNextRoom();
  game.stats.wheeltimeleft -= game.mode.challenges ? kChallengeWheelBonus : kWheelBonus;
  scr_resetcheckpointdata(game);
  game.run.timeleftHM += timeBonus(game);
  scr_savegame(game);
}

void cheerRecord(Game& game, int record) {
  const int score = game.endlessrun.endlesslevel;
  if (score <= record) return;
  const double pitch = record > 0 ? (score - 1.0) / record : kHighestRecordPitch;
  game.audio.setPitch(snd_newhighscore, std::min(pitch, kHighestRecordPitch));
  game.audio.play(snd_newhighscore);
}

void finishEndlessLevel(Game& game) {
  game.hooks().randomlevel(game);
  ++game.stats.totallevelcompleted;
  ++game.endlessrun.endlesslevel;
  game.hooks().scr_checkachievements(game);

  const EndlessMode mode = game.mode.endlessrunmode;
  if (mode == EndlessMode::normal) cheerRecord(game, game.records.newendlesslevelhighscore);
  if (mode == EndlessMode::oldSchool) cheerRecord(game, game.records.endlesslevelhighscore);
  if (game.cheat.infinitelivessettings) return;
  const char* variant = mode == EndlessMode::oldSchool ? "O.S " : mode == EndlessMode::custom ? "Custom " : "";
  game.presence().presence_set_details(
      fmt::format("Playing {}Endless Run [Score: {}]", variant, game.endlessrun.endlesslevel));
}

/// The banner's face that says the level was verified.
constexpr int kVerifiedBanner = 2;

/// The editor's door only looks locked, so the keys are counted here.
void finishPlayTest(Game& game, Player& player) {
  if (game.exists(o_key)) return;
  game.editor.LEMode = EditorMode::build;
  game.editor.LEVerified = true;
  clearPresenceTimer(game);
  for (Kind kind : {o_time, o_timecounter, o_deathcounter, o_savedandloaded}) game.destroy(kind);
  game.create(o_savedandloaded).image_index = kVerifiedBanner;
  game.destroy(player);
}

}  // namespace

void Player::leaveByDoor(Game& game) {
  if (!game.meets(*this, o_door, 0, kDoorReach)) return;
  if (game.inEditor()) return finishPlayTest(game, *this);
  game.mode.endless ? finishEndlessLevel(game) : finishLevel(game);
  if (game.mode.calendar) game.hooks().finishCalendarDay(game);
}

}  // namespace zephlin
