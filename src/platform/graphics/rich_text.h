#pragma once

#include <string_view>

namespace zephlin {

class Canvas;

/// Draws a text with the tags of `rich_markup.h` in the canvas's font, alignment, colour and alpha, which it leaves
/// as they were. `seconds`, usually the engine's `uptime()`, drives the effects.
void draw_text_rich(Canvas& canvas, double x, double y, std::string_view text, double seconds);

/// The same, wrapped at `wrap` pixels.
void draw_text_rich_ext(Canvas& canvas, double x, double y, std::string_view text, double wrap, double seconds);

}  // namespace zephlin
