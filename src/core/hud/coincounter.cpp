/*
 * Draws the run's coins and trades four of them for the next level. `roomStart` settles what the
 * room allows, `step` turns the key into `key_skip` and `timer`, and the drawing reads the same
 * fields for the prompt and the bar. The instance is persistent, so a hold carries on into the
 * next room.
 */
#include <fmt/format.h>

#include "core/core.h"
#include "core/hud/counter.h"
#include "core/keybindings.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/text.h"

namespace zephlin {
namespace {

constexpr int kSkipPrice = 4;
// In seconds.
constexpr double kHoldTime = 0.7;
// After a skip the key needs only this long to skip again, as long as it is not released.
constexpr double kRepeatHoldTime = 0.5;
// Being negative, it passes the `timer < 0` test at once and keeps the bar hidden, so a single
// press is enough.
constexpr double kNoHoldTime = -0.1;

constexpr HudRow kRow{{16, 653}, 661, 640};
constexpr double kAllTakenShake = 1.5;
constexpr Vec2 kPromptCorner{100, 658};
/// Between a long number and the prompt that it pushes aside.
constexpr double kPromptGap = 8;
constexpr double kBarTop = 688;
constexpr double kBarHeight = 5;
constexpr double kBarPixelsPerSecond = 100;

/// What a room says to the wish to skip it.
enum class Skip { allowed, forbidden, meaningless, finalBoss };

// A room that is not listed can be skipped.
Skip skipRuleOf(Room room) {
  if (room.isAnyOf(r_boss1prepare, r_boss1, r_boss2prepare, r_boss2, r_boss3prepare, r_boss3, r_boss4prepare, r_boss4,
                   r_easteregg1, r_easteregg2, r_easteregg3)) {
    return Skip::forbidden;
  }
  if (room.isAnyOf(r_truelvl100_p1, r_truelvl100_p2)) return Skip::meaningless;
  return room == r_boss5 ? Skip::finalBoss : Skip::allowed;
}

/// Shows the run's coins, and spends them on skipping a level.
class CoinCounter : public HudCounter {
 public:
  void create(Game& game) override {
    if (game.mode.hardmode) return game.destroy(*this);
    key_skip = game.input.held(skipKey(game));
    roomStart(game);
  }

  void roomStart(Game& game) override { rule_ = skipRuleOf(game.room()); }

  void step(Game& game) override {
    if (game.run.special < kSkipPrice) {
      // Below the price the key is no longer read, so the flag is what the last skip or `create`
      // left. With 7 coins, a skip leaves 3, and the next step finds the flag still set, asks for
      // the achievement and clears it, so it asks only once.
      if (std::exchange(key_skip, false)) grantAchievement(game, "UH_OH");
      return;
    }
    if (game.paused() || rule_ == Skip::forbidden) return;
    readKey(game);
    // The neighbour test keeps the last room from being skipped, as there is no room after it.
    if (rule_ == Skip::allowed && key_skip && timer < 0 && game.neighbour(game.room(), 1)) skipLevel(game);
  }

 private:
  static int skipKey(Game& game) { return scr_playercontrolsconfig(game).skip; }

  void readKey(Game& game) {
    if (game.settings.skiplevelholdsettings) {
      key_skip = game.input.held(skipKey(game));
      // The hold is counted in seconds: at 60 frames per second each step takes off 1/60, so 0.7
      // runs out after about 42 steps. Letting go restores the full time.
      timer = key_skip ? timer - 1.0 / game.settings.maxfps : kHoldTime;
    } else {
      key_skip = game.input.pressed(skipKey(game));
      timer = kNoHoldTime;
    }
  }

  void skipLevel(Game& game) {
    ++game.stats.totalskips;
    grantAchievement(game, "BYE_BYE_LEVEL");
    scr_savestats(game);
    scr_resetcheckpointdata(game);
    // An endless run leaves out only this room change; the checkpoint is still reset and the coins
    // are still spent.
    if (!game.mode.endless) game.gotoNextRoom();
    timer = kRepeatHoldTime;
    game.hooks().retypeNarrator(game);
    game.run.pickup = false;
    game.run.special -= kSkipPrice;
  }

  void drawCounter(Game& game) const override {
    // This is also true in a room that never had a special coin, and a pause stops both the
    // shaking and the yellow.
    const bool allTaken = !game.exists(o_specialcoin) && !game.paused();
    Shake shake(game, allTaken ? kAllTakenShake : 0);
    const Vec2 icon = shake(kRow.icon), at = shake(kRow.number());
    const std::string text = std::to_string(game.run.special);
    game.draw.sprite(s_coinhud, 0, icon.x, icon.y, kIconStyle);
    game.draw.alpha = cornerAlpha(game, text, kRow);
    drawBacked(game.draw, at, text, allTaken ? c_yellow : c_white);
    // The prompt starts at x 100 unless the number reaches further, in which case it starts 8
    // pixels after the number's end.
    if (game.run.special >= kSkipPrice)
      drawOffer(game, std::max(kPromptCorner.x, HudRow::kNumberX + game.draw.measure(text).x + kPromptGap));
  }

  void drawOffer(Game& game, double left) const {
    Canvas& canvas = game.draw;
    canvas.font = fnt_skip;
    draw_text_outline(canvas, left, kPromptCorner.y, prompt(game), rule_ == Skip::forbidden ? c_red : c_white, c_black);
    // The bar shrinks with the time left, from 70 pixels at 0.7 seconds to none. It is also shown
    // at the final boss, where `step` skips nothing.
    if (!key_skip || timer <= 0 || rule_ == Skip::forbidden || rule_ == Skip::meaningless) return;
    canvas.rectangle(Rect{0, 0, kBarPixelsPerSecond * timer, kBarHeight}.moved({left, kBarTop}));
  }

  std::string prompt(const Game& game) const {
    if (rule_ == Skip::forbidden) return "You can't skip\nthis level";
    if (rule_ == Skip::meaningless) return "It's no use.\nCoins are meaningless.";
    if (rule_ == Skip::finalBoss) return "You can't just\nskip the final boss.";
    return fmt::format("{} [{}] to skip\n a level ({} Coins)", game.settings.skiplevelholdsettings ? "Hold" : "Press",
                       controls_key_display(game.controls.controlsskiplevel), kSkipPrice);
  }

  Skip rule_ = Skip::allowed;
  double timer = kHoldTime;  ///< What is left of the hold.
  bool key_skip = false;     ///< The key as it was last read.
};

}  // namespace

void addCoinCounter(Kinds& kinds) { kinds.add<CoinCounter>(o_coincounter).depth(kHudDepth).persistent().pureDraw(); }

}  // namespace zephlin
