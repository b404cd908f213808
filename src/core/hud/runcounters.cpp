/*
 * Advances the run's clocks, draws the rows for time, deaths and endless level, and shows a
 * world's split time beside the clock. `PlayClock` adds up the seconds in its step; `TimeCounter`
 * and `DeathCounter` test the run against its limits in their end step and go to the death room.
 * Drawing leaves the run as it is. The classes meet only in the state held by `game`, above all
 * `game.run`.
 */
#include <fmt/format.h>

#include "core/core.h"
#include "core/hud/counter.h"
#include "core/text.h"

namespace zephlin {
namespace {

constexpr HudRow kLevelRow{{17, 653}, 660, 672};
constexpr HudRow kClockRow{{18, 690}, 696, 672};
constexpr HudRow kDeathRow{{15, 723}, 731, 704};
constexpr Vec2 kColorNamePosition{850, 734};

/// Keeps the run's time and the lifetime clocks, in real seconds.
class PlayClock : public Instance {
 public:
  void step(Game& game) override {
    const double seconds = game.frameSeconds();
    // The run's time stands still during a pause and in `r_tale`, while the total below goes on
    // counting.
    if (!game.paused() && game.room() != r_tale) game.run.time += seconds;
    if (game.inEditor()) game.editor.LESavedWinTime += seconds;
    game.stats.totaltime += seconds;
    // The last subtraction may pass zero, after which the value rests: 0.01 less a frame of 0.016
    // stays at about -0.006.
    if (game.stats.wheeltimeleft >= 0) game.stats.wheeltimeleft -= seconds;
  }
};

/// Shows the run's time, or in the timed difficulties the time left, and ends the run when that is up.
class TimeCounter : public HudCounter {
 public:
  void endStep(Game& game) override {
    if (suspended(game)) return;
    if (!game.paused()) clockFrame_ += kClockSpeed * game.fpsfactor() * game.assets()[s_time].speed;
    if (!timed(game)) return;
    // The seconds left serve as the icon's frame number, so with 4 seconds to go the picture eases
    // toward frame 4.
    ease(countdownFrame_, timeLeft(game), kCountdownWeight * game.fpsfactor());
    if (timeLeft(game) < 0) endRun(game);
  }

 private:
  static constexpr int kFirstTimedDifficulty = 6;
  static constexpr double kClockScale = 0.33;
  static constexpr double kClockSpeed = 0.4;
  static constexpr double kCountdownWeight = 0.05;

  // This one test picks the text, the icon's frame and whether time can run out, so the three
  // agree.
  static bool timed(const Game& game) { return game.mode.hardmodedifficulty >= kFirstTimedDifficulty; }
  static double timeLeft(const Game& game) { return game.run.timeleftHM - game.run.time; }

  static void endRun(Game& game) {
    // The position is noted before the room changes. Without a player, the values from before stay
    // in place.
    if (const Instance* player = game.first(o_player)) {
      game.run.gameoverplayerX = player->x;
      game.run.gameoverplayerY = player->y;
    }
    game.gotoRoom(r_hardmodedeathroom);
  }

  void drawCounter(Game& game) const override {
    const std::string text = timerText(game, timed(game) ? timeLeft(game) : game.run.time);
    // The icon is drawn before the row's alpha is set, so only the number and its backing turn
    // faint.
    game.draw.sprite(s_time, timed(game) ? countdownFrame_ : clockFrame_, kClockRow.icon.x, kClockRow.icon.y,
                     {.xscale = kClockScale, .yscale = kClockScale});
    game.draw.alpha = cornerAlpha(game, text, kClockRow);
    drawBacked(game.draw, kClockRow.number(), text);
  }

  double clockFrame_ = 0;
  double countdownFrame_ = 10;
};

/// Shows the run's deaths or the lives left, and ends a hard-mode run when none are.
class DeathCounter : public HudCounter {
 public:
  void endStep(Game& game) override {
    // An endless run shows its lives too, but is not ended here.
    if (!game.mode.hardmode || game.mode.endless || suspended(game)) return;
    Lives& lives = game.run.hardmodelives;
    // This comes before the check below, which must see the flag in the same frame. The flag is
    // only ever set here, not cleared.
    if (game.cheat.infinitelivessettings) lives.infinite = true;
    if (lives.usedUpBy(game.run.deaths)) game.gotoRoom(r_hardmodedeathroom);
  }

 private:
  static constexpr double kDeathShake = 5;

  static bool countsLives(const Game& game) { return game.mode.hardmode || game.mode.endless; }

  static std::string number(const Game& game) {
    const Lives& lives = game.run.hardmodelives;
    if (!countsLives(game)) return std::to_string(game.run.deaths);
    // `count` is not reduced as lives are lost: with 5 lives and 2 deaths, the row shows 3.
    return lives.infinite ? "Infinite" : std::to_string(lives.count - game.run.deaths);
  }

  void drawCounter(Game& game) const override {
    if (game.inEditor() && game.editor.LEMode != EditorMode::play) return;
    // The name is drawn while the canvas is still opaque, so it does not fade with the row.
    if (game.exists(o_player)) drawColorName(game);
    const bool dead = !game.exists(o_player) && !game.paused();
    Shake shake(game, dead ? kDeathShake : 0);
    // Two separate calls give two separate offsets, so the icon and the number shake
    // independently. With a strength of 0 both stand still.
    const Vec2 icon = shake(kDeathRow.icon), at = shake(kDeathRow.number());
    const std::string text = number(game);
    SpriteStyle style = kIconStyle;
    // Unlike the clock's icon, this one fades along with its number, as its style gets the same
    // alpha.
    style.alpha = game.draw.alpha = cornerAlpha(game, text, kDeathRow);
    game.draw.sprite(countsLives(game) ? s_heart : s_skull, 0, icon.x, icon.y, style);
    drawBacked(game.draw, at, text, dead ? c_red : c_white);
  }

  /// Some skins hide the player's colour.
  static void drawColorName(Game& game) {
    constexpr std::string_view kNames[] = {"Red", "Yellow", "Green", "Blue", "White"};
    constexpr int kDarkKnight = 11, kGold = 13, kHazardous = 18;
    // The setting counts from zero and the constants above from one, so a stored 10 is compared as
    // 11.
    const int skin = game.cosmetics.skinselected + 1;
    if ((skin != kDarkKnight && skin != kGold && skin != kHazardous) || game.run.color == ColorCode::none) return;
    // The colour's code is the index, so the names must keep the order of `ColorCode`; `none` has
    // already left above.
    drawBacked(game.draw, kColorNamePosition, fmt::format("Color: {}", kNames[static_cast<int>(game.run.color)]));
  }
};

/// Shows the score of an endless run.
class LevelCounter : public HudCounter {
  static constexpr double kRemarkGap = 6;

  // Each mode is held against its own record, and equalling it is not enough.
  static bool beatsRecord(const Game& game) {
    switch (game.mode.endlessrunmode) {
      case EndlessMode::normal: return game.endlessrun.endlesslevel > game.records.newendlesslevelhighscore;
      case EndlessMode::oldSchool: return game.endlessrun.endlesslevel > game.records.endlesslevelhighscore;
      default: return false;
    }
  }

  void drawCounter(Game& game) const override {
    Canvas& canvas = game.draw;
    const std::string text = std::to_string(game.endlessrun.endlesslevel);
    canvas.sprite(s_levelhud, 0, kLevelRow.icon.x, kLevelRow.icon.y, kIconStyle);
    // Only the number's width decides the fade, but the remark after it is drawn with the same
    // alpha.
    canvas.alpha = cornerAlpha(game, text, kLevelRow);
    drawBacked(canvas, kLevelRow.number(), text);
    if (beatsRecord(game))
      drawBacked(canvas, kLevelRow.number() + Vec2{canvas.measure(text).x + kRemarkGap, 0}, "NEW HIGHSCORE!", c_yellow);
  }
};

/// Slides the split time of the world just finished up beside the clock, and fades it away.
class WorldSplit : public Instance {
 public:
  void create(Game& game) override {
    y = kStartY;
    // An endless run shows no splits, so the instance removes itself as it is created.
    if (game.mode.endless) game.destroy(*this);
  }

  void step(Game& game) override {
    ease(y, kRestingY, kRiseWeight * game.fpsfactor());
    // The fade waits until the text is within a pixel of its resting place. With a factor of 1 it
    // then takes about 100 steps from full alpha.
    if (y < kRestingY + 1) image_alpha -= kFade * game.fpsfactor();
    if (image_alpha < 0) game.destroy(*this);
  }

  void drawOverlay(Game& game) override {
    Canvas& canvas = game.draw;
    canvas.font = fnt_death;
    canvas.align();
    canvas.alpha = image_alpha;
    const std::string clock = timerText(game, game.run.time);
    // The running clock is measured anew in each frame, so the split moves right when the clock's
    // text grows wider.
    drawBacked(canvas, {kLeft + canvas.measure(clock).x, y}, timerText(game, split(game)), c_white,
               {.gradient = {{c_yellow, c_orange, c_yellow, c_orange}}});
    canvas.alpha = 1;
  }

 private:
  static constexpr double kLeft = 80;
  static constexpr double kStartY = 800;
  static constexpr double kRestingY = 696;
  static constexpr double kRiseWeight = 0.1;
  static constexpr double kFade = 0.01;

  // The room entered after a world tells which one was finished: `r_lvl41` gives the time of world
  // 2. A room outside the list gives 0.
  static double split(const Game& game) {
    constexpr Numbered<Room, kWorldCount> kRoomAfter{{r_lvl21, r_lvl41, r_lvl61, r_lvl81, r_theend}};
    for (int world = 1; world <= kWorldCount; ++world) {
      if (game.room() == kRoomAfter[world]) return game.run.worldtime[world];
    }
    return 0;
  }
};

}  // namespace

// `pureDraw` fits these counters because their drawing changes no game state, which new drawing
// code has to keep true. `WorldSplit` alone is not persistent.
void addRunCounters(Kinds& kinds) {
  kinds.add<PlayClock>(o_time).sprite({}).persistent();
  kinds.add<TimeCounter>(o_timecounter).depth(kHudDepth).persistent().pureDraw();
  kinds.add<DeathCounter>(o_deathcounter).depth(kHudDepth).persistent().pureDraw();
  kinds.add<LevelCounter>(o_levelcounter).depth(kHudDepth).persistent().pureDraw();
  kinds.add<WorldSplit>(o_showworldtimeHUD).depth(kHudDepth).pureDraw();
}

}  // namespace zephlin
