// The third boss: repeat its tune three times before the ceiling comes down, and the ceiling turns on it.

#include "enemies/bosses/piano.h"

#include "core/music.h"
#include "core/text.h"
#include "enemies/bosses/fights.h"

namespace zephlin {
namespace {

// The index of this boss in `run.boss`.
constexpr int kWorld = 3;
constexpr Vec2 kDoor{832, 640};

class Piano : public Instance {
 public:
  void create(Game& game) override {
    image_speed = game.fpsfactor();
    // Started before the cheat is looked at, because blowUp() stops this music again.
    playMusic(game, m_pianotime);
    if (game.cheat.berserk) {
      blowUp(game);
      game.destroy(o_spiketopboss3);
    }
    compose(game);
    setAlarm(0, kWarmUpFrames);
  }

  void alarm(Game& game, int) override {
    const PianoStage& first = kPianoStages.front();
    // The keys of the first stage count as started from their creation and skip the alarm that
    // sets `pianotries` for later stages, so the piano sets it for them.
    if (game.bosses.pianohealth == first.health) game.bosses.pianotries = first.notes;
  }

  void step(Game& game) override {
    // Playing the last stage right is not enough: the ceiling must also come back down, or up, to
    // touch the piano.
    if (game.bosses.pianohealth > 0 || !game.meets(*this, o_spiketopboss3)) return;
    blowUp(game);
    recordVictory(game, kWorld);
    game.destroy(*this);
  }

 private:
  static constexpr double kCeilingSpeed = 0.1;
  static constexpr double kWarmUpFrames = 30;
  static constexpr int kKeys = 6;

  static void compose(Game& game) {
    BossFights& fight = game.bosses;
    // Slot 0 gets a note too, but the keys count from 1 and do not read it.
    for (int& note : fight.pianobutton) note = game.random.whole(1, kKeys);
    // The cleared slots hold 0, which equals no note from 1 to 6, so a note not yet played cannot
    // pass for a right one.
    fight.pianobuttonconfirm = {};
    fight.pianotries = 1;
    fight.pianohealth = kPianoStages.front().health;
    fight.boss3spikespeed = kCeilingSpeed;
  }

  void blowUp(Game& game) const {
    game.create(o_explosion, position());
    game.create(o_door, kDoor);
    game.audio.play(snd_explosionboss);
    game.audio.stop(m_pianotime);
    // enterArena() reads this flag on a later visit and then leaves out the fight.
    game.run.boss[kWorld] = true;
  }
};

// The pieces share one speed in `game.bosses`, so they come down together and a change made by one
// moves them all.
class CeilingPiece : public Instance {
 public:
  void create(Game& game) override {
    // Piano::compose() writes the same speed, so whichever is created last decides how fast the
    // ceiling starts.
    game.bosses.boss3spikespeed = kCrawl;
    image_index = game.looks.whole(0, 5);
  }

  void step(Game& game) override {
    const double pace = game.bosses.boss3spikespeed * game.fpsfactor();
    const bool creeping = game.bosses.pianohealth > 0;
    // A pause holds the ceiling only while it creeps; once the piano has no health left, it moves
    // on regardless.
    if (creeping && game.paused()) return;
    image_speed = pace * kGearing;
    if (creeping)
      y += pace;
    else if (spikeremoved)
      game.destroy(*this);
    else
      turnOnThePiano(game);
  }

  void outsideRoom(Game& game) override { game.destroy(*this); }

  bool spikeremoved = false;  ///< Has no room to turn over, and vanishes instead.

 private:
  static constexpr double kCrawl = 0.01;
  static constexpr double kGearing = 4;
  static constexpr double kTurnSpeed = 5;
  static constexpr double kUpright = 180;
  static constexpr double kThrust = 0.01;  ///< Every piece adds its own.

  // Turns the piece over first and lifts it afterwards. At 5 degrees a frame it is upright after
  // 36 frames.
  void turnOnThePiano(Game& game) {
    if (image_angle < kUpright) image_angle += kTurnSpeed * game.fpsfactor();
    if (image_angle <= kUpright - kTurnSpeed) return;
    // Takes off what a larger step may have turned too far.
    image_angle = kUpright;
    y -= game.bosses.boss3spikespeed * game.fpsfactor();
    // The speed is shared, so the gain grows with the number of pieces: ten of them add 0.1 in a
    // frame.
    game.bosses.boss3spikespeed += kThrust * game.fpsfactor();
  }
};

/// For developers, to place in the arena while tuning it.
class FightReadout : public Instance {
 public:
  // From top to bottom: notes still to play, stages left, and the ceiling's speed.
  void drawOverlay(Game& game) override {
    game.draw.text(10, 10, numberText(game.bosses.pianotries));
    game.draw.text(10, 40, numberText(game.bosses.pianohealth));
    game.draw.text(10, 70, numberText(game.bosses.boss3spikespeed));
  }
};

void enterArena(Game& game) {
  openFight(game, "Piano Boss");
  // An arena already won needs its door put back and the keys of the three stages cleared; if a
  // door is there, nothing is left to do.
  if (!game.run.boss[kWorld] || game.exists(o_door)) return;
  for (const PianoStage& stage : kPianoStages) game.destroy(stage.keys);
  game.create(o_door, kDoor);
}

}  // namespace

void addPianoFight(GameContent& content) {
  Kinds& kinds = content.kinds;
  kinds.add<Piano>(o_pianoboss).depth(3);
  // The field lets single pieces be marked as lacking the room to turn.
  kinds.add<CeilingPiece>(o_spiketopboss3).depth(-20).in(o_hazard).field("spikeremoved", &CeilingPiece::spikeremoved);
  kinds.add<FightReadout>(o_boss3debug).pureDraw();
  addPianoKeys(kinds);
  content.rooms.onEnter(r_boss3, enterArena);
}

}  // namespace zephlin
