/*
 * Sets the gains of tracks and effects from the volume settings, starts the music of each story
 * section and bends the pitch of level tracks. Gain and playback are separate steps: the play
 * helpers set a gain and then start the sound, while the fades touch the gain alone. The section
 * functions go through `playSection`, which applies the volume table before it turns to a track.
 * Two controllers do the timed work: one reapplies the table by alarm, the other carries a pitch
 * from frame to frame.
 */
#include "core/music.h"

#include <fmt/format.h>

#include "core/core.h"
#include "core/game.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

// clang-format off
constexpr Sound kTableTracks[] = {
    m_basics, m_bossprepare, m_bosswin, m_breakfromcorruption, m_corruptedworld, m_emptyambient, m_everythingismoving,
    m_funmodelevels, m_funmodelevels2, m_funmodelevels3, m_funmodelevels4, m_gameover, m_goodending, m_hammertime,
    m_hatmerchant, m_heartbeat, m_heaven, m_justonline, m_kingintro, m_kingsmarch, m_lavatime, m_lesscorruption,
    m_leveleditor, m_mainmenu, m_multiplayerfight, m_neoncolor, m_owthespikes, m_pianotime, m_readyornot, m_tale,
    m_thecastle, m_troopsincoming, m_underwater, m_warp, m_wearefinallyhere, m_world6,
};

constexpr Sound kTableEffects[] = {
    snd_bang, snd_blockbreak1, snd_blockbreak2, snd_blockbreak3, snd_cashsound, snd_coin, snd_dead, snd_enemyjump,
    snd_gravity, snd_gunvoice, snd_hitboss, snd_jump, snd_key, snd_ladder, snd_noammo, snd_pianofail, snd_pickup,
    snd_portal, snd_reload, snd_rocket, snd_shooter, snd_spaceship, snd_speed, snd_tada, snd_torch, snd_troopattack1,
    snd_troopattack2, snd_troopattack3, snd_troopattack4, snd_troopattack5, snd_troopattack6, snd_troopattack7,
    snd_troopattack8, snd_troopdead, snd_troopidle1, snd_troopidle2, snd_troopidle3, snd_troopidle4, snd_troopidle5,
    snd_troopidle6, snd_troopidle7, snd_youfellformytrap,
};

/// The tracks of levels, whose pitch follows the player.
constexpr Sound kDistortedTracks[] = {
    m_basics, m_blocktension, m_bosswin, m_corruptedworld, m_emptyambient, m_everythingismoving, m_forthefans,
    m_funmodelevels, m_funmodelevels2, m_funmodelevels3, m_funmodelevels4, m_hammertime, m_heartbeat, m_heaven,
    m_kingsmarch, m_kingsthrone, m_lavatime, m_lesscorruption, m_multiplayerfight, m_neoncolor, m_owthespikes,
    m_pianotime, m_readyornot, m_somethingswrong, m_stealth, m_thecastle, m_troopsincoming, m_underwater, m_warp,
    m_wearefinallyhere, m_world6,
};
// clang-format on

/// Effects that play at another share of the sound volume.
constexpr std::pair<Sound, double> kScaledEffects[] = {
    {snd_explosionboss, 0.5}, {snd_smallexplosion, 0.5}, {snd_newhighscore, 1.5}};

constexpr double kInaudible = 0.01;

// `replaced` defaults to an empty `Sound`, which tests false, so sections with no track to stop
// leave it out. For world 3 with `hardmode` set, the presence reads "Hard Mode - World 3".
void playSection(Game& game, int world, Sound track, Sound replaced = {}) {
  musicandsoundvolumefix(game);
  if (game.mode.endless) return;
  if (replaced) game.audio.stop(replaced);
  game.presence().presence_set_details(fmt::format("{} Mode - World {}", game.mode.hardmode ? "Hard" : "Story", world));
  // A track that is already playing is left alone, so a second call from the same section does not
  // start it over.
  loopUnlessPlaying(game, track);
}

/// Applies the volume table when it is created, and again after `repeatAfter` frames unless that is 0.
class VolumeSetter : public Instance {
 public:
  explicit VolumeSetter(int repeatAfter) : repeatAfter_(repeatAfter) {}

  void create(Game& game) override {
    musicandsoundvolumefix(game);
    setAlarm(0, repeatAfter_);
  }
  void alarm(Game& game, int) override { musicandsoundvolumefix(game); }

 private:
  int repeatAfter_;
};

/// Winds the music down while the player is dead, and plays it faster or slower in the speed zones.
class MusicDistortion : public Instance {
 public:
  // With the setting on and no player, the pitch winds down, except in the editor, where it holds
  // its last value. The whole list gets the pitch each step, so nothing here has to know which
  // track is playing.
  void step(Game& game) override {
    if (!game.settings.musicdistortionsettings) {
      pitchspeed = 1;
    } else if (game.exists(o_player)) {
      followPlayer(game);
    } else if (!game.inEditor()) {
      windDown(game);
    }
    for (Sound track : kDistortedTracks) game.audio.setPitch(track, pitch);
  }

 private:
  static constexpr double kRecovery = 0.02;
  static constexpr double kFollowWeight = 0.02;
  static constexpr double kWindDown = 0.01;
  static constexpr std::pair<double, double> kPitchByWalkSpeed[] = {{2.8, 0.8}, {4, 1}, {5.5, 1.2}, {8.5, 1.35}};

  void followPlayer(Game& game) {
    // A steady step on top of the easing below brings the music back after a wind-down: at an
    // `fpsfactor` of 1 it adds 0.02 a frame. The editor never winds down and makes do with the
    // easing.
    if (!game.inEditor() && pitch < pitchspeed) pitch += kRecovery * game.fpsfactor();
    const double walksp = game.hooks().playerWalkSpeed(game);
    for (const auto& [walkSpeed, target] : kPitchByWalkSpeed) {
      // Speeds match exactly, not by range: 5.5 sets a target of 1.2, while 5 has no row and keeps
      // the previous target.
      if (walksp == walkSpeed) pitchspeed = target;
    }
    ease(pitch, pitchspeed, kFollowWeight * game.fpsfactor());
  }

  void windDown(Game& game) {
    // At an `fpsfactor` of 1, pitch 1 falls to 0 in 100 frames, and `max` keeps it from going
    // negative.
    pitch = std::max(0.0, pitch - kWindDown * game.fpsfactor());
    // The next player starts from the normal target, not from that of the speed zone the last one
    // was in.
    pitchspeed = 1;
  }

  double pitch = 1;
  double pitchspeed = 1;
};

}  // namespace

void loopUnlessPlaying(Game& game, Sound track) {
  if (!game.audio.playing(track)) game.audio.loop(track);
}

void playMusic(Game& game, Sound track) {
  // Set even when the track is playing, so this also brings a faded-out track back up, which
  // `loopUnlessPlaying` alone would leave silent.
  game.audio.setGain(track, game.settings.musicvolume);
  loopUnlessPlaying(game, track);
}

void playMusicOnce(Game& game, Sound track) {
  // Comes before the gain is touched, so unlike `playMusic` a call during playback does not
  // disturb a fade.
  if (game.audio.playing(track)) return;
  game.audio.setGain(track, game.settings.musicvolume);
  game.audio.play(track);
}

void playSound(Game& game, Sound sound) {
  game.audio.setGain(sound, game.settings.soundvolume);
  game.audio.play(sound);
}

void fadeIn(Game& game, Sound track, double milliseconds) {
  game.audio.setGain(track, game.settings.musicvolume, milliseconds);
}

void fadeOut(Game& game, Sound track, double milliseconds) { game.audio.setGain(track, 0, milliseconds); }

void musicandsoundvolumefix(Game& game) {
  for (Sound track : kTableTracks) fadeIn(game, track, kQuickFade);
  if (game.room() == r_easteregg1 && game.settings.musicvolume < kInaudible) game.audio.stop(m_warp);
  // Has to follow the loop, which has just aimed `m_warp` at the music volume.
  if (game.room() == r_lvl38) fadeOut(game, m_warp, kQuickFade);
  for (Sound effect : kTableEffects) game.audio.setGain(effect, game.settings.soundvolume);
  // The share multiplies the setting: at a sound volume of 0.8, `snd_newhighscore` gets 1.2 and
  // `snd_explosionboss` 0.4. `playSound` sets the plain volume instead.
  for (const auto& [effect, share] : kScaledEffects) game.audio.setGain(effect, game.settings.soundvolume * share);
}

void music1bugfix(Game& game) { playSection(game, 1, m_basics); }
void music2bugfix(Game& game) { playSection(game, 2, m_owthespikes); }
void music3bugfix(Game& game) { playSection(game, 3, m_everythingismoving, m_somethingswrong); }
// Outside endless runs, this section and `music6bugfix` each stop the other's track, so neither is
// left running under the other.
void music4bugfix(Game& game) { playSection(game, 4, m_corruptedworld, m_breakfromcorruption); }
void music5bugfix(Game& game) { playSection(game, 5, m_thecastle); }
void music6bugfix(Game& game) { playSection(game, 4, m_breakfromcorruption, m_corruptedworld); }
void music7bugfix(Game& game) { playSection(game, 4, m_lesscorruption); }

void addMusicControllers(Kinds& kinds) {
  kinds.add<VolumeSetter>(o_volumebugfix, 0);
  kinds.add<VolumeSetter>(o_musicvolumecreator, 30);
  // Persistent, so that the pitch carries over a room change instead of starting again at 1.
  kinds.add<MusicDistortion>(o_musicdistortion).persistent();
}

}  // namespace zephlin
