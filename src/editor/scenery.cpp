/*
 * Toolbar buttons for the look of a level: fog, scenery and the direction of the stars. Fog is an
 * object in the room, while scenery and star angle are values in the shared EditorState. The star
 * button opens a dialog that changes the angle directly as the keys are held, so there is no
 * earlier value to return to and both closing keys keep the result.
 */
#include <cmath>

#include "core/music.h"
#include "core/text.h"
#include "editor/names.h"
#include "editor/toolbar.h"

namespace zephlin {
namespace {

constexpr double kFullCircle = 360;

/// Puts darkness over the level, or takes it away.
class FogButton : public PageButton {
 public:
  FogButton() : PageButton(1, 2) {}

 private:
  void press(Game& game) override {
    if (!editing(game)) return;
    playSound(game, snd_hitboss);
    // The cast makes both arms of the conditional void, as create returns a value and destroy does
    // not.
    game.exists(o_fog) ? game.destroy(o_fog) : static_cast<void>(game.create(o_fog, game.mouse()));
  }
};

/// Steps through the scenery: none, light beams, the tower.
class SceneryButton : public PageButton {
 public:
  SceneryButton() : PageButton(2, 0) {}

 private:
  void press(Game& game) override {
    if (!editing(game)) return;
    Scenery& scenery = game.editor.LEBackground;
    // Relies on the values of Scenery being consecutive with tower last; a new one added after it
    // would never be reached.
    scenery = scenery == Scenery::tower ? Scenery::none : static_cast<Scenery>(static_cast<int>(scenery) + 1);
    // Has to follow the assignment, as it works from the stored choice.
    scr_LEChangeScenery(game);
    playSound(game, snd_hitboss);
  }
};

/// Opens the dialog that turns the stars' direction.
class StarsButton : public PageButton {
 public:
  StarsButton() : PageButton(2, 1) {}

 private:
  void press(Game& game) override {
    if (!editing(game) || tutorialShown(game)) return;
    playSound(game, snd_hitboss);
    game.create(o_customstarchangingLE);
  }
};

/// Left and Right turn the stars' direction; Enter or Esc closes it.
class StarDialog : public Instance {
 public:
  StarDialog() { depth = kToolbarItemDepth - 20; }

  void step(Game& game) override {
    double& rotation = game.editor.LEStarRotation;
    // At a factor of 1 this is one degree a step; holding both keys cancels out.
    if (game.input.held(vk_right)) rotation += game.fpsfactor();
    if (game.input.held(vk_left)) rotation -= game.fpsfactor();
    // Wraps round: 359.5 plus 1 gives 360.5 and becomes 0, while going below 0 continues from 360.
    // Exactly 360 is left as it is.
    if (rotation > kFullCircle) rotation = 0;
    if (rotation < 0) rotation = kFullCircle;
    if (game.input.held(vk_enter) || game.input.held(vk_escape)) {
      // Stores the whole number that was on display: 44.6 is drawn as 45 and kept as 45.
      rotation = std::nearbyint(rotation);
      game.destroy(*this);
    }
  }

  void drawOverlayEnd(Game& game) override {
    Canvas& canvas = game.draw;
    canvas.color = c_black;
    canvas.alpha = 0.5;
    canvas.rectangle({0, 0, kScreenWidth, kScreenHeight});
    useFont(canvas, fnt_gamemode, HAlign::center);
    canvas.text(512, 250, "What star direction angle do you want?");
    const std::string value = fmt::format("{:.0f}", std::nearbyint(game.editor.LEStarRotation));
    canvas.text(512, 330, value);
    // Measured while the large font is still chosen, since the next call changes it.
    const Vec2 size = canvas.measure(value);
    useFont(canvas, fnt_cool);
    // A small raised letter serves as the degree sign. For a number 40 wide it starts at 512 + 20
    // + 2 = 534, just right of the centred digits.
    canvas.text(512 + size.x / 2 + 2, 326, "o");
    useFont(canvas, fnt_cool, HAlign::center);
    canvas.text(512, 420, "Press enter when you are done.\nHold Left/Right Arrow Keys to change!");
  }
};

}  // namespace

void addSceneryButtons(Kinds& kinds) {
  kinds.add<FogButton>(o_LEFog);
  kinds.add<SceneryButton>(o_LESceneryChange);
  kinds.add<StarsButton>(o_LEStarBackground);
  kinds.add<StarDialog>(o_customstarchangingLE).sprite({}).in(o_leveleditordialog);
}

}  // namespace zephlin
