#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/graphics/canvas.h"

namespace zephlin {

class Game;

/// Chooses by the language among texts in the order English, German, French, Italian, Spanish and Hungarian. One that
/// is left out or is "-" is the English one.
std::string translated(const Game& game, std::initializer_list<std::string_view> texts);
/// The same among the entries of a section of a file in assets/texts.
const std::string& translatedText(const Game& game, std::string_view file, std::string_view section);

/// Bare when whole, else with two decimals.
std::string numberText(double value);
/// Seconds as the run's timers show them: with two decimals, or one by the setting.
std::string timerText(const Game& game, double seconds);

/// Makes the following texts opaque and white, in that font and alignment.
void useFont(Canvas& canvas, Font font, HAlign halign = HAlign::left, VAlign valign = VAlign::top);
/// Draws a text with a one-pixel outline in the current font and alignment, and leaves `color` set.
void draw_text_outline(Canvas& canvas, double x, double y, std::string_view text, Color color, Color outline);

/// Gives the headline, if there is one, the title of the settings' first page.
void scr_TRadjustoptions(Game& game);

}  // namespace zephlin
