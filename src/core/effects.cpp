/*
 * Provides the effects that cover the screen or bend what is drawn. A persistent controller opens
 * a curtain in each room, and a filter recolours the finished frame. For liquids, `WaveController`
 * keeps the time, `WaveScope` finds it and sets the shader, and the scope's destructor takes the
 * shader off again.
 */
#include "core/effects.h"

#include "core/core.h"
#include "core/game.h"

namespace zephlin {
namespace {

/// Two black curtains that open from the middle of the screen.
class FadeIn : public Instance {
 public:
  void create(Game& game) override {
    if (game.room() == r_tale) game.destroy(*this);
  }

  void step(Game& game) override {
    // The ease slows down as it nears 390, so the curtain is removed at 387 instead of waiting for
    // the exact value.
    ease(yUp, kOpening, kOpeningWeight * game.fpsfactor());
    if (yUp > kOffScreen) game.destroy(*this);
  }

  void drawOverlayEnd(Game& game) override {
    Canvas& canvas = game.draw;
    const double top = kScreenHeight / 2 - yUp, bottom = kScreenHeight / 2 + yUp;
    canvas.alpha = 1;
    canvas.color = c_black;
    // Once `yUp` exceeds half the screen height, `top` is negative and `bottom` lies past the
    // lower edge. The clamps then leave both curtains with no height instead of turning them
    // inside out, while the white edges simply move off screen.
    canvas.rectangle({0, 0, kScreenWidth, std::max(top, 0.0)});
    canvas.rectangle({0, std::min(bottom, kScreenHeight), kScreenWidth, kScreenHeight});
    canvas.color = c_white;
    for (double edge : {top, bottom}) canvas.line({0, edge}, {kScreenWidth, edge}, kEdgeWidth);
  }

 private:
  static constexpr double kOpening = 390;
  static constexpr double kOffScreen = 387;
  static constexpr double kOpeningWeight = 0.12;
  static constexpr double kEdgeWidth = 5;

  double yUp = 0;
};

class FadeController : public Instance {
 public:
  // Being persistent, it meets the start of every room. In `r_theend` it still opens one last
  // curtain before it goes.
  void roomStart(Game& game) override {
    game.create(o_fadein);
    if (game.room() == r_theend) game.destroy(*this);
  }
};

/// Shows the whole frame as it looks with the chosen kind of colour blindness.
class ColorBlindnessFilter : public Instance {
 public:
  void create(Game& game) override {
    if (game.settings.colorblindsettings == ColorFilter::none) game.destroy(*this);
  }

  void postDraw(Game& game) override {
    // The order must follow the values of `ColorFilter`, which index it. The empty first entry
    // covers a filter switched off while this instance lives: no shader, so the frame is left
    // alone.
    constexpr Shader kShaders[] = {{}, shd_deuteranopia, shd_protanopia, shd_tritanopia, shd_grayscale};
    if (const Shader shader = kShaders[static_cast<int>(game.settings.colorblindsettings)])
      game.draw.filterFrame(shader);
  }
};

/// Keeps the inputs of the wave shader, so that all liquids of a room ripple as one.
class WaveController : public Instance {
 public:
  // The speed is fixed at creation, while the time gains 0.04 on every step. At 120 frames per
  // second the speed is 0.75 instead of 1.5, to go with twice as many steps.
  void create(Game& game) override { waveSpeed_ = kWaveSpeed * game.fpsfactor(); }
  void step(Game&) override { time_ += kPhaseStep; }

  void setShader(Game& game, const SpriteInfo& sprite) const {
    Canvas& canvas = game.draw;
    canvas.setShader(shd_wave);
    canvas.setUniform("time", {time_});
    canvas.setUniform("mouse_pos", {game.input.pointer.x, game.input.pointer.y});
    canvas.setUniform("resolution", {sprite.width, sprite.height});
    canvas.setUniform("wave_amount", {kWaveAmount});
    canvas.setUniform("wave_distortion", {kWaveDistortion});
    canvas.setUniform("wave_speed", {waveSpeed_});
  }

 private:
  static constexpr double kPhaseStep = 0.04;
  static constexpr double kWaveAmount = 10;
  static constexpr double kWaveDistortion = 100;
  static constexpr double kWaveSpeed = 1.5;

  double time_ = 0;
  double waveSpeed_ = 0;
};

}  // namespace

WaveScope::WaveScope(Game& game, Sprite sprite) : game_(game) {
  // When this returns early or finds no controller, `shading_` stays false, and the destructor
  // leaves the canvas's shader alone.
  if (!game.draw.recording() || !game.settings.watershadersettings) return;
  if (const auto* controller = game.first<WaveController>(obj_controller_wave)) {
    controller->setShader(game, game.assets()[sprite]);
    shading_ = true;
  }
}

WaveScope::~WaveScope() {
  if (shading_) game_.draw.resetShader();
}

void drawLiquid(Game& game, const Instance& liquid) {
  // The scope needs a name: an unnamed temporary would be destroyed at the end of this statement,
  // before the sprite is drawn.
  const WaveScope wave(game, liquid.sprite_index);
  liquid.drawSelf(game.draw);
}

void addScreenEffects(Kinds& kinds) {
  kinds.add<FadeIn>(o_fadein).depth(-2000).pureDraw();
  kinds.add<FadeController>(o_fadecontroller).persistent();
  kinds.add<ColorBlindnessFilter>(o_ColorBlindnessSimulation).persistent().pureDraw();
  kinds.add<WaveController>(obj_controller_wave);
}

}  // namespace zephlin
