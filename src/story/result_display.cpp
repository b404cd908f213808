/*
 * Runs the staged results display that concrete screens fill in. Each step moves the stage clock,
 * slides in the lines reached so far and advances the death count and the pulse; draw then asks
 * the subclass for each line and places it. The helpers at the end build common lines from these
 * moving values, so their texts and tints have to be made anew for each draw.
 */
#include "story/result_display.h"

#include "core/text.h"

namespace zephlin {
namespace {

constexpr double kStageFrames = 100;
constexpr double kSlideWeight = 0.05;
constexpr double kCountWeight = 0.04;

constexpr double kLineSpacing = 96;

constexpr double kDeathsToHalfRed = 6;
constexpr double kPulseWeight = 0.03;
constexpr double kPulseHigh = 100;
constexpr double kPulseLow = 20;

}  // namespace

void ResultDisplay::step(Game& game) {
  drift_.advance(game.fpsfactor());
  advanceStage(game);
  // The stage goes on rising past the last line, so it is capped before it serves as an index.
  for (int number = 1; number <= std::min(stage, kLines); ++number)
    ease(slide_[number], 0, kSlideWeight * game.fpsfactor());
  if (stage >= 2) countUp(game, shownDeaths_, game.run.deaths);
  if (stage >= 4) advancePulse(game.fpsfactor());
}

void ResultDisplay::advanceStage(Game& game) {
  if (stageTimer_ > 0) {
    stageTimer_ -= game.fpsfactor();
    return;
  }
  ++stage;
  stageTimer_ = kStageFrames;
  // Comes last, so that the subclass sees the new stage and may move it further on.
  beginStage(game);
}

void ResultDisplay::advancePulse(double fpsfactor) {
  const double target = pulseRising_ ? kPulseHigh : kPulseLow;
  ease(pulse_, target, kPulseWeight * fpsfactor);
  // Being within 1 counts as arrival, so the pulse turns just above 99 and just below 21 without
  // having to hit the target exactly.
  if (std::abs(target - pulse_) < 1) pulseRising_ = !pulseRising_;
}

void ResultDisplay::draw(Game& game) {
  game.draw.alpha = 1;
  for (int number = 1; number <= std::min(stage, kLines); ++number) {
    // Set again for each line, since drawBeside may have changed font or alignment for the line
    // before.
    game.draw.font = fnt_complete;
    game.draw.align(HAlign::center);
    const auto [text, tint] = line(game, number);
    // Slides start at -1000, so odd lines come from the right and even ones from the left.
    const double slide = number % 2 == 1 ? -slide_[number] : slide_[number];
    if (text.empty()) continue;
    const Vec2 at = firstLine + Vec2{slide, kLineSpacing * (number - 1)};
    drift_.draw(game.draw, at, text, tint);
    drawBeside(game, number, at);
  }
  game.draw.align();
}

DriftingText::Tint ResultDisplay::shade(double red, double green, double blue) {
  return [=](double level) { return rgb(level * red, level * green, level * blue); };
}

void ResultDisplay::countUp(const Game& game, double& shown, double target) {
  ease(shown, target, kCountWeight * game.fpsfactor());
}

std::string ResultDisplay::countText(std::string_view label, double shown) {
  // The shown count moves in fractions, so 6.8 already reads as 7.
  return std::string(label) + numberText(nearestWhole(shown));
}

ResultDisplay::Line ResultDisplay::timeLine(const Game& game) { return {"Time: " + numberText(game.run.time)}; }

ResultDisplay::Line ResultDisplay::cheatsLine() { return {"Cheats were on...", shade(1, 0, 0)}; }

ResultDisplay::Line ResultDisplay::deathsLine(std::string_view label) const {
  // No deaths give 1, plain grey; 6 give 0.5 and 18 give 0.25, so the red deepens ever more
  // slowly.
  const double paleness = 1 / (1 + shownDeaths_ / kDeathsToHalfRed);
  return {countText(label, shownDeaths_), shade(1, paleness, paleness)};
}

ResultDisplay::Line ResultDisplay::pulsingLine(std::string text) const {
  // The dimming is copied into the tint, which therefore doesn't depend on this object. At a pulse
  // of 100 the yellow is undimmed; at 20 each layer loses 80.
  return {std::move(text),
          [dimming = kPulseHigh - pulse_](double level) { return rgb(level - dimming, level - dimming, 0); }};
}

}  // namespace zephlin
