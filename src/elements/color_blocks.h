#pragma once

#include "elements/visual3d.h"

namespace zephlin {

/// The look of a plain block of that colour, stretched as `block` is.
Cube colorCube(ColorCode color, const Instance& block);

/// A solid block of one colour. Half of them give off motes when the setting asks for it.
class ColorBlock : public Cubic<Placeable> {
 public:
  /// How a kind of block gives off its motes.
  struct Habits {
    bool alwaysArmed = false;  ///< Its first wait starts whatever the setting is then.
    bool scaled = true;        ///< Its waits follow the frame rate.
    bool opaqueOnly = true;
  };

  ColorBlock(ColorCode color, Habits habits) : color_(color), habits_(habits) {}

  void alarm(Game& game, int number) override;

 protected:
  void placed(Game& game) override;
  Cube cube(Game&) const override { return colorCube(color_, *this); }
  ColorCode color() const { return color_; }

 private:
  void waitForMote(Game& game, double least, double most);

  ColorCode color_;
  Habits habits_;
};

/// Looks like a block of its colour, but nothing touches it.
class FakeBlock : public Cubic<Instance> {
 public:
  explicit FakeBlock(ColorCode color);

  void create(Game& game) override;

 protected:
  Cube cube(Game&) const override { return colorCube(color_, *this); }

 private:
  ColorCode color_;
};

/// A contact handler that turns a block into another kind.
inline auto turnInto(Kind kind) {
  return [kind](Instance& block, Game& game) { game.change(block, kind); };
}

}  // namespace zephlin
