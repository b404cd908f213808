#include "platform/desktop/render/renderer.h"

#include "platform/desktop/render/text_painter.h"

namespace zephlin {
namespace {

constexpr double kLargestSurface = 4096;
/// Times the root of the radius: enough that a circle's sides stray from it by a tenth of a pixel at most.
constexpr double kSegmentsPerRootPixel = 7;
constexpr double kFewestSegments = 12;
constexpr double kMostSegments = 256;

Pixel tintFor(draw::Paint paint) { return tintOf(paint.color, paint.alpha); }

const Target& fit(std::optional<Target>& target, int width, int height, int samples) {
  if (!target || !target->is(width, height, samples)) target.emplace(width, height, samples);
  return *target;
}

void clearTo(Pixel pixel) {
  glClearColor(pixel.red / 255.0F, pixel.green / 255.0F, pixel.blue / 255.0F, pixel.alpha / 255.0F);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// Moves by whole pixels only, so that a gliding camera does not make the scenery shimmer.
Transform viewOf(const Rect& area, const Target& target) {
  const Vec2 scale{target.width() / area.width(), target.height() / area.height()};
  return Transform::placing({-roundHalfUp(area.left * scale.x), -roundHalfUp(area.top * scale.y)}, scale, 0);
}

}  // namespace

Renderer::Renderer(const Assets& assets)
    : assets_(&assets), programs_(assets.folder()), batch_(programs_.plain()), atlas_(assets, batch_) {}

const Target& Renderer::render(const DrawList& list, const RenderOptions& options) {
  begin(list, options);
  for (const draw::Command& command : list.commands) std::visit([this](const auto& it) { run(it); }, command);
  batch_.flush();
  const Target& result = filtered(list.filter);
  atlas_.endFrame();
  drawCalls_ = batch_.takeDrawCalls();
  return result;
}

void Renderer::begin(const DrawList& list, const RenderOptions& options) {
  list_ = &list;
  textureFilter_ = options.textureFilter;
  batch_.use(programs_.plain());
  batch_.drawInto(fit(scene_, options.width, options.height, options.antialiasing));
  clearTo(tintOf(list.background, 1));
  run(draw::LookAt{{0, 0, kScreenWidth, kScreenHeight}});
}

/// An anti-aliased scene has its samples settled into a plain texture first, so the filtered picture can go back into
/// the samples, where it covers every one of them, and leaves no third picture in memory.
const Target& Renderer::filtered(Shader filter) {
  const bool plain = programs_[filter] == programs_.plain();
  if (plain || scene_->multisampled()) filtered_.reset();
  if (plain) return *scene_;
  const Region scene = scene_->picture();
  batch_.use(programs_[filter]);
  batch_.drawInto(scene_->multisampled() ? *scene_ : fit(filtered_, scene.width, scene.height, 0));
  const Rect whole{0, 0, static_cast<double>(scene.width), static_cast<double>(scene.height)};
  batch_.add(scene, Transform{}(whole), evenTints(tintOf(c_white, 1)), true);
  batch_.flush();
  return filtered_ ? *filtered_ : *scene_;
}

Quad Renderer::seen(const std::array<draw::Point, 4>& corners) const {
  return {view_(corners[0]), view_(corners[1]), view_(corners[2]), view_(corners[3])};
}

Quad Renderer::seen(Vec2 size, const draw::Placement& placement) const {
  const Transform place = view_.after(Transform::placing(placement.position, placement.scale, placement.angle));
  return place(Rect{0, 0, size.x, size.y}.moved(Vec2{} - placement.origin));
}

void Renderer::run(const draw::Sprite& command) {
  const SpriteInfo& info = assets_->sprites()[command.sprite];
  const Quad corners = seen({info.width, info.height}, command.placement);
  // What cannot be seen is not loaded either.
  if (command.paint.alpha <= 0 || batch_.missesTarget(corners)) return;
  // A sprite with fewer texels than pixels is a soft one, whose texels are not meant to be seen.
  batch_.add(atlas_.sprite(command.sprite, command.frame), corners, evenTints(tintFor(command.paint)),
             textureFilter_ || info.density < 1);
}

void Renderer::run(const draw::SpriteQuad& command) {
  batch_.add(atlas_.sprite(command.sprite, command.frame), seen(command.corners), evenTints(tintFor(command.paint)),
             textureFilter_);
}

void Renderer::run(const draw::Text& command) {
  paintText(list_->texts[command.index], assets_->fonts(), view_, atlas_, batch_);
}

void Renderer::run(const draw::Polygon& command) {
  const auto& paints = command.paints;
  batch_.add(atlas_.white(), seen(command.corners),
             {tintFor(paints[0]), tintFor(paints[1]), tintFor(paints[2]), tintFor(paints[3])}, true);
}

/// Each edge fades out over one pixel, so circles are round without anti-aliasing too.
void Renderer::run(const draw::Ring& command) {
  const double radius = command.radius * view_.across.x;
  if (!(radius > 0)) return;
  const Vec2 centre = view_(command.centre);
  const double from = command.innerRadius > 0 ? command.innerRadius * view_.across.x + 0.5 : 0;
  const double to = std::max(radius - 0.5, from);
  const auto segments =
      static_cast<int>(std::clamp(kSegmentsPerRootPixel * std::sqrt(radius), kFewestSegments, kMostSegments));
  if (from > 0) addBand(centre, std::max(from - 1, 0.0), from, {}, tintFor(command.inner), segments);
  addBand(centre, from, to, tintFor(command.inner), tintFor(command.rim), segments);
  addBand(centre, to, to + 1, tintFor(command.rim), {}, segments);
}

void Renderer::addBand(Vec2 centre, double innerRadius, double radius, Pixel inner, Pixel rim, int segments) {
  Vec2 a{1, 0};
  for (int i = 1; i <= segments; ++i) {
    const Vec2 b = stepToward(360.0 * i / segments, 1);
    const Quad corners{centre + a * innerRadius, centre + a * radius, centre + b * radius, centre + b * innerRadius};
    batch_.add(atlas_.white(), corners, {inner, rim, rim, inner}, true);
    a = b;
  }
}

void Renderer::run(const draw::LookAt& command) { view_ = sceneView_ = viewOf(command.area, *scene_); }

void Renderer::run(const draw::UseShader& command) { batch_.use(programs_[command.shader]); }

void Renderer::run(const draw::Uniform& command) {
  batch_.setUniform(list_->uniformNames[command.name], command.count, command.values.data());
}

/// A surface has as many pixels as it would cover of the scene.
void Renderer::run(const draw::BeginSurface& command) {
  batch_.flush();
  const Vec2 size{static_cast<double>(command.width), static_cast<double>(command.height)};
  const auto pixels = [this](double side) {
    return static_cast<int>(std::clamp(roundHalfUp(side * sceneView_.across.x), 1.0, kLargestSurface));
  };
  Surface& surface = surfaces_[command.number];
  surface.size = size;
  batch_.drawInto(fit(surface.target, pixels(size.x), pixels(size.y), 0));
  clearTo({});
  view_ = viewOf({0, 0, size.x, size.y}, *surface.target);
}

void Renderer::run(const draw::EndSurface&) {
  batch_.drawInto(*scene_);
  view_ = sceneView_;
}

void Renderer::run(const draw::Surface& command) {
  const auto found = surfaces_.find(command.number);
  if (found == surfaces_.end()) return;
  batch_.add(found->second.target->picture(), seen(found->second.size, command.placement),
             evenTints(tintFor(command.paint)), textureFilter_);
}

}  // namespace zephlin
