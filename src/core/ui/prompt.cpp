/*
 * Draws a question over the screen and turns two letter keys into virtual calls, which a derived
 * prompt fills in. The one defined here starts a new game on Y.
 */
#include "core/ui/prompt.h"

#include "core/core.h"
#include "core/game.h"
#include "core/run.h"

namespace zephlin {
namespace {

constexpr double kPromptDepth = -2e9;
constexpr double kShade = 0.5;
constexpr Rect kBox{200, 0, 824, 50};
constexpr double kTextInset = 13;
constexpr double kRestingTop = 384;
constexpr double kSlideWeight = 0.2;

class ProgressPrompt : public YesNoPrompt {
 public:
  ProgressPrompt() : YesNoPrompt("Are you sure you want to reset your progress? (Y/N)") {}

 private:
  void confirm(Game& game) override { startnewgame(game); }
};

}  // namespace

YesNoPrompt::YesNoPrompt(std::string question) : text(std::move(question)) { depth = kPromptDepth; }

void YesNoPrompt::keyPressed(Game& game, int key) {
  if (key == 'Y') confirm(game);
  if (key == 'N') decline(game);
}

void YesNoPrompt::decline(Game& game) { game.destroy(*this); }

void YesNoPrompt::drawOverlayEnd(Game& game) {
  Canvas& canvas = game.draw;
  canvas.color = c_black;
  canvas.alpha = kShade;
  canvas.rectangle({0, 0, kScreenWidth, kScreenHeight});
  // Back to opaque before the box, which would otherwise let the game show through as the shade
  // does.
  canvas.alpha = 1;
  canvas.rectangle(kBox.moved({0, top_}));
  canvas.color = c_white;
  canvas.rectangleOutline(kBox.moved({0, top_}));
  canvas.font = fnt_death;
  canvas.align(HAlign::center);
  canvas.text(kScreenWidth / 2, top_ + kTextInset, text, {.lineHeight = 20, .wrap = 1000});
  canvas.align();
  // Runs after the drawing, so the first frame has the box at its start: from -64 to -14, wholly
  // above the screen.
  ease(top_, kRestingTop, kSlideWeight * game.fpsfactor());
}

void addProgressPrompt(Kinds& kinds) { kinds.add<ProgressPrompt>(o_progressask); }

}  // namespace zephlin
