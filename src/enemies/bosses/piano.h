#pragma once

#include <array>

#include "core/game.h"

namespace zephlin {

/// One round of the piano's memory game.
struct PianoStage {
  Kind keys;
  int health;  ///< `pianohealth` while it runs.
  int notes;
  double interval;  ///< Frames before and between the notes of its demonstration.
  double push;      ///< How far playing it right lifts a ceiling that stands still.
};

inline constexpr std::array<PianoStage, 3> kPianoStages{{
    {o_buttonadvantage3, 3, 3, 60, 50},
    {o_buttonadvantage3piano2, 2, 4, 50, 200.0 / 3},
    {o_buttonadvantage3piano3, 1, 6, 30, 0},
}};

/// A key on the floor. It lights up to show the tune, and enters its note when the player steps on it.
class PianoKey : public Instance {
 public:
  explicit PianoKey(const PianoStage& stage) : stage_(stage) {}

  void create(Game& game) override;
  void alarm(Game& game, int number) override;
  void step(Game& game) override;

  int notesShown() const { return notesShown_; }

  int button = 0;       ///< Its note, 1 to 6.
  double cooldown = 0;  ///< Frames that the player must still spend off it before it records again.

 private:
  enum Alarm { stageStart, nextNote };

  bool opensTheFight() const { return stage_.health == kPianoStages.front().health; }
  void showNextNote(Game& game);
  void listen(Game& game);

  PianoStage stage_;
  bool started_ = false;
  int notesShown_ = 0;
};

void addPianoKeys(Kinds& kinds);

}  // namespace zephlin
