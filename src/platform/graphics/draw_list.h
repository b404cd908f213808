#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/graphics/canvas.h"

namespace zephlin {

/// The commands of a draw list. Points are floats, which keeps a command within a cache line.
namespace draw {

struct Point {
  float x = 0;
  float y = 0;

  Point() = default;
  Point(Vec2 from) : x(static_cast<float>(from.x)), y(static_cast<float>(from.y)) {}
  operator Vec2() const { return {x, y}; }
};

struct Paint {
  Color color;
  float alpha;
};

/// Puts a picture's `origin` at `position`, scaled and turned about it.
struct Placement {
  Point position;
  Point origin;
  Point scale;
  float angle;
};

struct Sprite {
  int sprite;  ///< Its position in `Assets::sprites`.
  int frame;
  Placement placement;
  Paint paint;
};

struct SpriteQuad {
  int sprite;
  int frame;
  std::array<Point, 4> corners;
  Paint paint;
};

struct Text {
  std::size_t index;  ///< In `DrawList::texts`.
};

/// A filled quadrilateral, or with two equal corners a triangle.
/// Each corner in a paint of its own, blended across the shape.
struct Polygon {
  std::array<Point, 4> corners;
  std::array<Paint, 4> paints;
};

/// A disc when `innerRadius` is 0.
struct Ring {
  Point centre;
  float innerRadius;
  float radius;
  Paint inner;
  Paint rim;
};

struct LookAt {
  Rect area;
};

/// An empty name goes back to plain drawing.
struct UseShader {
  Shader shader;
};

struct Uniform {
  std::size_t name;  ///< In `DrawList::uniformNames`.
  int count;
  std::array<float, 4> values;
};

struct BeginSurface {
  int number;
  int width;
  int height;
};

struct EndSurface {};

struct Surface {
  int number;
  Placement placement;
  Paint paint;
};

using Command = std::variant<Sprite, SpriteQuad, Text, Polygon, Ring, LookAt, UseShader, Uniform, BeginSurface,
                             EndSurface, Surface>;

}  // namespace draw

struct DrawnText {
  double x;  ///< As given to the canvas.
  double y;
  std::string text;
  int font;  ///< Its position in `Fonts::all`.
  Color color;
  double alpha;
  HAlign halign;
  VAlign valign;
  TextStyle style;
};

/// A text as a player reads it: whole, and without its tags.
struct Wording {
  double x;
  double y;
  std::string text;
};

/// One frame's drawing, in order: what the renderer shows and a test may read.
class DrawList {
 public:
  /// A run of `texts` that are the pieces of one rich text.
  struct Join {
    std::size_t first;
    std::size_t count;
    Wording whole;
  };

  Color background = c_black;
  Shader filter;
  std::vector<draw::Command> commands;
  std::vector<DrawnText> texts;
  std::vector<Join> joins;
  std::vector<std::string> uniformNames;

  /// Keeps its memory for the next frame.
  void clear(Color backdrop) {
    background = backdrop;
    filter = {};
    commands.clear();
    texts.clear();
    joins.clear();
    uniformNames.clear();
  }

  /// Every text in the order of drawing, with the pieces of each rich text put together.
  std::vector<Wording> wordings() const;

  /// The commands of one sort, such as `draw::Sprite`.
  template <class Command>
  std::vector<Command> all() const {
    std::vector<Command> found;
    for (const draw::Command& command : commands)
      if (const auto* wanted = std::get_if<Command>(&command)) found.push_back(*wanted);
    return found;
  }
};

}  // namespace zephlin
