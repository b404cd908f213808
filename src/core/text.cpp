/*
 * Turns values into display text and puts text on the canvas. Both translation functions go
 * through one chooser, so inline texts and the text files fall back to English by the same rule,
 * and the language is read from the settings at each call.
 */
#include "core/text.h"

#include <fmt/format.h>

#include <cmath>

#include "core/game.h"

namespace zephlin {
namespace {

constexpr double kWholeTolerance = 1e-9;

// Needs at least one entry, since index 0 is the fallback. Hungarian is 5, so a list of five texts
// fails the size test, which must come before the comparison with "-" that reads the entry.
template <class Texts>
const auto& inLanguage(const Texts& texts, Language language) {
  const auto index = static_cast<std::size_t>(language);
  const auto entries = std::begin(texts);
  return entries[index < std::size(texts) && entries[index] != "-" ? index : 0];
}

}  // namespace

std::string translated(const Game& game, std::initializer_list<std::string_view> texts) {
  return std::string(inLanguage(texts, game.settings.language));
}

const std::string& translatedText(const Game& game, std::string_view file, std::string_view section) {
  const std::vector<std::string>& entries = game.texts(file).section(section);
  if (entries.empty()) fail("the section ", section, " of ", file, " is empty");
  return inLanguage(entries, game.settings.language);
}

std::string numberText(double value) {
  const double whole = nearestWhole(value) + 0.0;  // The addition turns -0 into 0.
  return std::abs(value - whole) < kWholeTolerance ? fmt::format("{:.0f}", whole) : fmt::format("{:.2f}", value);
}

std::string timerText(const Game& game, double seconds) {
  return fmt::format("{:.{}f}", seconds, game.settings.decimalsettings ? 1 : 2);
}

void useFont(Canvas& canvas, Font font, HAlign halign, VAlign valign) {
  canvas.font = font;
  canvas.color = c_white;
  canvas.alpha = 1;
  canvas.align(halign, valign);
}

void draw_text_outline(Canvas& canvas, double x, double y, std::string_view text, Color color, Color outline) {
  canvas.color = outline;
  // The four shifted copies go first, so that the text covers their middle.
  for (Vec2 shift : {Vec2{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) canvas.text(x + shift.x, y + shift.y, text);
  canvas.color = color;
  canvas.text(x, y, text);
}

void scr_TRadjustoptions(Game& game) {
  game.hooks().setHeadline(game, translated(game, {"Adjust Options", "Optionen Anpassen", "Ajuster les Options",
                                                   "Aggiusta Opzioni", "Ajustas opciones"}));
}

}  // namespace zephlin
