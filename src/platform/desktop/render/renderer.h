#pragma once

#include <map>
#include <optional>

#include "platform/desktop/render/atlas.h"
#include "platform/desktop/render/programs.h"
#include "platform/desktop/render/render_options.h"
#include "platform/desktop/render/transform.h"
#include "platform/graphics/draw_list.h"

namespace zephlin {

/// Turns draw lists into pixels. It needs an OpenGL 3.3 context to itself, current for as long as it lives.
class Renderer {
 public:
  explicit Renderer(const Assets& assets);

  /// The result lasts until the next call.
  const Target& render(const DrawList& list, const RenderOptions& options);
  /// Of the last frame.
  int drawCalls() const { return drawCalls_; }

 private:
  struct Surface {
    std::optional<Target> target;
    Vec2 size;
  };

  void begin(const DrawList& list, const RenderOptions& options);
  const Target& filtered(Shader filter);
  Quad seen(Vec2 size, const draw::Placement& placement) const;
  void addBand(Vec2 centre, double innerRadius, double radius, Pixel inner, Pixel rim, int segments);
  Quad seen(const std::array<draw::Point, 4>& corners) const;

  void run(const draw::Sprite& command);
  void run(const draw::SpriteQuad& command);
  void run(const draw::Text& command);
  void run(const draw::Polygon& command);
  void run(const draw::Ring& command);
  void run(const draw::LookAt& command);
  void run(const draw::UseShader& command);
  void run(const draw::Uniform& command);
  void run(const draw::BeginSurface& command);
  void run(const draw::EndSurface& command);
  void run(const draw::Surface& command);

  const Assets* assets_;
  Programs programs_;
  Batch batch_;
  Atlas atlas_;
  std::optional<Target> scene_;
  std::optional<Target> filtered_;
  std::map<int, Surface> surfaces_;

  const DrawList* list_ = nullptr;
  bool textureFilter_ = false;
  Transform sceneView_;
  /// From the coordinates of commands to the pixels being drawn: the scene's or a surface's.
  Transform view_;
  int drawCalls_ = 0;
};

}  // namespace zephlin
