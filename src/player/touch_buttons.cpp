#include "player/touch_buttons.h"

namespace zephlin {
namespace {

constexpr int kNoTouch = -1;

/// Gives a button's place from the picture's left edge in the window and its width.
using Placing = Vec2 (*)(double xx, double ww);

constexpr double reach(double ww) { return 280 * ww / kScreenWidth; }

constexpr std::pair<Kind, Placing> kButtons[] = {
    {o_buttonleftandroid,
     [](double xx, double) {
       return Vec2{-xx / 1.5, 512};
     }},
    {o_buttonrightandroid,
     [](double xx, double ww) {
       return Vec2{-xx + reach(ww), 512};
     }},
    {o_buttonjumpandroid,
     [](double, double ww) {
       return Vec2{ww - reach(ww), 512};
     }},
    {o_buttonrestartandroid,
     [](double, double ww) {
       return Vec2{ww - reach(ww) - 256, 512};
     }},
    {o_buttoninteractandroid,
     [](double, double ww) {
       return Vec2{ww - reach(ww), 256};
     }},
};

/// Stays down until the finger that pressed it is lifted, wherever that finger slides.
class TouchButton : public Instance {
 public:
  explicit TouchButton(Placing placing) : placing_(placing) { image_speed = 0; }

  void beginStep(Game& game) override {
    const auto& touches = game.input.touches;
    if (my_touch == kNoTouch) {
      for (int touch = 0; touch < std::ssize(touches); ++touch)
        if (touches[touch].contact.pressed() && game.covers(*this, touches[touch].position)) my_touch = touch;
    } else if (!touches[my_touch].contact.down()) {
      my_touch = kNoTouch;
    }
    image_index = my_touch == kNoTouch ? 0 : 1;
  }

  void draw(Game&) override {}
  void drawOverlay(Game& game) override {
    drawSelf(game.draw);
    const auto [left, top, right, bottom] = game.menu.windowsresizemain;
    moveTo(placing_(left, right - left));
  }

 private:
  Placing placing_;
  int my_touch = kNoTouch;
};

/// Marks one finger for as long as it is down.
class TouchIndicator : public Instance {
 public:
  void step(Game& game) override {
    const Touch& touch = game.input.touches.at(my_touch);
    moveTo(touch.position);
    if (!touch.contact.down()) game.destroy(*this);
  }
  void drawOverlay(Game& game) override { game.draw.circleOutline(position(), 32, 3); }

  int my_touch = 0;
};

}  // namespace

bool touchButtonDown(Game& game, Kind button) {
  const Instance* instance = game.first(button);
  return instance && instance->image_index == 1;
}

void addTouchButtons(Kinds& kinds) {
  for (auto [kind, placing] : kButtons) kinds.add<TouchButton>(kind, placing).in(o_parentandroidbutton);
  kinds.add<TouchIndicator>(o_indicatorandroid).field("my_touch", &TouchIndicator::my_touch);
}

}  // namespace zephlin
