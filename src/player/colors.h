#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/game.h"

namespace zephlin {

/// Everything that exists once for each of the five colours.
struct ColorFamily {
  ColorCode code;
  std::string_view word;  ///< As it stands in the names of sprites.
  Color tint;
  Kind block;
  Kind platform;
  Kind passBlock;
  Kind item;
  Kind spiral;
  Kind ring;
  Sprite particle;
};

inline constexpr std::array<ColorFamily, 5> kColors{{
    {ColorCode::red, "red", c_red, o_redblock, o_redblockmove, o_redpassblock, o_reditem, o_redspiral, o_redpickup,
     s_redparticle},
    {ColorCode::yellow, "yellow", c_yellow, o_yellowblock, o_yellowblockmove, o_yellowpassblock, o_yellowitem,
     o_yellowspiral, o_yellowpickup, s_yellowparticle},
    {ColorCode::green, "green", c_lime, o_greenblock, o_greenblockmove, o_greenpassblock, o_greenitem, o_greenspiral,
     o_greenpickup, s_greenparticle},
    {ColorCode::blue, "blue", c_aqua, o_blueblock, o_blueblockmove, o_bluepassblock, o_blueitem, o_bluespiral,
     o_bluepickup, s_blueparticle},
    {ColorCode::white, "white", c_white, o_whiteblock, o_whiteblockmove, o_whitepassblock, o_whiteitem, o_whitespiral,
     o_whitepickup, s_whiteparticle},
}};

/// The colours that hurt a player of another colour. White is everybody's friend.
inline constexpr auto kStrictColors = std::span(kColors).first<4>();

constexpr const ColorFamily& familyOf(ColorCode code) { return kColors.at(static_cast<std::size_t>(code)); }

}  // namespace zephlin
