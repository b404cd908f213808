/*
 * Runs a prize wheel that awards credits and then has to cool down. The icon brings in the wheel,
 * a click spins it, and friction slows it until `settle` pays the prize under the pointer, starts
 * the cooldown and saves. The skip button sells the remaining time for credits. They all share
 * `wheeltimeleft`, where anything above 0 blocks a spin, and `offerSkip` adds the button only
 * while that holds.
 */
#include <cmath>

#include "core/rewards.h"
#include "core/saves.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "menus/picture_button.h"
#include "platform/graphics/rich_text.h"
#include "progression/progression.h"
#include "progression/screens.h"

namespace zephlin {
namespace {

/// Seconds of play.
constexpr double kCooldown = 3600;
constexpr double kCooldownAfterQuitting = 600;

/// The base credits of the sectors, in the order in which they pass the pointer.
constexpr double kPrizes[] = {250, 25, 75, 10, 25, 10, 50, 100, 10, 0};
// Ten prizes make sectors of 36 degrees.
constexpr double kSectorDegrees = 360.0 / std::size(kPrizes);
// Counted from 0, so this is the fourth prize: it pays its 10 credits and also lifts the cooldown.
constexpr int kFreeSpinSector = 3;

constexpr double kWheelDepth = -1000;

bool coolingDown(const Game& game) { return game.stats.wheeltimeleft > 0; }
// Rounded to the nearest minute, so the last seconds of a cooldown read as 0 while the wheel is
// still blocked.
std::string minutesLeft(const Game& game) { return numberText(nearestWhole(game.stats.wheeltimeleft / 60)); }

void offerSkip(Game& game) {
  if (coolingDown(game)) game.ensure(o_wheelpaycooldown);
}

TextStyle multiplierStyle(double multiplier) {
  constexpr Color kLadder[] = {c_red, c_orange, c_yellow, c_lime, c_aqua, c_fuchsia};
  constexpr double kTierBounds[] = {1.49, 1.99, 2.49, 2.99};
  // Finds the first bound that is not below the multiplier. 1 gives tier 0, red and orange; 1.5
  // passes 1.49 and gives tier 1; 3 passes all four and gives tier 4, aqua and fuchsia. `kLadder`
  // therefore needs two colours more than there are bounds.
  const auto tier = std::ranges::lower_bound(kTierBounds, multiplier) - kTierBounds;
  return shaded(kLadder[tier + 1], kLadder[tier]);
}

/// Rises over its darkened screen and stays until the screen is left. Its angle is its `direction`.
class Wheel : public HandClickable {
 public:
  void create(Game& game) override {
    setScale(2);
    direction = game.random.real(0, 360);
  }

  void step(Game& game) override {
    ease(y, kScreenHeight / 2, kRiseWeight * game.fpsfactor());
    direction += wheelspeed * game.fpsfactor();
    if (!spinned) return;
    if (wheelspeed > 0)
      wheelspeed -= kFriction * game.fpsfactor();
    else
      settle(game);
  }

  /// Closing the program is no way out of a spin that looks bad.
  void endStep(Game& game) override {
    // The cooldown is otherwise set only in `settle`, so quitting during a spin would leave the
    // wheel ready at the next start.
    if (!spinned || !game.window.quit) return;
    game.stats.wheeltimeleft = kCooldownAfterQuitting;
    scr_savestats(game);
  }

  // Left empty because `drawEnd` does the drawing, so that the dark layer also covers what others
  // draw in `draw`.
  void draw(Game&) override {}

  void drawEnd(Game& game) override {
    Canvas& canvas = game.draw;
    canvas.color = c_black;
    canvas.alpha = 0.5;
    canvas.rectangle({0, 0, game.roomSize().x, game.roomSize().y});
    canvas.sprite(sprite_index, 0, x, y, {image_xscale, image_yscale, direction});
    useFont(canvas, fnt_death, HAlign::center);
    canvas.triangle({x - 10, y - 285}, {x + 10, y - 285}, {x, y - 265});
    drawCaptions(game);
    canvas.align();
  }

  bool spinned = false;

 private:
  static constexpr double kRiseWeight = 0.1;
  static constexpr double kFriction = 0.06;
  static constexpr double kSlowestSpin = 10;
  static constexpr double kFastestSpin = 20;

  void click(Game& game) override {
    // A spin under way cannot be restarted for a better result.
    if (spinned || coolingDown(game)) return;
    wheelspeed = game.random.real(kSlowestSpin, kFastestSpin);
    spinned = true;
  }

  void settle(Game& game) {
    wheelspeed = 0;
    spinned = false;
    // Set before the prize is looked up, so that the free spin can reset it to 0 below.
    game.stats.wheeltimeleft = kCooldown;
    // A stop exactly on a border between sectors pays nothing but still costs the cooldown.
    if (std::fmod(direction, kSectorDegrees) != 0) {
      // Needs a `direction` from 0 up to but not including 360. At 100 degrees, 100 / 36 is 2.78,
      // so sector 2 pays 75.
      const auto sector = static_cast<int>(direction / kSectorDegrees);
      creditaward(game, kPrizes[sector]);
      if (sector == kFreeSpinSector) game.stats.wheeltimeleft = 0;
    }
    // Follows the award, so a free spin is not offered a skip.
    offerSkip(game);
    scr_savestats(game);
  }

  void drawCaptions(Game& game) const {
    if (coolingDown(game))
      game.draw.text(x, y + 300,
                     "You'll be able to spin again when you reach " + minutesLeft(game) + " minutes of PLAYTIME.",
                     kGoldenText);
    const double multiplier = game.online.creditsmultiplier;
    game.draw.font = fnt_secret1;
    game.draw.text(x, y + 330, "MULTIPLIER: " + numberText(multiplier) + "X", multiplierStyle(multiplier));
  }

  double wheelspeed = 0;  ///< Degrees a frame.
};

/// Opens the wheel. It turns while the wheel is ready, and otherwise tells the minutes to wait.
class WheelIcon : public ClickablePicture {
 public:
  void step(Game& game) override { image_angle = coolingDown(game) ? 0 : image_angle + kTurn; }

  void draw(Game& game) override {
    drawSelf(game.draw);
    if (!coolingDown(game)) return;
    useFont(game.draw, fnt_death, HAlign::center);
    game.draw.text(x, y + 52, minutesLeft(game) + "m");
    game.draw.align();
  }

 private:
  static constexpr double kTurn = 3;
  static constexpr Vec2 kBelowScreen{512, 1056};

  void click(Game& game) override {
    // Starts below the screen, from where `Wheel::step` lets it rise to the middle.
    game.ensure(o_bigwheel, kBelowScreen.x, kBelowScreen.y);
    offerSkip(game);
  }
};

/// Ends the cooldown for credits, and rates that bet.
class SkipButton : public MenuButton {
 public:
  // Rewritten in each step, since the price falls with the time left.
  void step(Game& game) override { text = "Skip Cooldown\nCost: " + numberText(cost(game)); }

  void drawEnd(Game& game) override {
    useFont(game.draw, fnt_secret1, HAlign::center);
    draw_text_rich(game.draw, x + 90, y - 40, riskLabel(cost(game), costOf(game, kCooldown)), game.uptime());
    scr_custombutton(game);
  }

 private:
  static constexpr double kSecondsPerCredit = 30;

  static double costOf(const Game& game, double seconds) {
    // A full hour costs 3600 / 30 = 120 credits at a multiplier of 1 and 180 at 2, so the price
    // grows more slowly than the multiplier.
    return std::floor(seconds / kSecondsPerCredit * (0.5 + game.online.creditsmultiplier / 2));
  }
  static double cost(const Game& game) { return costOf(game, game.stats.wheeltimeleft); }

  // Compares the price with that of a full cooldown. With 120 as the full price, up to 12 is safe,
  // up to 30 moderate, up to 60 risky, and more is extremely risky.
  static std::string_view riskLabel(double cost, double fullCost) {
    if (cost <= fullCost / 10) return "[wave][c_lime]SAFE";
    if (cost <= fullCost / 4) return "[wave][c_yellow]MODERATE";
    if (cost <= fullCost / 2) return "[wave][$ff7f00]RISKY";
    return "[wave][c_red][shake][scale,0.8]EXTREMELY RISKY";
  }

  void setUp(Game& game) override {
    moveTo({32, 224});
    image_xscale = 36;
    image_yscale = 18;
    setTextScale(0.5);
    width = 3;
    wide = 500;
    onTop = true;
    // Fills in the text at once, so the button has its price before its first step.
    step(game);
  }

  void click(Game& game) override {
    // The balance must exceed the price; having exactly as much is refused.
    if (game.stats.creditscurrency <= cost(game)) return;
    // Must come before the time is cleared, because `cost` is worked out from that time and would
    // then be 0.
    game.stats.creditscurrency -= cost(game);
    game.stats.wheeltimeleft = 0;
    game.destroy(*this);
  }
};

bool wheelIsSpinning(Game& game) {
  // With no wheel in the room the pointer is null and the answer is false.
  const auto* wheel = game.first<Wheel>(o_bigwheel);
  return wheel && wheel->spinned;
}

}  // namespace

void addPrizeWheel(GameContent& content) {
  content.kinds.add<Wheel>(o_bigwheel).depth(kWheelDepth).pureDraw();
  content.kinds.add<WheelIcon>(o_wheelicon).pureDraw();
  // One less than the wheel's depth, which puts the button over the wheel and its dark layer.
  addButton<SkipButton>(content.kinds, o_wheelpaycooldown).depth(kWheelDepth - 1);
  content.hooks.wheelIsSpinning = wheelIsSpinning;
}

}  // namespace zephlin
