/*
 * Draws the credit balance as a counter that runs towards the real value, and grants the
 * achievements for wealth. Two values chase each other: `credits` eases towards the balance and
 * `creditsborder` towards `credits`. The gap between them gives the frame its colour, and the size
 * of `credits` decides how the number is written.
 */
#include <fmt/format.h>

#include "core/rewards.h"
#include "core/text.h"
#include "core/ui/colorcycle.h"
#include "progression/progression.h"
#include "progression/screens.h"

namespace zephlin {
namespace {

constexpr std::pair<double, std::string_view> kWealthGoals[] = {
    {100, "A_SMALL_LOAN"}, {1000, "MONEY_SAVER"}, {10000, "THE_GLITTERING_RICH"}};

constexpr double kLargestInDigits = 9'999'999;
constexpr double kMillion = 1e6;
constexpr double kBillion = 1e9;
constexpr double kTrillion = 1e12;

/// Shows the credits, counting up to them from 0.
class BalanceBox : public Instance {
 public:
  void create(Game& game) override {
    // Cheats only skip the achievements; the box is still shown.
    if (game.cheat.cheats) return;
    // The real balance is tested, not the shown one, and only when the box is created.
    for (const auto& [balance, name] : kWealthGoals)
      if (game.stats.creditscurrency >= balance) grantAchievement(game, name);
  }

  void step(Game&) override {
    if (credits > kLargestInDigits) rainbow_.advance();
  }

  void drawOverlayEnd(Game& game) override {
    if (game.paused()) return;
    // The border moves and the box is drawn before `credits` takes its next step, so the frame's
    // colour tells of the step before. While the game is paused neither value moves.
    ease(creditsborder, credits, kBorderWeight * game.fpsfactor());
    drawBox(game.draw);
    ease(credits, game.stats.creditscurrency, kCountWeight * game.fpsfactor());
    drawNumber(game.draw);
  }

  double top = 27;

 private:
  static constexpr double kLeft = 796;
  static constexpr double kRight = 970;
  static constexpr double kHeight = 40;
  static constexpr double kBorderWeight = 0.5;
  static constexpr double kCountWeight = 0.12;
  /// Two eased values may never quite meet.
  static constexpr double kSettled = 0.05;

  void drawBox(Canvas& canvas) const {
    const Rect box{kLeft, top, kRight, top + kHeight};
    const double lead = credits - creditsborder;
    canvas.alpha = 1;
    canvas.color = c_black;
    canvas.rectangle(box);
    // A lead of 6 gives lime for counting up, -6 gives red, and 0.03 counts as settled and gives
    // white.
    canvas.color = lead > kSettled ? c_lime : lead < -kSettled ? c_red : c_white;
    canvas.rectangleOutline(box, 2);
    canvas.sprite(s_creditscurrency, 0, kLeft + 4, top + 5, {2, 2});
  }

  void drawNumber(Canvas& canvas) const {
    const auto [text, color] = number();
    useFont(canvas, fnt_death, HAlign::right);
    canvas.color = color;
    canvas.text(kRight - 8, top + 9, text);
    useFont(canvas, fnt_death);
  }

  std::pair<std::string, Color> number() const {
    // Each test has only a lower bound, so the largest has to come first.
    if (credits >= kTrillion) return {"Cheater", c_red};
    if (credits >= kBillion) return {numberText(credits / kBillion) + "B", rainbow_.color()};
    if (credits >= kLargestInDigits + 1) return {numberText(credits / kMillion) + "M", rainbow_.color()};
    // Rounds to a whole number and pads it to seven digits: 1234 reads 0001234.
    return {fmt::format("{:07.0f}", credits), c_white};
  }

  double credits = 0;        ///< As shown.
  double creditsborder = 0;  ///< Trails `credits`, and so tells which way it is counting.
  ColorCycle rainbow_;
};

}  // namespace

void addBalanceBox(GameContent& content) {
  content.kinds.add<BalanceBox>(o_creditscounter).field("top", &BalanceBox::top);
}

}  // namespace zephlin
