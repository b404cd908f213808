// The first boss, which cannot be shot: a button on the floor fires a cannon at it.

#include <algorithm>
#include <array>

#include "core/music.h"
#include "core/rewards.h"
#include "elements/elements.h"
#include "enemies/bosses/fights.h"
#include "player/effects.h"

namespace zephlin {
namespace {

constexpr int kWorld = 1;
constexpr int kMadSkin = 3;

struct Phase {
  Sound track;
  int shortestReload;
  int longestReload;
};

// Indexed by hits taken. The reloads are bounds in frames, and the number of rows is also the
// boss's health.
constexpr std::array<Phase, 3> kPhases{{
    {m_hotdogtimephase1, 30, 40},
    {m_hotdogtimephase2, 28, 36},
    {m_hotdogtimephase3, 24, 34},
}};

/// Squirts sauce at the player in its arena, and is a toy to click anywhere else.
class HotDog : public Instance {
 public:
  void create(Game& game) override;
  void alarm(Game& game, int number) override;
  void step(Game& game) override;
  void mouseEnter(Game& game) override;
  void mouseLeave(Game& game) override;
  void mousePressed(Game& game, MouseButton button) override;

  void takeHit(Game& game);

 private:
  // The values are alarm numbers, so the three can run side by side.
  enum Alarm { unswell, secondShot, resumeFire };

  static constexpr int kHealth = kPhases.size();
  static constexpr double kRestAngle = -30;
  static constexpr double kRockingPull = 0.04;
  static constexpr double kSpinFrames = 19;
  static constexpr double kSpinSpeed = 20;
  static constexpr double kSwell = 1.05;
  static constexpr double kSwellFrames = 3;
  static constexpr double kDazedFrames = 50;
  static constexpr int kMercyDeaths = 30;  ///< From here on, giants are rarer.

  // A valid index into kPhases while hp is 1 to 3, giving 2 to 0. At hp 0 it would be past the
  // end, which is why takeHit goes to explode at once.
  int hitsTaken() const { return kHealth - hp; }
  void keepMusicGoing(Game& game) const;
  void rock(double tick);
  void spin(double tick);
  void attack(Game& game);
  Kind storySauce(Game& game) const;
  Kind hardSauce(Game& game);
  static Kind eitherSauce(Game& game) { return game.random.oneIn(2) ? o_mayonese : o_ketchup; }
  void flinch(Game& game);
  void explode(Game& game);

  int hp = kHealth;
  double timer = 100;
  bool littlepause = false;  ///< Too dazed to fire.
  bool bosshit1 = false;     ///< Spinning.
  double rotate = 0;
  double animation = -0.5;           ///< The rocking, in degrees a frame.
  bool direction_animation = false;  ///< `animation` is falling.
};

void HotDog::create(Game& game) {
  // The explosion makes the door if this is the arena, and the flag makes the last line of create
  // remove the boss.
  if (game.cheat.berserk) {
    game.audio.stopAll();
    game.create(o_explosion, position());
    game.run.boss[kWorld] = true;
  }
  game.bosses.boss1finalattack = false;
  image_angle = kRestAngle;
  if (game.menu.nostalgia) sprite_index = s_oldhotdog;
  if (game.run.boss[kWorld]) game.destroy(*this);
}

void HotDog::alarm(Game& game, int number) {
  if (number == unswell) setScale(1);
  if (number == secondShot) game.create(eitherSauce(game), position());
  if (number == resumeFire) littlepause = false;
}

// The music is tended before the pause check, so it goes on during a pause. Rocking and spinning
// happen in any room, firing just in the arena.
void HotDog::step(Game& game) {
  const bool fighting = game.room() == r_boss1;
  if (fighting) keepMusicGoing(game);
  if (game.paused()) return;
  rock(game.fpsfactor());
  image_index = hitsTaken();
  if (bosshit1) spin(game.fpsfactor());
  if (!fighting) return;
  if (timer < 0) attack(game);
  timer -= game.fpsfactor();
}

void HotDog::mouseEnter(Game& game) {
  if (game.room() == r_support) game.window.cursor = Cursor::hand;
}

void HotDog::mouseLeave(Game& game) {
  if (game.room() == r_support) game.window.cursor = Cursor::arrow;
}

void HotDog::mousePressed(Game& game, MouseButton button) {
  if (game.room() != r_support || button != MouseButton::left) return;
  grantAchievement(game, "CLICK_THE_HOTDOG");
  // A click gives the look of a hit but costs no health.
  flinch(game);
}

// Stopping the track is what changes the music: in the next step keepMusicGoing finds none playing
// and starts the one for the new health. After the first hit hp is 2, so that is the second track.
void HotDog::takeHit(Game& game) {
  flinch(game);
  game.audio.stop(m_hotdogtimephase1);
  game.audio.stop(m_hotdogtimephase2);
  // The last hit returns here, with no daze and no alarm to end it.
  if (--hp == 0) return explode(game);
  littlepause = true;
  setAlarm(resumeFire, game.scaledFrames(kDazedFrames));
}

void HotDog::keepMusicGoing(Game& game) const {
  if (std::ranges::none_of(kPhases, [&](const Phase& phase) { return game.audio.playing(phase.track); }))
    playMusicOnce(game, kPhases[hitsTaken()].track);
}

// The speed climbs past 1, turns, falls past -1 and turns again, which makes the angle sway.
// During a spin the speed keeps changing but the angle is left to spin.
void HotDog::rock(double tick) {
  if (!bosshit1) image_angle += animation;
  animation += (direction_animation ? -kRockingPull : kRockingPull) * tick;
  if (std::abs(animation) > 1) direction_animation = animation > 0;
}

// At a tick of 1, rotate is 1 to 18 in the turning steps, and 18 times 20 degrees is one full
// turn, so the boss ends at the angle it had. Changing either constant alone would leave it
// tilted. The spin is over once rotate passes 19.
void HotDog::spin(double tick) {
  rotate += tick;
  if (rotate < kSpinFrames) image_angle += kSpinSpeed * tick;
  if (rotate > kSpinFrames) bosshit1 = false;
}

// A dazed boss skips the shot but still swells and reloads, so the shot is lost and not put off.
void HotDog::attack(Game& game) {
  if (!littlepause) {
    if (hp == 1) game.bosses.boss1finalattack = true;
    // An empty kind counts as false, so a feint creates nothing here.
    if (const Kind sauce = game.mode.hardmode ? hardSauce(game) : storySauce(game)) game.create(sauce, position());
  }
  const Phase& phase = kPhases[hitsTaken()];
  timer = game.random.whole(phase.shortestReload, phase.longestReload);
  setScale(kSwell);
  setAlarm(unswell, kSwellFrames);
}

// At hp 1 ketchup comes 3 times in 4. A giant comes 1 time in 4 * 3 = 12, and from 30 deaths on 1
// time in 4 * 5 = 20; the rest is plain mayonese.
Kind HotDog::storySauce(Game& game) const {
  if (hp == 3) return o_ketchup;
  if (hp == 2) return game.random.oneIn(3) ? o_mayonese : o_ketchup;
  if (!game.random.oneIn(4)) return o_ketchup;
  return game.random.oneIn(game.run.deaths < kMercyDeaths ? 3 : 5) ? o_giantmayonese : o_mayonese;
}

/// No kind when the shot is only a feint, with the real one to follow.
Kind HotDog::hardSauce(Game& game) {
  constexpr double kFeintFrames = 10;
  constexpr double kDoubleShotFrames = 12;
  constexpr std::array kLastPhase{o_mayonese, o_ketchup, o_mayonese, o_giantmayonese, o_giantketchup};
  // An index into kLastPhase, not a kind: the mayonese at 2 is followed by a second shot, the one
  // at 0 is not. Reordering the list changes which shot is doubled.
  constexpr int kDoubleShot = 2;

  if (hp == 2) return eitherSauce(game);
  if (hp == 3) {
    // One shot in 16 is a feint: the boss swells as usual, and the sauce comes 10 frames later
    // from the alarm.
    if (!game.random.oneIn(16)) return o_ketchup;
    setAlarm(secondShot, kFeintFrames);
    return {};
  }
  const int shot = game.random.whole(0, kLastPhase.size() - 1);
  if (shot == kDoubleShot) setAlarm(secondShot, kDoubleShotFrames);
  return kLastPhase[shot];
}

// Resetting rotate makes a hit during a spin start a whole new turn.
void HotDog::flinch(Game& game) {
  rotate = 0;
  bosshit1 = true;
  sparkles(game, cellCentre(*this), c_yellow);
  game.audio.play(snd_hitboss);
}

void HotDog::explode(Game& game) {
  game.create(o_explosion, position());
  game.destroy(*this);
  // Set before recordVictory, which saves the skins.
  game.cosmetics.skin[kMadSkin] = true;
  recordVictory(game, kWorld);
  game.hooks().retypeNarrator(game);
  game.audio.play(snd_explosionboss);
  // The other two tracks were stopped in takeHit.
  game.audio.stop(m_hotdogtimephase3);
}

/// Fires the cannon, once it has had time to load.
class FiringButton : public Instance {
 public:
  // Invisible until loaded, then it fades in over 1 / 0.025 = 40 frames.
  FiringButton() { image_alpha = 0; }

  void alarm(Game& game, int) override { game.create(o_bulletright, kMuzzle); }

  void step(Game& game) override {
    if (game.paused()) return;
    // The count does not run during a pause. It keeps falling below 0 once loaded, and ready stays
    // true until a press sets it back to 700.
    timer -= game.fpsfactor();
    if (!ready()) return;
    image_index = kButtonUp;
    image_alpha = std::min(1.0, image_alpha + kFadeIn * game.fpsfactor());
  }

  void press(Game& game) {
    // Makes a player who stays on the button fire once per load, since the press itself ends
    // readiness.
    if (!ready()) return;
    image_index = kButtonDown;
    image_alpha = 1;
    timer = kLoadingFrames;
    game.audio.play(snd_pickup);
    setAlarm(0, kFuseFrames);
  }

 private:
  static constexpr Vec2 kMuzzle{162, 260};
  static constexpr double kLoadingFrames = 700;
  static constexpr double kFuseFrames = 20;
  static constexpr double kFadeIn = 0.025;

  bool ready() const { return timer < 1; }

  double timer = kLoadingFrames;
};

/// Only a look: the button fires from its muzzle even when ketchup has broken it.
class CannonProp : public Instance {
 public:
  // Broken comes before firing. With hp at 12 it takes 13 hits of ketchup to get below 0.
  void step(Game& game) override { image_index = hp < 0 ? broken : game.exists(o_bulletright) ? firing : idle; }
  void wear(Game&) { --hp; }

 private:
  enum Frame { idle, firing, broken };

  int hp = 12;
};

}  // namespace

void addHotDogFight(GameContent& content) {
  Kinds& kinds = content.kinds;
  // The bullet that FiringButton creates is what reaches takeHit.
  kinds.add<HotDog>(o_evilhotdog).depth(-50).collides(o_bulletright, &HotDog::takeHit);
  kinds.add<FiringButton>(o_buttonadvantage)
      .sprite(s_buttonadvantage2)
      .depth(2)
      .collides(o_player, &FiringButton::press);
  kinds.add<CannonProp>(o_shooteradvantage).collides(o_ketchup, &CannonProp::wear);
  addSauces(kinds);
  content.rooms.onEnter(r_boss1, [](Game& game) { openFight(game, "Hotdog Boss"); });
}

}  // namespace zephlin
