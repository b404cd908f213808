#include <fmt/format.h>

#include "core/music.h"
#include "core/text.h"
#include "editor/names.h"
#include "editor/toolbar.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_LEBuild);
ZEPHLIN_NAME(Sprite, s_LEBackground);
ZEPHLIN_NAME(Sprite, s_LELiquid);

constexpr int kLastSlide = 5;
constexpr Vec2 kSlideCorner{128, 192};
/// The pictures are drawn at twice their size, from the Help button and at the start alike.
constexpr double kSlideScale = 2;

/// A piece of the game drawn over a slide with its own sprite, placed in the slide's units (384 x 192).
struct Piece {
  int slide;
  Sprite sprite;
  Vec2 at;
  double alpha = 1;
  double scale = 0.75;  ///< A cell of the slides' grids is 24 units.
  double frame = 0;
};

constexpr double kSmall = 0.4375;
/// The door's last frame stands open.
constexpr double kOpenDoor = 7;

// clang-format off
constexpr Piece kPieces[] = {
    // Build on the grid and reach the door.
    {0, s_whiteblock, {96, 86}}, {0, s_whiteblock, {120, 86}}, {0, s_whiteblock, {144, 86}},
    {0, s_whiteblock, {168, 86}}, {0, s_whiteblock, {192, 86}}, {0, s_whiteblock, {216, 86}},
    {0, s_whiteblock, {240, 86}}, {0, s_whiteblock, {264, 86}}, {0, s_redblock, {168, 62}},
    {0, s_redblock, {192, 62}}, {0, s_blueblock, {192, 38}, 0.9}, {0, s_playerred, {120, 62}},
    {0, s_door, {264, 38}},
    // The left button places a row; the last one is still a shadow under the pointer.
    {1, s_greenblock, {134, 54}}, {1, s_greenblock, {158, 54}}, {1, s_greenblock, {182, 54}},
    {1, s_greenblock, {206, 54}}, {1, s_greenblock, {230, 54}}, {1, s_greenblock, {254, 54}, 0.45},
    // The right button erases; the third block is going.
    {2, s_yellowblock, {110, 54}}, {2, s_yellowblock, {134, 54}}, {2, s_yellowblock, {158, 54}, 0.35},
    {2, s_LEBuild, {300, 18}, 1, 0.5}, {2, s_LEBackground, {300, 48}, 0.6, 0.5}, {2, s_LELiquid, {300, 78}, 0.6, 0.5},
    // The item menu: blocks, pickups and pass blocks.
    {3, s_redblock, {295, 23}, 1, kSmall}, {3, s_yellowblock, {311, 23}, 1, kSmall},
    {3, s_greenblock, {327, 23}, 1, kSmall}, {3, s_blueblock, {343, 23}, 1, kSmall},
    {3, s_whiteblock, {359, 23}, 1, kSmall}, {3, s_reditem, {295, 39}, 1, kSmall},
    {3, s_yellowitem, {311, 39}, 1, kSmall}, {3, s_greenitem, {327, 39}, 1, kSmall},
    {3, s_blueitem, {343, 39}, 1, kSmall}, {3, s_whiteitem, {359, 39}, 1, kSmall},
    {3, s_redpassblock, {295, 55}, 1, kSmall}, {3, s_yellowpassblock, {311, 55}, 1, kSmall},
    {3, s_greenpassblock, {327, 55}, 1, kSmall}, {3, s_bluepassblock, {343, 55}, 1, kSmall},
    {3, s_whitepassblock, {359, 55}, 1, kSmall},
    // E, K and the middle button's pick.
    {4, s_door, {62, 8}}, {4, s_key, {152, 16}}, {4, s_blueblock, {80, 78}}, {4, s_blueblock, {162, 78}},
    // Play-test to the open door.
    {5, s_whiteblock, {100, 86}}, {5, s_whiteblock, {124, 86}}, {5, s_whiteblock, {148, 86}},
    {5, s_whiteblock, {172, 86}}, {5, s_whiteblock, {196, 86}}, {5, s_whiteblock, {220, 86}},
    {5, s_whiteblock, {244, 86}}, {5, s_playerblue, {124, 62}}, {5, s_door, {220, 38}, 1, 0.75, kOpenDoor},
};
// clang-format on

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
    for (const Piece& piece : kPieces) {
      if (piece.slide != slide) continue;
      const Vec2 corner = at + piece.at * image_xscale;
      const double scale = piece.scale * image_xscale;
      canvas.sprite(piece.sprite, piece.frame, corner.x, corner.y,
                    {.xscale = scale, .yscale = scale, .alpha = piece.alpha});
    }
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
