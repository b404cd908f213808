#include <fmt/format.h>

#include "core/music.h"
#include "core/text.h"
#include "editor/names.h"
#include "editor/toolbar.h"

namespace zephlin {
namespace {

constexpr int kLastSlide = 5;
constexpr Vec2 kSlideCorner{128, 192};
/// The pictures are drawn at twice their size, from the Help button and at the start alike.
constexpr double kSlideScale = 2;

/// The editor's explanation: six slides, clicked through. A placed one shows at the room's start unless the
/// setting is off; the Help button brings one back.
class Tutorial : public Instance {
 public:
  Tutorial() {
    depth = kToolbarItemDepth - 5;
    image_speed = 0;
    setScale(kSlideScale);
  }

  void roomStart(Game& game) override {
    if (!game.settings.leveleditortutorialsettings) game.destroy(*this);
  }

  void beginStep(Game& game) override { moveTo(onScreen(game, kSlideCorner)); }

  void step(Game& game) override {
    if (game.input.held('R') || game.input.pressed('S')) game.destroy(*this);
  }

  void mousePressed(Game& game, MouseButton button) override {
    if (button != MouseButton::left || quitPromptOpen(game)) return;
    if (image_index >= kLastSlide) return game.destroy(*this);
    image_index += 1;
  }

  void draw(Game& game) override {
    constexpr Vec2 kTextCorner{16, 118};
    constexpr double kTextWidth = 352, kLineHeight = 24;
    Canvas& canvas = game.draw;
    const Vec2 at = onScreen(game, kSlideCorner);
    canvas.sprite(sprite_index, image_index, at.x, at.y, style());
    const int slide = static_cast<int>(image_index);
    const Vec2 text = at + kTextCorner * image_xscale;
    useFont(canvas, fnt_cool);
    canvas.color = c_white;
    canvas.text(text.x, text.y, translatedText(game, "editor", fmt::format("slide{}", slide)),
                {.lineHeight = kLineHeight, .wrap = kTextWidth * image_xscale});
    useFont(canvas, fnt_cool, HAlign::right);
    canvas.alpha = 0.6;
    const Vec2 corner = at + Vec2{372, 180} * image_xscale;
    canvas.text(corner.x, corner.y - kLineHeight, fmt::format("{} / {}", slide + 1, kLastSlide + 1));
    canvas.alpha = 1;
  }
};

/// The question mark of the toolbar: shows the tutorial again.
class HelpButton : public PageButton {
 public:
  HelpButton() : PageButton(1, 4) {}

 private:
  void press(Game& game) override {
    if (dialogOpen(game)) return;
    playSound(game, snd_hitboss);
    if (!tutorialShown(game)) game.create(o_LETutorial, onScreen(game, kSlideCorner));
  }
};

}  // namespace

void addEditorTutorial(GameContent& content) {
  content.kinds.add<Tutorial>(o_LETutorial).sprite(s_tutorialLE);
  content.kinds.add<HelpButton>(o_LEHelp);
}

}  // namespace zephlin
