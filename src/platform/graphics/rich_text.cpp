#include "platform/graphics/rich_text.h"

#include <cmath>
#include <numbers>

#include "platform/graphics/canvas.h"
#include "platform/graphics/rich_layout.h"
#include "platform/graphics/text_layout.h"

namespace zephlin {
namespace {

/// A movement that repeats, and that travels along the text.
struct Cycle {
  double perSecond;
  double characters;  ///< How many make one whole cycle.

  double radians(int index, double seconds) const {
    return 2 * std::numbers::pi * (seconds * perSecond - index / characters);
  }
};

constexpr Cycle kWave{1.2, 12};
constexpr Cycle kWheel{1.4, 9};
constexpr Cycle kPulse{1.1, 16};
constexpr Cycle kRainbow{0.5, 18};
constexpr double kShakesPerSecond = 24;

// Reaches are shares of the line height, so that an effect looks the same in every font.
constexpr double kWaveReach = 0.12;
constexpr double kWheelReach = 0.06;
constexpr double kShakeReach = 0.05;
constexpr double kPulseGrowth = 0.25;
/// Keeps the rainbow's blue readable on a dark background.
constexpr double kRainbowFloor = 70;

/// In [-1, 1]. A function of its arguments rather than a random draw, so that text leaves the game's chance alone.
double jitter(int index, double tick) { return std::sin(std::sin(index * 12.9 + tick * 78.3) * 4375.8); }

Vec2 displacement(const RichPiece& piece, double seconds) {
  Vec2 offset;
  if (piece.style.wave) offset.y += kWaveReach * std::sin(kWave.radians(piece.index, seconds));
  if (piece.style.wheel) {
    const double angle = kWheel.radians(piece.index, seconds);
    offset = offset + Vec2{std::cos(angle), std::sin(angle)} * kWheelReach;
  }
  if (piece.style.shake) {
    const double tick = std::floor(seconds * kShakesPerSecond);
    offset = offset + Vec2{jitter(2 * piece.index, tick), jitter(2 * piece.index + 1, tick)} * kShakeReach;
  }
  return offset;
}

double growth(const RichPiece& piece, double seconds) {
  return piece.style.pulse ? 1 + kPulseGrowth * (1 + std::sin(kPulse.radians(piece.index, seconds))) / 2 : 1;
}

Color rainbowColor(double radians) {
  const auto channel = [radians](int third) {
    const double level = std::clamp(0.5 + std::cos(radians - third * 2 * std::numbers::pi / 3), 0.0, 1.0);
    return std::lerp(kRainbowFloor, 255.0, level);
  };
  return rgb(channel(0), channel(1), channel(2));
}

/// `left` is the left end of the line's horizontal middle, around which characters of every size are centred.
void drawPiece(Canvas& canvas, const RichPiece& piece, Vec2 left, double lineHeight, double seconds) {
  const Vec2 size{piece.width, lineHeight * piece.style.scale};
  const Vec2 centre = left + Vec2{piece.x + size.x / 2, 0} + displacement(piece, seconds) * size.y;
  const double grown = growth(piece, seconds);
  const Vec2 corner = centre - size * (grown / 2);
  const double scale = piece.style.scale * grown;
  canvas.text(corner.x, corner.y, piece.text, {.xscale = scale, .yscale = scale});
}

Color colorOf(const RichPiece& piece, Color plain, double seconds) {
  return piece.style.rainbow ? rainbowColor(kRainbow.radians(piece.index, seconds)) : piece.style.color.value_or(plain);
}

/// Returns how many pieces it drew.
std::size_t drawLines(const Canvas& canvas, Vec2 anchor, const std::vector<RichLine>& lines, double lineHeight,
                      double seconds) {
  double top = anchor.y;
  for (const RichLine& line : lines) top -= line.height * shareBefore(canvas.valign);

  // A copy records into the same list, and spares the caller's colour and alignment.
  Canvas pen = canvas;
  pen.align();
  std::size_t pieces = 0;
  for (const RichLine& line : lines) {
    const Vec2 left{anchor.x - line.width * shareBefore(canvas.halign), top + line.height / 2};
    for (const RichPiece& piece : line.pieces) {
      pen.color = colorOf(piece, canvas.color, seconds);
      drawPiece(pen, piece, left, lineHeight, seconds);
    }
    pieces += line.pieces.size();
    top += line.height;
  }
  return pieces;
}

std::string plainText(const std::vector<RichSpan>& spans) {
  std::string text;
  for (const RichSpan& span : spans) text += span.text;
  return text;
}

}  // namespace

void draw_text_rich(Canvas& canvas, double x, double y, std::string_view text, double seconds) {
  draw_text_rich_ext(canvas, x, y, text, 0, seconds);
}

void draw_text_rich_ext(Canvas& canvas, double x, double y, std::string_view text, double wrap, double seconds) {
  if (!canvas.recording()) return;
  const RichMetrics metrics{[&](std::string_view part) { return canvas.measure(part).x; }, canvas.measure("M").y};
  const std::vector<RichSpan> spans = parseRichText(text);
  const std::size_t pieces =
      drawLines(canvas, {x, y}, layOutRichText(spans, metrics, wrap), metrics.lineHeight, seconds);
  canvas.joinTexts(pieces, x, y, plainText(spans));
}

}  // namespace zephlin
