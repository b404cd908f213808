#pragma once

#include <string_view>

#include "core/game.h"

namespace zephlin {

/// The skins that behave in a way of their own, as values of `skinselected`.
namespace skin {
enum : int {
  sad = 4,
  block = 5,
  gold = 12,
  hazardous = 17,
  hexagon = 19,
  animated = 21,
  diver = 22,
  goblin = 23,
  ball = 24,
  bomber = 25,
  googly = 30,
  spiral = 32,
  heart = 33,
  clock = 34,
  invisible = 35,
  scifi = 40,
};
}  // namespace skin

struct Skin {
  /// How a neutral body takes on the wearer's colour. An eased tint runs through the rainbow for white.
  enum class Tint { none, exact, eased };

  /// With a colour's word behind it this names the body; without a stem, `sprite` serves every colour.
  std::string_view stem;
  Sprite sprite = {};
  Tint tint = Tint::none;
  Sprite accessory = {};  ///< Worn over the body, with the body's frame.
  Sprite outfit = {};     ///< Worn over the body, with a frame each for standing, left and right.
};

/// A tint as a skin is drawn with it. A pure one blacks out channels, which leaves red far darker than the red blocks.
constexpr Color withSheen(Color tint) { return mix(tint, c_white, 0.27); }

const Skin& skinOf(int skinselected);
Sprite bodySprite(const Assets& assets, int skinselected, ColorCode color);
Sprite plainSprite(ColorCode color);

}  // namespace zephlin
