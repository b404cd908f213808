#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/geometry.h"
#include "platform/graphics/color.h"
#include "platform/name.h"

namespace zephlin {

class Assets;
class DrawList;

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

/// Corners in the order top-left, top-right, bottom-right, bottom-left.
using Quad = std::array<Vec2, 4>;

struct SpriteStyle {
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
  Color blend = c_white;
  double alpha = 1;
  std::optional<Vec2> origin = {};  ///< In place of the sprite's own.
};

struct TextStyle {
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
  double lineHeight = 0;                              ///< Before scaling; 0 is the font's own.
  double wrap = 0;                                    ///< Width before scaling; 0 never wraps.
  std::optional<std::array<Color, 4>> gradient = {};  ///< By corner, as in a `Quad`.
};

/// Appends to a frame's draw list. Without a list every drawing call does nothing, while measuring still works.
class Canvas {
 public:
  explicit Canvas(const Assets& assets) : assets_(&assets) {}

  // Sticky state, used by text and shapes. Sprites carry their own blend and alpha.
  Font font;
  Color color = c_white;
  double alpha = 1;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;

  void align(HAlign horizontal = HAlign::left, VAlign vertical = VAlign::top) {
    halign = horizontal;
    valign = vertical;
  }

  /// Whether anyone will see this frame. Work that only serves the picture may be skipped when not.
  bool recording() const { return list_ != nullptr; }
  /// What the picture shows of the coordinates being drawn in.
  const Rect& area() const { return area_; }

  /// `frame` may be fractional, and wraps. An empty name draws nothing.
  void sprite(Sprite sprite, double frame, double x, double y, const SpriteStyle& style = {});
  /// Maps a whole frame onto a free quadrilateral.
  void spriteQuad(Sprite sprite, double frame, const Quad& corners, double alpha = 1, Color blend = c_white);

  void text(double x, double y, std::string_view text, const TextStyle& style = {});
  /// Tells readers of the list that the last `pieces` texts are really this one.
  void joinTexts(std::size_t pieces, double x, double y, std::string_view whole);
  /// The width and height of a text in the current font, scale included.
  Vec2 measure(std::string_view text, const TextStyle& style = {}) const;

  void rectangle(const Rect& area);
  /// Shaded between its corners, clockwise from the top left.
  void rectangle(const Rect& area, const std::array<Color, 4>& corners);
  void rectangleOutline(const Rect& area, double width = 1);
  void line(Vec2 from, Vec2 to, double width = 1);
  /// Shaded from one end to the other.
  void line(Vec2 from, Vec2 to, double width, Color start, Color end);
  void triangle(Vec2 a, Vec2 b, Vec2 c);
  void circle(Vec2 centre, double radius) { circle(centre, radius, color, color); }
  void circle(Vec2 centre, double radius, Color inner, Color rim);
  void circleOutline(Vec2 centre, double radius, double width = 1);
  /// Fills from the left to `percent`, in a colour between `empty` and `full`.
  void healthbar(const Rect& area, double percent, std::optional<Color> back, Color empty, Color full,
                 bool border = false);

  /// Draws through a fragment shader until `resetShader`.
  void setShader(Shader shader);
  void setUniform(std::string_view name, std::initializer_list<double> values);
  void resetShader();
  /// Shows this whole frame, overlay included, through a shader. One that did not compile is skipped.
  void filterFrame(Shader shader);

  /// Draws into the cleared off-screen surface `number` until `endSurface`.
  void beginSurface(int number, int width, int height);
  void endSurface();
  void surface(int number, double x, double y, const SpriteStyle& style = {});

  /// For the engine: empties `list`, which may be null, and records into it over a backdrop of `background`.
  void beginFrame(DrawList* list, Color background);
  /// For the engine: later coordinates are seen through this area: the view, or the screen for the overlay.
  void lookAt(const Rect& area);
  void endFrame() { list_ = nullptr; }

 private:
  const Assets* assets_;
  DrawList* list_ = nullptr;
  Rect area_;
};

}  // namespace zephlin
