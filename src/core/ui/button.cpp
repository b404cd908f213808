/*
 * Runs a menu button from pointer events to pixels. Entering and leaving set `mouseon`, drawing
 * eases the glow and the caption's drift towards that state, and a click passes through one gate
 * that sorts locked from unlocked buttons. As the animation advances inside the drawing, a button
 * must be drawn exactly once a frame.
 */
#include "core/ui/button.h"

#include <algorithm>

#include "core/core.h"

namespace zephlin {
namespace {

constexpr double kFullGlow = 50;
constexpr double kHoverWeight = 0.2;
// At full glow the fill is grey 50 / 5 = 10, and the frame loses 50 * 5.1 = 255 of its blue, so a
// white frame turns yellow.
constexpr double kGlowPerBoxLevel = 5;
constexpr double kBlueLostPerGlow = 5.1;
constexpr double kLockedBrightness = 0.5;
constexpr double kLeastVisibleSpread = 0.03;
constexpr double kLineHeight = 50;
constexpr double kCaptionLift = 1.8;
constexpr std::string_view kRedCaption = "Eternal\nSuffering";
constexpr double kCaptionMargin = 10;

/// Keeps the words of a long translation whole, and shrinks it as far as it would touch the frame.
TextStyle fitted(const Canvas& canvas, std::string_view caption, const Rect& box, TextStyle style) {
  // With a line break for each space, the measured width is that of the widest word, and the wrap
  // never gets narrower than it. A caption 240 px wide in a 200 px box then shrinks by (200 - 20)
  // / 240 = 0.75.
  std::string oneWordToALine(caption);
  std::ranges::replace(oneWordToALine, ' ', '\n');
  if (style.wrap > 0) style.wrap = std::max(style.wrap, canvas.measure(oneWordToALine).x + 1);
  const Vec2 size = canvas.measure(caption, style);
  const double shrink = std::min({1.0, (box.width() - 2 * kCaptionMargin) / size.x, box.height() / size.y});
  if (shrink <= 0) return style;
  style.xscale *= shrink;
  style.yscale *= shrink;
  return style;
}

}  // namespace

void MenuButton::create(Game& game) {
  declarecustombutton(game);
  setUp(game);
}

/// The other fields start as their initialisers say.
void MenuButton::declarecustombutton(Game& game) { drift_.textchange = game.looks.whole(0, 3); }

void MenuButton::setBox(const Rect& area) {
  moveTo({area.left, area.top});
  image_xscale = area.width() / kUnit;
  image_yscale = area.height() / kUnit;
}

void MenuButton::mouseEnter(Game& game) {
  if (inert(game)) return;
  mouseon = true;
  if (showsHand && !locked) game.window.cursor = Cursor::hand;
  if (padClicks && game.input.pressed(PadButton::face2)) press(game);
}

void MenuButton::mouseLeave(Game& game) {
  // Only a button that had lit up gives the arrow back, so one entered while inert leaves the
  // cursor alone.
  if (std::exchange(mouseon, false) && showsHand) game.window.cursor = Cursor::arrow;
}

void MenuButton::mousePressed(Game& game, MouseButton button) {
  if (button == MouseButton::left && !inert(game)) press(game);
}

void MenuButton::press(Game& game) {
  if (locked) return clickWhileLocked(game);
  // Done before the click, which may destroy the button or leave the room, after which no leave
  // event is sure to restore the arrow.
  if (showsHand) game.window.cursor = Cursor::arrow;
  click(game);
}

void MenuButton::draw(Game& game) {
  if (!onTop) scr_custombutton(game);
}

void MenuButton::drawEnd(Game& game) {
  if (onTop) scr_custombutton(game);
}

void MenuButton::scr_custombutton(Game& game) {
  animate(game.fpsfactor());
  Canvas& canvas = game.draw;
  // Dimming darkens the colours and keeps the canvas opaque, so nothing behind the button shows
  // through.
  const double brightness = locked ? kLockedBrightness : image_alpha;
  canvas.alpha = 1;
  canvas.color = grey(col / kGlowPerBoxLevel * brightness);
  canvas.rectangle(box());
  drawCaption(canvas, brightness);
  if (locked && lockIcon) canvas.sprite(s_lock, 0, box().centre().x, box().centre().y);
  canvas.color = rgb(dlineC_R * brightness, dlineC_G * brightness, (dlineC_B - kBlueLostPerGlow * col) * brightness);
  canvas.rectangleOutline(box(), width);
  canvas.color = c_white;
}

void MenuButton::animate(double fpsfactor) {
  drift_.advance(fpsfactor);
  const bool lit = mouseon && !locked;
  ease(col, lit ? kFullGlow : 0, kHoverWeight * fpsfactor);
  ease(drift_.dist, lit ? 1 : 0, kHoverWeight * fpsfactor);
}

void MenuButton::drawCaption(Canvas& canvas, double brightness) const {
  const Vec2 at = box().centre() + Vec2{ox, oy - kCaptionLift};
  canvas.font = font;
  const TextStyle style = fitted(canvas, locked ? lockedtext : text, box(),
                                 {.xscale = (locked ? lockedxscale * xMULTI : xscale) * xMULTI,
                                  .yscale = (locked ? lockedyscale * yMULTI : yscale) * yMULTI,
                                  .lineHeight = kLineHeight,
                                  .wrap = wide});
  canvas.align(HAlign::center, VAlign::middle);
  // Below this spread the farthest layer is under 4 * 0.03 = 0.12 px off, so a single text
  // replaces the five. It is white at 255, where the brightest layer has 228.
  if (!locked && drift_.dist > kLeastVisibleSpread) {
    const bool red = text == kRedCaption;
    const auto tint = [=](double level) { return red ? rgb(level * brightness, 0, 0) : grey(level * brightness); };
    drift_.draw(canvas, at, text, tint, style);
  } else {
    canvas.color = grey(255 * brightness);
    canvas.text(at.x, at.y, locked ? lockedtext : text, style);
  }
  canvas.align();
}

void addPlainButton(Kinds& kinds) { addButton<MenuButton>(kinds, o_custombutton); }

}  // namespace zephlin
