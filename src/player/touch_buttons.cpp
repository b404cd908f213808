#include "player/touch_buttons.h"

namespace zephlin {
namespace {

constexpr int kNoTouch = -1;

/// The overlay is the picture, whatever the window's size, so the buttons have fixed places in it.
constexpr std::pair<Kind, Vec2> kButtons[] = {{o_buttonleftandroid, {0, 512}},
                                              {o_buttonrightandroid, {280, 512}},
                                              {o_buttonrestartandroid, {488, 512}},
                                              {o_buttonjumpandroid, {744, 512}},
                                              {o_buttoninteractandroid, {744, 256}}};

/// Stays down until the finger that pressed it is lifted, wherever that finger slides.
class TouchButton : public Instance {
 public:
  explicit TouchButton(Vec2 place) : place_(place) { image_speed = 0; }

  void create(Game&) override { moveTo(place_); }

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
  void drawOverlay(Game& game) override { drawSelf(game.draw); }

 private:
  Vec2 place_;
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
  for (auto [kind, place] : kButtons) kinds.add<TouchButton>(kind, place).in(o_parentandroidbutton);
  kinds.add<TouchIndicator>(o_indicatorandroid).field("my_touch", &TouchIndicator::my_touch);
}

}  // namespace zephlin
