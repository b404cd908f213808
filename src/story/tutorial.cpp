/*
 * Shows the tutorial's two key pictures, which glide to a resting height and light up while their
 * keys are held. The base class does the stepping, and each picture supplies its height and its
 * image number.
 */
#include <fmt/format.h>

#include "core/game.h"
#include "core/keybindings.h"
#include "story/story.h"

namespace zephlin {
namespace {

constexpr double kGlide = 0.03;
constexpr double kDepth = 5;

/// Glides to its height and lights up with the keys it teaches.
class KeyPicture : public Instance {
 public:
  void step(Game& game) override {
    // A pause freezes the glide and the lit keys alike.
    if (game.paused()) return;
    image_index = litFrame(game);
    ease(y, restY_, kGlide * game.fpsfactor());
  }

 protected:
  explicit KeyPicture(double restY) : restY_(restY) { image_speed = 0; }

 private:
  virtual int litFrame(const Game& game) const = 0;

  double restY_;
};

/// Shows the arrow keys, whatever the move bindings are.
class WalkPicture : public KeyPicture {
 public:
  WalkPicture() : KeyPicture(544) {}

 private:
  // Right counts 1 and left 2, so the images are 0 for neither, 1 for right, 2 for left and 3 for
  // both.
  int litFrame(const Game& game) const override { return game.input.held(vk_right) + 2 * game.input.held(vk_left); }
};

class JumpPicture : public KeyPicture {
 public:
  JumpPicture() : KeyPicture(32) {}

  void draw(Game& game) override {
    constexpr Vec2 kLabel{90, 220};
    Canvas& canvas = game.draw;
    drawSelf(canvas);
    canvas.font = fnt_death;
    canvas.color = c_white;
    canvas.align(HAlign::center);
    canvas.text(x + kLabel.x, y + kLabel.y, fmt::format("Jump [{}]", controls_key_display(game.controls.controlsjump)));
    canvas.align();
  }

 private:
  // Unlike the arrows, this follows the player's binding, as the label does.
  int litFrame(const Game& game) const override { return game.input.held(keyOfBinding(game.controls.controlsjump)); }
};

}  // namespace

void addTutorial(GameContent& content) {
  content.kinds.add<WalkPicture>(o_Tutorial1).depth(kDepth);
  content.kinds.add<JumpPicture>(o_Tutorial2).depth(kDepth).pureDraw();
}

}  // namespace zephlin
