#pragma once

#include "core/editor_hooks.h"
#include "elements/sight.h"

namespace zephlin {

/// How a block-shaped thing looks. In the 3D look its face stands off from the viewpoint `o_3ddot`, on two sides.
struct Cube {
  Sprite side;
  Sprite face;
  double faceFrame = 0;
  Vec2 size{kCell, kCell};
  Sprite flat = {};      ///< In place of the instance's own sprite.
  bool nearOnly = true;  ///< Not drawn while the player is far away.
};

/// The 3D look is chosen, and rests during a pause.
inline bool shows3d(const Game& game) { return game.settings.visual3dsettings && !game.paused(); }

/// For `draw`: the sides, or the flat picture while the 3D look is off.
void drawCube(Game& game, const Instance& instance, const Cube& cube);
/// For `drawEnd`, so that no side covers a neighbour's face.
void drawCubeFace(Game& game, const Instance& instance, const Cube& cube);

/// The depth of most blocks.
inline constexpr double kBlockDepth = -10;

/// Makes `Base` a still, block-shaped thing. Its draw handlers are pure.
template <class Base>
class Cubic : public Base {
 public:
  Cubic() { this->image_speed = 0; }

  void draw(Game& game) override {
    if (inSight(game, *this)) drawCube(game, *this, cube(game));
  }
  void drawEnd(Game& game) override {
    if (shows3d(game) && inSight(game, *this)) drawCubeFace(game, *this, cube(game));
  }

 protected:
  virtual Cube cube(Game& game) const = 0;

  /// Frames 1 to 3 of a flat picture are variants, which keep a wall from looking tiled.
  void pickVariant(Game& game) { this->image_index = game.looks.whole(1, 3); }
};

}  // namespace zephlin
