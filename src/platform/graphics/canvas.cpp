/*
 * Turns drawing calls into commands appended to the current frame's `DrawList`. `beginFrame` sets
 * the list and empties it, the calls that follow append in drawing order, and `endFrame` lets go
 * of it. Texts and uniform names are kept in side tables of the list, and their commands hold only
 * an index. Shapes and texts take the sticky colour and alpha at the moment of the call, so a
 * later change does not touch what is already recorded.
 */
#include "platform/graphics/canvas.h"

#include "platform/assets.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/text_layout.h"

namespace zephlin {
namespace {

// The null check here lets simple drawing calls go without one of their own.
template <class Command>
void add(DrawList* list, const Command& command) {
  if (list) list->commands.emplace_back(command);
}

draw::Paint paint(Color color, double alpha) { return {color, static_cast<float>(alpha)}; }

draw::Placement placement(double x, double y, Vec2 ownOrigin, const SpriteStyle& style) {
  return {Vec2{x, y}, style.origin.value_or(ownOrigin), Vec2{style.xscale, style.yscale},
          static_cast<float>(style.angle)};
}

// With 4 frames, 5.5 gives 1 and -1 gives 3. NaN, an infinite frame or a count of 0 makes `fmod`
// return NaN, which is caught before the integer remainder could divide by zero.
int wrapFrame(double frame, int frames) {
  if (frame >= 0 && frame < frames) return static_cast<int>(frame);
  const double wrapped = std::fmod(std::floor(frame), frames);
  return std::isnan(wrapped) ? 0 : (static_cast<int>(wrapped) + frames) % frames;
}

draw::Polygon filled(const Rect& area, const std::array<draw::Paint, 4>& paints) {
  return {{Vec2{area.left, area.top}, Vec2{area.right, area.top}, Vec2{area.right, area.bottom},
           Vec2{area.left, area.bottom}},
          paints};
}

draw::Polygon filled(const Rect& area, draw::Paint paint) { return filled(area, {paint, paint, paint, paint}); }

/// Four strips just inside `area` that do not overlap, so a translucent outline has no darker corners.
void outline(DrawList* list, const Rect& area, double width, draw::Paint paint) {
  // The top and bottom strips own the corners: for a 10 by 10 area and width 1, the side strips
  // run from 1 to 9.
  const Rect inner = area.grown(-width);
  for (const Rect& strip :
       {Rect{area.left, area.top, area.right, inner.top}, Rect{area.left, inner.bottom, area.right, area.bottom},
        Rect{area.left, inner.top, inner.left, inner.bottom}, Rect{inner.right, inner.top, area.right, inner.bottom}})
    add(list, filled(strip, paint));
}

}  // namespace

void Canvas::sprite(Sprite sprite, double frame, double x, double y, const SpriteStyle& style) {
  // Leaving here keeps an empty name away from the asset lookup, and saves the lookup when nothing
  // records.
  if (!list_ || !sprite) return;
  const int index = assets_->indexOf(sprite);
  const SpriteInfo& info = assets_->sprites()[index];
  add(list_, draw::Sprite{index, wrapFrame(frame, info.frames), placement(x, y, info.origin, style),
                          paint(style.blend, style.alpha)});
}

void Canvas::spriteQuad(Sprite sprite, double frame, const Quad& corners, double opacity, Color blend) {
  if (!list_ || !sprite) return;
  const int index = assets_->indexOf(sprite);
  add(list_, draw::SpriteQuad{index,
                              wrapFrame(frame, assets_->sprites()[index].frames),
                              {corners[0], corners[1], corners[2], corners[3]},
                              paint(blend, opacity)});
}

void Canvas::text(double x, double y, std::string_view text, const TextStyle& style) {
  if (!list_ || text.empty()) return;
  // The command goes in before the text, so the current size is the index that the text is about
  // to take.
  add(list_, draw::Text{list_->texts.size()});
  list_->texts.push_back(
      {x, y, std::string(text), assets_->fonts().indexOf(font), color, alpha, halign, valign, style});
}

// Call this right after drawing the pieces: with 5 texts recorded and 2 pieces, the run starts at
// index 3. `text` records nothing for an empty string, so such a piece must not be counted.
void Canvas::joinTexts(std::size_t pieces, double x, double y, std::string_view whole) {
  if (list_ && pieces > 0) list_->joins.push_back({list_->texts.size() - pieces, pieces, {x, y, std::string(whole)}});
}

Vec2 Canvas::measure(std::string_view text, const TextStyle& style) const {
  const Vec2 size = TextLayout(assets_->fonts()[font], text, style).size();
  // A negative scale mirrors the text but leaves its size positive. The angle is not taken into
  // account.
  return {size.x * std::abs(style.xscale), size.y * std::abs(style.yscale)};
}

void Canvas::rectangle(const Rect& area) { add(list_, filled(area, paint(color, alpha))); }

void Canvas::rectangle(const Rect& area, const std::array<Color, 4>& corners) {
  add(list_, filled(area, {paint(corners[0], alpha), paint(corners[1], alpha), paint(corners[2], alpha),
                           paint(corners[3], alpha)}));
}

void Canvas::rectangleOutline(const Rect& area, double width) { outline(list_, area, width, paint(color, alpha)); }

void Canvas::line(Vec2 from, Vec2 to, double width) { line(from, to, width, color, color); }

void Canvas::line(Vec2 from, Vec2 to, double width, Color start, Color end) {
  // A line without length has no direction, and the division by its length below would be by zero.
  if (!list_ || from == to) return;
  // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 2 this is (0,
  // 1).
  const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (width / 2 / distanceBetween(from, to));
  const draw::Paint first = paint(start, alpha), last = paint(end, alpha);
  // The paints follow the corners, which go out along one side and come back along the other, so
  // the first and last belong to `from`.
  add(list_, draw::Polygon{{from - side, to - side, to + side, from + side}, {first, last, last, first}});
}

void Canvas::triangle(Vec2 a, Vec2 b, Vec2 c) {
  const draw::Paint even = paint(color, alpha);
  add(list_, draw::Polygon{{a, b, c, c}, {even, even, even, even}});
}

void Canvas::circle(Vec2 centre, double radius, Color inner, Color rim) {
  add(list_, draw::Ring{centre, 0, static_cast<float>(std::abs(radius)), paint(inner, alpha), paint(rim, alpha)});
}

void Canvas::circleOutline(Vec2 centre, double radius, double width) {
  // Radius 10 and width 4 give a ring from 8 to 12. With radius 1 the inner edge would be -1 and
  // is held at 0, which fills the middle.
  const auto reach = [radius](double beyond) { return static_cast<float>(std::max(std::abs(radius) + beyond, 0.0)); };
  add(list_, draw::Ring{centre, reach(-width / 2), reach(width / 2), paint(color, alpha), paint(color, alpha)});
}

void Canvas::healthbar(const Rect& area, double percent, std::optional<Color> back, Color empty, Color full,
                       bool border) {
  if (!list_) return;
  // The comparison also sends NaN to 0; 150 percent is held at a full bar.
  const double share = percent > 0 ? std::min(percent / 100, 1.0) : 0;
  if (back) add(list_, filled(area, paint(*back, alpha)));
  const Rect bar{area.left, area.top, area.left + area.width() * share, area.bottom};
  // The colour follows the same share as the length: at 25 percent it is a quarter of the way from
  // `empty` to `full`.
  add(list_, filled(bar, paint(mix(empty, full, share), alpha)));
  // An outline lies inside the area it is given, so growing by 1 puts the border just around the
  // bar.
  if (border) outline(list_, area.grown(1), 1, paint(c_black, alpha));
}

void Canvas::setShader(Shader shader) { add(list_, draw::UseShader{shader}); }

void Canvas::setUniform(std::string_view name, std::initializer_list<double> values) {
  draw::Uniform uniform{0, static_cast<int>(values.size()), {}};
  // Checked before the list, so a wrong count fails even in a frame that nobody records.
  if (values.size() == 0 || values.size() > uniform.values.size()) fail("the uniform ", name, " needs 1 to 4 values");
  if (!list_) return;
  std::ranges::transform(values, uniform.values.begin(), [](double value) { return static_cast<float>(value); });
  // Taken before the name is appended, so it is the index of the new entry.
  uniform.name = list_->uniformNames.size();
  list_->uniformNames.emplace_back(name);
  add(list_, uniform);
}

void Canvas::resetShader() { setShader({}); }

void Canvas::filterFrame(Shader shader) {
  // The filter belongs to the frame and not to the command order, so the last call in a frame
  // wins.
  if (list_) list_->filter = shader;
}

void Canvas::beginSurface(int number, int width, int height) {
  // A width or height of zero or less becomes 1.
  add(list_, draw::BeginSurface{number, std::max(width, 1), std::max(height, 1)});
}

void Canvas::endSurface() { add(list_, draw::EndSurface{}); }

void Canvas::surface(int number, double x, double y, const SpriteStyle& style) {
  add(list_, draw::Surface{number, placement(x, y, {}, style), paint(style.blend, style.alpha)});
}

void Canvas::beginFrame(DrawList* list, Color background) {
  // Only the pointer is kept, so the list must live until `endFrame` or the next `beginFrame`.
  list_ = list;
  if (list_) list_->clear(background);
}

// The assignment happens while the argument is built, so `area()` is up to date even without a
// list.
void Canvas::lookAt(const Rect& area) { add(list_, draw::LookAt{area_ = area}); }

}  // namespace zephlin
