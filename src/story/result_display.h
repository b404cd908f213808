#pragma once

#include <string>

#include "core/game.h"
#include "core/ui/drift.h"

namespace zephlin {

/// Brings in up to four lines, one a stage, from the right and the left in turn, each as a drifting text.
class ResultDisplay : public Instance {
 public:
  void step(Game& game) override;
  void draw(Game& game) override;

 protected:
  static constexpr int kLines = 4;

  struct Line {
    std::string text;
    DriftingText::Tint tint = grey;
  };

  /// Line `number`, from 1; an empty text shows nothing.
  virtual Line line(const Game& game, int number) const = 0;
  /// Called once as each stage begins.
  virtual void beginStage(Game&) {}
  /// Draws what goes with a line, whose text stands centred on `at`, as it slides in.
  virtual void drawBeside(Game&, int /*number*/, Vec2 /*at*/) const {}

  /// A tint that keeps these shares of each layer's grey.
  static DriftingText::Tint shade(double red, double green, double blue);
  /// Moves a shown count towards the true one.
  static void countUp(const Game& game, double& shown, double target);
  static std::string countText(std::string_view label, double shown);

  static Line timeLine(const Game& game);
  static Line cheatsLine();
  /// Counts up to the run's deaths from stage 2 on, reddening as it goes.
  Line deathsLine(std::string_view label) const;
  /// Glows yellow from stage 4 on.
  Line pulsingLine(std::string text) const;

  int stage = 0;
  Vec2 firstLine{500, 232};  ///< Where the middle of the first line's top stands.

 private:
  void advanceStage(Game& game);
  void advancePulse(double fpsfactor);

  DriftingText drift_{.timer = 75};
  double stageTimer_ = 10;
  Numbered<double, kLines> slide_ = Numbered<double, kLines>::filled(-1000);
  double shownDeaths_ = 0;
  double pulse_ = 50;
  bool pulseRising_ = true;
};

}  // namespace zephlin
