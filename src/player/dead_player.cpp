/*
 * Takes the player from his death to his next attempt. `Player::death` counts the death, saves,
 * and puts remains in his place; these burst, fade and then restart the room, or end an endless
 * run whose lives are used up. In the editor the remains turn into a quicker burst that restarts
 * nothing, and the spawner brings in a new player instead. The death must be counted before the
 * remains appear, because they compare `run.deaths` with the lives.
 */
#include "player/dead_player.h"

#include "core/editor_hooks.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "platform/online/presence.h"
#include "player/effects.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr int kKindaDeadSkin = 15;
constexpr int kDeathsForKindaDeadSkin = 1000;
constexpr int kOddsOfAnEasierRun = 4;

/// Several can count for one death: a golden spike is also a spike.
struct Cause {
  // `counter` points to the member of `Statistics` to raise. `twin` is a second kind that shares
  // the counter, so touching both bullets at once still counts one bullet death.
  Kind overlapped;
  int Statistics::*counter;
  std::string_view achievement = {};
  Kind twin = {};
};

constexpr Cause kCauses[] = {
    {o_allspikes, &Statistics::totalspikedeaths},
    {o_goldenspike, &Statistics::totalgoldspikedeaths, "GOLDEN_SPIKE_DEATH"},
    {o_weirdspike, &Statistics::totalweirdspikedeaths, "WEIRD_SPIKE_DEATH"},
    {o_allinvspikes, &Statistics::totalinvisiblespikedeaths},
    {o_allvertspikes, &Statistics::totalverticalspikedeaths},
    {o_allhorispikes, &Statistics::totalhorizontalspikedeaths},
    {o_enemyplayer, &Statistics::totaltroopdeaths},
    {o_bulletleft, &Statistics::totalbulletdeaths, {}, o_bulletright},
    {o_rocket, &Statistics::totalrocketdeaths, {}, o_rocket2},
};

void countDeath(Game& game, const Player& player) {
  ++game.run.deaths;
  ++game.stats.totaldeaths;
  // Goes on after a match, since the causes overlap. The player must still exist here, because his
  // contacts are what tells the causes.
  for (const Cause& cause : kCauses) {
    if (!game.meets(player, cause.overlapped) && !game.meets(player, cause.twin)) continue;
    game.tally(cause.counter);
    if (!cause.achievement.empty()) grantAchievement(game, cause.achievement);
  }
  // Not an exact match, so statistics that are already past 1000 still unlock the skin at the next
  // death.
  if (game.stats.totaldeaths >= kDeathsForKindaDeadSkin) game.cosmetics.skin[kKindaDeadSkin] = true;
}

void easeEndlessRun(Game& game) {
  if (!game.mode.endless || game.mode.endlessrunmode != EndlessMode::normal) return;
  ++game.endlessrun.difficultyincreaseER;
  // The roll comes before the test for the lowest difficulty, so `game.random` is asked at
  // difficulty 1 too.
  if (!game.random.oneIn(kOddsOfAnEasierRun) || game.endlessrun.difficultyER == 1) return;
  game.create(o_difficultydownER);
  --game.endlessrun.difficultyER;
}

void endEndlessRunIfLost(Game& game) {
  if (!game.mode.endless || game.mode.endlessrunmode == EndlessMode::custom) return;
  if (game.cheat.infinitelivessettings) {
    game.run.hardmodelives.infinite = true;
    return;
  }
  // With 3 lives, the first and second deaths return here and the third ends the run.
  if (game.run.deaths < game.run.hardmodelives.count) return;
  game.audio.stopAll();
  endlessrunend(game, ScoreUpload::send);
  hidehud(game);
  clearPresenceTimer(game);
  // Dying in the death room itself must not enter it again.
  if (game.room() != r_hardmodedeathroom) game.gotoRoom(r_hardmodedeathroom);
}

void matchSkin(Game& game, Instance& remains) {
  // A skin that is not listed keeps the usual remains.
  switch (game.cosmetics.skinselected) {
    case skin::block: remains.sprite_index = s_blockplayerdead; break;
    case skin::hexagon: remains.sprite_index = s_hexagonplayerdead; break;
    case skin::ball: remains.moveTo(remains.position() + Body::kHalf); break;
    case skin::bomber: game.create(o_explosionbomber, remains.position() + Body::kHalf); break;
  }
}

/// What is left of a body: it bursts, is tossed up and fades as it falls.
class Burst : public Instance {
 protected:
  // `frames` is how many frames at 60 a second one real frame stands for, so the burst lasts
  // equally long at any rate.
  void burst(Game& game, double mostDrift, double frames) {
    image_speed = frames * kAnimationSpeed;
    tumble_ = Tumble::tossed(game.looks, mostDrift, frames);
  }

  /// False once it has faded out.
  bool drift(double frames, double lift, double pull, double fade) {
    // The animation plays once: at frame 5 it stops, and the clamp below takes back a step that
    // went beyond it.
    image_speed = image_index < kLastFrame ? frames * kAnimationSpeed : 0;
    image_index = std::min(image_index, kLastFrame);
    return tumble_.advance(*this, frames, lift, pull, fade);
  }

 private:
  static constexpr double kAnimationSpeed = 1.0 / 3;
  static constexpr double kLastFrame = 5;

  Tumble tumble_;
};

/// Fades for two thirds of a second and then restarts the room.
class DeadPlayer : public Burst {
 public:
  void create(Game& game) override {
    burst(game, kDrift, game.fpsfactor());
    game.audio.stop(snd_youfellformytrap);
    // The editor's remains are of another kind, which the spawner looks for before it brings the
    // player back.
    Instance& remains = game.inEditor() ? game.change(*this, o_playerdeadLE) : *this;
    // Noted before `matchSkin`, which may move the remains.
    game.run.gameoverplayerX = x;
    game.run.gameoverplayerY = y;
    endEndlessRunIfLost(game);
    matchSkin(game, remains);
  }

  void step(Game& game) override {
    // `drift` is not called during a pause, so falling and fading wait too; its next call sets the
    // animation speed again.
    if (game.paused())
      image_speed = 0;
    else if (!drift(game.fpsfactor(), kLift, kPull, kFade))
      beginNextAttempt(game);
  }

 private:
  static constexpr double kDrift = 2.5;
  static constexpr double kLift = 5;
  static constexpr double kPull = 0.25;
  // In each frame at 60 a second: 1 / 0.025 makes 40 frames, or two thirds of a second.
  static constexpr double kFade = 0.025;

  void beginNextAttempt(Game& game) {
    // The death room is not restarted; there the remains just disappear.
    if (game.room() != r_hardmodedeathroom) game.restartRoom();
    game.destroy(*this);
    scr_savegame(game);
  }
};

/// The quicker burst of the editor's play-test, which restarts nothing.
class QuickBurst : public Burst {
 public:
  // Passes 1 instead of `fpsfactor()`, so this burst is counted in real frames.
  void create(Game& game) override { burst(game, kDrift, 1); }
  void step(Game& game) override {
    if (!drift(1, kLift, kPull, kFade)) game.destroy(*this);
  }

 private:
  static constexpr double kDrift = 5;
  static constexpr double kLift = 7;
  static constexpr double kPull = 0.5;
  static constexpr double kFade = 0.05;
};

/// Where the player starts in a custom level.
class Spawner : public Placeable {
 public:
  // Reached in Workshop play, where `placed` sets the alarm: the player appears once and the
  // spawner goes, leaving no one to respawn him.
  void alarm(Game& game, int) override {
    spawn(game);
    game.destroy(*this);
  }

  void step(Game& game) override {
    // The rest belongs to the editor, where the spawner stays as a marker that is visible while
    // building and hidden while playing.
    if (game.mode.workshop) return;
    const bool building = game.editor.LEMode == EditorMode::build;
    image_alpha = building ? 1 : 0;
    if (building)
      game.destroy(o_player);
    else if (!game.exists(o_player) && --leveleditorrespawncooldown <= 0)
      respawn(game);
  }

  void mouseHeld(Game& game, MouseButton button) override {
    const ColorCode color = colorToolOf(game.editor.LES);
    // Painting the marker with a colour tool chooses the colour the player starts in. Any other
    // tool leaves it alone.
    if (button != MouseButton::left || !onOwnPage(game) || !handEditing(game) || color == ColorCode::none) return;
    game.editor.defaultcolorLE = color;
    sprite_index = plainSprite(color);
  }

 private:
  static constexpr int kFramesBetweenTries = 3;

  void placed(Game& game) override {
    if (game.mode.workshop) return setAlarm(0, 1);
    image_speed = 0;
    mask_index = s_leveleditorhitbox;
    sprite_index = plainSprite(game.editor.defaultcolorLE);
  }

  void respawn(Game& game) {
    // Set before the check for remains, so that while they are still fading the next try comes
    // three steps later.
    leveleditorrespawncooldown = kFramesBetweenTries;
    if (game.exists(o_playerdeadLE)) return;
    game.destroy(o_playerdead);
    spawn(game);
  }

  void spawn(Game& game) {
    Player& player = game.create<Player>(o_player, position());
    // Must be set before `roomStart`, so that the player starts the room in the level's colour.
    game.run.color = game.editor.defaultcolorLE;
    player.roomStart(game);
  }

  int leveleditorrespawncooldown = 2;
};

}  // namespace

void takeBackCoin(Game& game) {
  // Clears the flag as it reads it, so a second call does not take another coin away.
  if (std::exchange(game.run.pickup, false)) --game.run.special;
}

void Player::death(Game& game) {
  // Several things can kill him in the same frame; this keeps it at one death.
  if (!alive()) return;
  game.presence().presence_set_small_image("dead", "Just Died");
  countDeath(game, *this);
  // An unbeaten second boss is back at full health for the next attempt.
  if (game.room() == r_boss2 && !game.run.boss[2]) game.bosses.boss2health = kHammerHealth;
  easeEndlessRun(game);
  scr_savestats(game);

  // In zero gravity the remains start half a cell up and to the left: (100, 100) becomes (84, 84).
  Instance& remains = game.create(o_playerdead, zerogrv ? position() - Body::kHalf : position());
  if (game.cosmetics.skinselected == skin::ball) remains.moveTo(remains.position() - Body::kHalf);
  game.destroy(*this);

  // Before the save below, or the run would be stored with a coin that he lost by dying.
  takeBackCoin(game);
  playSound(game, snd_dead);
  scr_savegame(game);
  if (game.inEditor() && game.exists(o_enemyplayer)) {
    // Clears the troops out of the play-test, and `o_boredomblock` with them; without a troop both
    // steps are skipped.
    game.destroy(o_enemyplayer);
    game.destroy(o_boredomblock);
  }
}

void addDeadPlayers(Kinds& kinds) {
  kinds.add<DeadPlayer>(o_playerdead).depth(-20);
  kinds.add<QuickBurst>(o_playerdeadLE).depth(-20);
  placeable(kinds.add<Spawner>(o_playerspawner), {.pick = 0, .eraseSound = {}}).in(o_leveleditorloadplacement);
}

}  // namespace zephlin
