/*
 * Draws a screen's large drifting title and a run's time. The title follows the view, shrinks to
 * fit and can be retitled through a hook; the time waits, then slides to its place.
 */
#include "menus/headline.h"

#include "menus/parts.h"

namespace zephlin {
namespace {

constexpr double kHeadlineTop = 90;
constexpr double kHeadlineDepth = -101;

/// The achievements list scrolls over the headline's place, so the headline gets out of its way.
double liftAboveAchievements(const Game& game) {
  constexpr double kScrolledAway = 49, kOutOfSight = 255, kAtRest = 55;
  // At rest the title's line is 90 - 55 = 35; once the list has scrolled past 49 it is 90 - 255 =
  // -165, above the view.
  return game.menu.achievementsscroll > kScrolledAway ? kOutOfSight : kAtRest;
}

/// Slides the run's time in from the right.
class TimeHeadline : public Instance {
 public:
  void draw(Game& game) override {
    drift_.advance(game.fpsfactor());
    delay_ -= game.fpsfactor();
    if (delay_ > 0) return;
    ease(offset_, 0, kSlideWeight * game.fpsfactor());
    useFont(game.draw, fnt_complete);
    // The offset eases from -1000 towards 0, so x runs from 1500 down to 500.
    drift_.draw(game.draw, {kLeft - offset_, kHeadlineTop}, "Time: " + numberText(game.run.time));
  }

 private:
  static constexpr double kLeft = 500;
  static constexpr double kSlideWeight = 0.05;

  DriftingText drift_{.timer = 75};
  double delay_ = 10;
  double offset_ = -1000;
};

}  // namespace

void Headline::drawEnd(Game& game) {
  drift_.advance(game.fpsfactor());
  useFont(game.draw, fnt_complete, HAlign::center);
  // Takes `size` unless the text is too wide: 1000 wide against a limit of 800 gives at most 0.8.
  // The floor of 1 avoids dividing by zero when the text has no width.
  const double scale = std::min(size, widest / std::max(game.draw.measure(text).x, 1.0));
  drift_.draw(game.draw, game.viewCorner() + Vec2{kScreenWidth / 2, kHeadlineTop - texty}, text, grey, {scale, scale});
  game.draw.align();
  // Takes effect in the next frame, as the title is already drawn.
  if (game.room() == r_achievements) texty = liftAboveAchievements(game);
}

void setHeadline(Game& game, std::string_view text) {
  for (Headline* headline : game.all<Headline>(o_animatedtext)) headline->text = text;
}

void addHeadlines(GameContent& content) {
  content.kinds.add<Headline>(o_animatedtext)
      .depth(kHeadlineDepth)
      .field("texty", &Headline::texty)
      .field("textscale", &Headline::size);
  content.kinds.add<TimeHeadline>(o_animatedtextname);
  content.hooks.setHeadline = setHeadline;
}

}  // namespace zephlin
