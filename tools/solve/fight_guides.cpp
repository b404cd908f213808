/*
 * Scores games in the boss rooms for the search: a cost that falls as the fight advances, and a
 * stage that tells unlike situations apart. fightGuide picks a guide by room, and those defined
 * here build their estimates with estimateOf, which weighs errands against distance in cells. The
 * hammer and lava guides wrap the path guide and add the button presses still missing. Progress is
 * kept by the caller with the game, so one guide can judge many games in turn.
 */
#include "solve/fight_guides.h"

#include <algorithm>

#include "enemies/bosses/piano.h"
#include "player/player.h"
#include "solve/chart.h"

namespace zephlin {
namespace {

/// Stays by the button for three presses, then by the place where the door will be.
class HotDogGuide : public Guide {
 public:
  // The frame with 1 left on the alarm stands for the press, so a press is counted once however
  // long its alarm runs.
  void observe(Game& game, int& presses) override { presses += game.first(o_buttonadvantage)->framesToAlarm(0) == 1; }

  Estimate estimate(Game& game, int presses) override {
    constexpr int kPresses = 3;
    constexpr Vec2 kDoor{834, 640};
    const Instance& button = *game.first(o_buttonadvantage);
    // A running alarm counts as a press ahead of observe. With 1 press counted and 40 frames to
    // go, 3 - 1 - 1 leaves 1; at 1 frame to go observe has made it 2, this term drops out, and 3 -
    // 2 - 0 is still 1.
    const int left = std::max(0, kPresses - presses - (button.framesToAlarm(0) > 1));
    return estimateOf(game, left, cellsTo(game, left > 0 ? button.position() : kDoor));
  }
};

/// Follows the waypoints, and prefers the games in which the buttons along them were really pressed.
class ButtonRunGuide : public Guide {
 public:
  explicit ButtonRunGuide(std::unique_ptr<Guide> path) : path_(std::move(path)) {}

  void observe(Game& game, int& progress) override { path_->observe(game, progress); }

  Estimate estimate(Game& game, int progress) override {
    constexpr int kWeight = 20;
    const Estimate along = path_->estimate(game, progress);
    // One missing press costs 20 errands, or 40000, so a game that has pressed a button beats one
    // that has merely passed 19 more waypoints.
    return estimateOf(game, kWeight * pressesLeft(game.bosses), along.cost, along.stage);
  }

 private:
  virtual int pressesLeft(const BossFights& fight) const = 0;

  std::unique_ptr<Guide> path_;
};

class HammerGuide : public ButtonRunGuide {
 public:
  using ButtonRunGuide::ButtonRunGuide;

 private:
  int pressesLeft(const BossFights& fight) const override { return fight.boss2health - fight.boss2button; }
};

class LavaGuide : public ButtonRunGuide {
 public:
  using ButtonRunGuide::ButtonRunGuide;

  /// The door opens before the lava is beaten; the route waits for the win.
  bool forbids(Game& game) override {
    return !game.run.boss[4] && game.distance(*thePlayer(game), o_door) < Chart::kCell;
  }

 private:
  int pressesLeft(const BossFights& fight) const override { return std::ranges::count(fight.lavabuttonconfirm, false); }
};

/// Plays the tune without a slip, and like a person: no note before it has been shown.
class PianoGuide : public Guide {
 public:
  bool forbids(Game& game) override {
    const BossFights& fight = game.bosses;
    // Health 0 would give notesKnown a stage past the end of kPianoStages, so the loop must not
    // run then.
    for (int note = 1; note <= fight.pianobutton.size() && fight.pianohealth > 0; ++note) {
      const int entered = fight.pianobuttonconfirm[note];
      if (entered != 0 && (entered != fight.pianobutton[note] || note > notesKnown(game))) return true;
    }
    return game.audio.playing(snd_pianofail);
  }

  /// Hard mode's troop has to be lured to the grate, which is worth a detour but never a note.
  Estimate estimate(Game& game, int) override {
    constexpr double kGrate = 496, kLureWeight = 2;
    Estimate estimate = progress(game);
    if (const Instance* troop = game.first(o_enemyplayer)) {
      const double cells = std::abs(troop->x - kGrate) / Chart::kCell;
      estimate.cost += kLureWeight * cells;
      // A troop at x 816 is 320 pixels or 10 cells off: the cost grows by 20 and the stage takes
      // in 10 / 3, cut to 3, so luring it nearer opens new stages.
      estimate.stage = hashWith(estimate.stage, static_cast<std::uint64_t>(cells / 3));
    }
    return estimate;
  }

 private:
  static Estimate progress(Game& game) {
    constexpr Vec2 kMiddle{496, 672}, kDoor{832, 672};
    constexpr int kStageWeight = 10;
    constexpr double kFramesPerCell = 2;
    const BossFights& fight = game.bosses;
    const int errands = fight.pianohealth * kStageWeight + fight.pianotries;
    if (fight.pianohealth == 0) return estimateOf(game, errands, cellsTo(game, kDoor));

    const int next = 1 + std::ranges::count_if(fight.pianobuttonconfirm, [](int note) { return note != 0; });
    if (next > notesKnown(game)) return estimateOf(game, errands, cellsTo(game, kMiddle));
    const auto keys = game.all<PianoKey>(kPianoStages[stageOf(game)].keys);
    const PianoKey& key = **std::ranges::find(keys, fight.pianobutton[next], &PianoKey::button);
    return estimateOf(game, errands, cellsTo(game, key.position()) + std::max(0.0, key.cooldown) / kFramesPerCell);
  }

  static std::size_t stageOf(const Game& game) { return kPianoStages.size() - game.bosses.pianohealth; }
  static int notesKnown(Game& game) {
    const std::size_t stage = stageOf(game);
    const int shown = game.first<PianoKey>(kPianoStages[stage].keys)->notesShown();
    // The notes of the stage before stay known: if it had 4 and the key now shows 1, the answer is
    // 4.
    return std::max(shown, stage > 0 ? kPianoStages[stage - 1].notes : 0);
  }
};

}  // namespace

Guide::Estimate estimateOf(const Game& game, int errands, double cells, std::uint64_t stage) {
  constexpr double kStageSeconds = 4;
  // Cut down to whole periods: 7.9 seconds fall in period 1 and 8 seconds in period 2, so waiting
  // alone leads to a new stage.
  const auto period = static_cast<std::uint64_t>(game.uptime() / kStageSeconds);
  return {errands * kErrandCost + cells, hashWith(hashWith(stage, errands), period)};
}

double cellsTo(Game& game, Vec2 place) { return distanceBetween(thePlayer(game)->position(), place) / Chart::kCell; }

// fightGuide tells the same five rooms apart; a new arena belongs in both.
bool isFight(Room room) { return room.isAnyOf(r_boss1, r_boss2, r_boss3, r_boss4, r_boss5); }

std::unique_ptr<Guide> fightGuide(const Game& start, std::unique_ptr<Guide> path) {
  const Room room = start.room();
  if (room == r_boss1) return std::make_unique<HotDogGuide>();
  if (room == r_boss2) return std::make_unique<HammerGuide>(std::move(path));
  if (room == r_boss3) return std::make_unique<PianoGuide>();
  if (room == r_boss4) return std::make_unique<LavaGuide>(std::move(path));
  if (room == r_boss5) return kingGuide();
  return path;
}

}  // namespace zephlin
