/*
 * Plays the tune by lighting keys, records the notes the player steps on and judges the attempt.
 * The keys work side by side without knowing each other and meet in `game.bosses`: `pianohealth`
 * says whose stage is in play, and `pianotries` counts the notes still to enter. The first key to
 * find that count at 0 judges for all. Success lowers `pianohealth`, which wakes the next stage's
 * keys; failure speeds up the ceiling and refills the count.
 */
#include "enemies/bosses/fights.h"
#include "enemies/bosses/piano.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr double kRepressFrames = 50;
constexpr Vec2 kHintOffset{12, -20};
constexpr double kHintFrames = 20;

constexpr double kPenalty = 0.01;      ///< Added to the ceiling's speed for each wrong note.
constexpr double kPushPerSpeed = 150;  ///< A faster ceiling is pushed back further.
constexpr Vec2 kStageStart{512, 672};
constexpr Vec2 kHardModeTroop{800, 512};

bool isLast(const PianoStage& stage) { return stage.health == kPianoStages.back().health; }

/// Before the last stage, a slip also spoils every note after it.
int countMistakes(BossFights& fight, const PianoStage& stage) {
  // A slip at note 2 of 4 empties the record, so notes 2, 3 and 4 all count: 3 mistakes. In the
  // last stage it would be 1.
  int mistakes = 0;
  for (int note = 1; note <= stage.notes; ++note) {
    if (fight.pianobuttonconfirm[note] == fight.pianobutton[note]) continue;
    ++mistakes;
    if (!isLast(stage)) fight.pianobuttonconfirm = {};
  }
  return mistakes;
}

void openNextStage(Game& game, const PianoStage& won) {
  BossFights& fight = game.bosses;
  // `pianohealth` has already been lowered: 3 - 2 = 1 picks the second stage. At 0 the index would
  // run past the end, so this must not be called after the last stage.
  const PianoStage& next = kPianoStages[kPianoStages.size() - fight.pianohealth];
  for (Instance* piece : game.all(o_spiketopboss3))
    piece->y -= (won.push + kPushPerSpeed * fight.boss3spikespeed) * game.fpsfactor();
  fight.pianobuttonconfirm = {};
  fight.pianotries = next.notes;
  if (Player* player = thePlayer(game)) player->moveTo(kStageStart);
  if (!isLast(next)) return;
  // The old troops go first, so hard mode starts the last stage with just the one created next.
  game.destroy(o_enemyplayer);
  if (game.mode.hardmode) game.create(o_enemyplayer, kHardModeTroop);
}

void passStage(Game& game, const PianoStage& stage) {
  game.audio.play(snd_tada);
  --game.bosses.pianohealth;
  game.destroy(stage.keys);
  if (isLast(stage))
    game.destroy(o_enemyplayer);
  else
    openNextStage(game, stage);
}

void judge(Game& game, const PianoStage& stage) {
  const int mistakes = countMistakes(game.bosses, stage);
  if (mistakes == 0) return passStage(game, stage);
  game.bosses.boss3spikespeed += kPenalty * mistakes;
  // The refill both allows another try and keeps the other keys from judging this one again. The
  // tune is not shown a second time.
  game.bosses.pianotries = stage.notes;
  if (!game.audio.playing(snd_pianofail)) game.audio.play(snd_pianofail);
}

class HintMark : public Instance {
 public:
  void create(Game& game) override { setAlarm(0, game.scaledFrames(kHintFrames)); }
  void alarm(Game& game, int) override { game.destroy(*this); }
};

}  // namespace

void PianoKey::create(Game& game) {
  started_ = opensTheFight();
  // Keys of later stages stay invisible until `pianohealth` reaches their stage.
  image_alpha = started_ ? 1 : 0;
  if (started_) setAlarm(nextNote, game.scaledFrames(stage_.interval));
}

void PianoKey::alarm(Game& game, int number) {
  if (number == nextNote) return showNextNote(game);
  image_alpha = 1;
  game.bosses.pianotries = stage_.notes;
  setAlarm(nextNote, game.scaledFrames(stage_.interval));
}

void PianoKey::step(Game& game) {
  const bool inPlay = game.bosses.pianohealth == stage_.health;
  if (inPlay && !started_) {
    started_ = true;
    setAlarm(stageStart, 1);
  }
  const bool trodden = game.meets(*this, o_player);
  // The cooldown runs down only while the player is off the key, so standing still enters one
  // note, and repeating it means stepping away for 50 frames.
  if (inPlay && trodden && cooldown <= 0) listen(game);
  image_index = cooldown >= 0 ? kButtonDown : kButtonUp;
  if (cooldown >= 0 && !trodden) cooldown -= game.fpsfactor();
  if (inPlay && game.bosses.pianotries == 0) judge(game, stage_);
}

void PianoKey::showNextNote(Game& game) {
  // Puts out the previous note first. If the next one is the same, the key is lit again within
  // this call, and the sound and mark tell them apart.
  sprite_index = s_buttonadvantage;
  // Returning without a new alarm ends the demonstration.
  if (notesShown_ == stage_.notes) return;
  setAlarm(nextNote, game.scaledFrames(stage_.interval));
  if (game.bosses.pianobutton[++notesShown_] != button) return;
  sprite_index = s_buttonadvantage2;
  game.audio.play(snd_pickup);
  game.create(o_exclamationmarkpiano, position() + kHintOffset);
}

void PianoKey::listen(Game& game) {
  int& tries = game.bosses.pianotries;
  if (tries < 1 || tries > stage_.notes) return;
  // With 4 notes, 4 tries left fill slot 1 and the last try fills slot 4; the range check above
  // keeps the index within that.
  game.bosses.pianobuttonconfirm[stage_.notes - tries + 1] = button;
  --tries;
  cooldown = kRepressFrames;
  game.audio.play(snd_pickup);
}

void addPianoKeys(Kinds& kinds) {
  for (const PianoStage& stage : kPianoStages)
    kinds.add<PianoKey>(stage.keys, stage).sprite(s_buttonadvantage).depth(2).field("button", &PianoKey::button);
  kinds.add<HintMark>(o_exclamationmarkpiano).depth(-20);
}

}  // namespace zephlin
