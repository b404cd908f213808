#pragma once

#include <string_view>

#include "core/game.h"
#include "menus/picture_button.h"

namespace zephlin {

/// The depth of what the player walks up to and stands in front of.
inline constexpr double kBehindPlayer = 2;

/// Text in `first` at its top left and bottom right corners, and in `second` at the other two.
constexpr TextStyle shaded(Color first, Color second) { return {.gradient = {{first, second, first, second}}}; }
inline constexpr TextStyle kGoldenText = shaded(c_yellow, c_orange);

/// Sets the canvas to opaque white text.
void useFont(Canvas& canvas, Font font, HAlign halign = HAlign::left, VAlign valign = VAlign::top);

/// Goes from the main menu to a screen that reads the statistics from their file.
void openStatisticsScreen(Game& game, Room room, std::string_view presence);

/// A picture over which the pointer is a hand.
class HandClickable : public ClickablePicture {
 public:
  void mouseEnter(Game& game) override { game.window.cursor = Cursor::hand; }
  void mouseLeave(Game& game) override { game.window.cursor = Cursor::arrow; }
  void roomEnd(Game& game) override { game.window.cursor = Cursor::arrow; }
};

}  // namespace zephlin
