/*
 * Draws block-shaped instances as flat sprites or, in the 3D look, as cubes whose face is shifted
 * away from a shared viewpoint. The sides and the face come from two separate calls, and both work
 * out the same shift from the instance and the viewpoint. The viewpoint must therefore stay put
 * between the two calls, or the sides no longer meet the face.
 */
#include "elements/visual3d.h"

namespace zephlin {
namespace {

constexpr double kMaxDepth = 16;
/// Pixels from the viewpoint for each pixel that a face stands off.
constexpr double kFactor = 50;

/// The point from which the 3D look is seen.
class Viewpoint : public Instance {
 public:
  void step(Game& game) override {
    const Instance* camera = game.first(o_smoothcamera);
    moveTo(camera ? camera->position() : game.roomSize() * 0.5);
  }
};

/// From an element's cell to its face.
Vec2 standOff(Game& game, const Instance& instance) {
  const Instance* viewpoint = game.first(o_3ddot);
  const Vec2 away = instance.position() - (viewpoint ? viewpoint->position() : game.view().centre());
  // The limit applies to each axis by itself and is half of kMaxDepth either way: 200 pixels from
  // the viewpoint give a shift of 4, and from 400 pixels on it stays at 8.
  const auto limited = [](double pixels) { return std::clamp(pixels / kFactor, -kMaxDepth / 2, kMaxDepth / 2); };
  return {limited(away.x), limited(away.y)};
}

// Clockwise from the top left, the order that Corner in drawSides relies on.
Quad cornersOf(Vec2 corner, Vec2 size) {
  return {corner, corner + Vec2{size.x, 0}, corner + size, corner + Vec2{0, size.y}};
}

bool unseen(Game& game, const Instance& instance, const Cube& cube) {
  if (instance.image_alpha <= 0) return true;
  if (!cube.nearOnly) return false;
  // Whatever shares the picture with the player is near enough.
  const Instance* player = game.first(o_player);
  // With no player in the room nothing is hidden for its distance.
  return player && !game.draw.area().contains(player->position()) && farFromPlayer(game, instance);
}

void drawSides(Game& game, const Instance& instance, const Cube& cube) {
  enum Corner { topLeft, topRight, bottomRight, bottomLeft };
  const Vec2 shift = standOff(game, instance);
  const Quad cell = cornersOf(instance.position(), cube.size), face = cornersOf(cell[topLeft] + shift, cube.size);
  const auto side = [&](const Quad& corners) { game.draw.spriteQuad(cube.side, 0, corners, instance.image_alpha); };
  // A face shifted right uncovers the strip along the cell's left edge, and so on for the other
  // directions. A shift of 0 on an axis draws no side there, so at most two sides appear.
  if (shift.x > 0) side({cell[topLeft], face[topLeft], face[bottomLeft], cell[bottomLeft]});
  if (shift.x < 0) side({cell[topRight], face[topRight], face[bottomRight], cell[bottomRight]});
  if (shift.y > 0) side({face[topLeft], face[topRight], cell[topRight], cell[topLeft]});
  if (shift.y < 0) side({face[bottomLeft], face[bottomRight], cell[bottomRight], cell[bottomLeft]});
}

}  // namespace

void drawCube(Game& game, const Instance& instance, const Cube& cube) {
  if (unseen(game, instance, cube)) return;
  if (shows3d(game))
    drawSides(game, instance, cube);
  else
    game.draw.sprite(cube.flat ? cube.flat : instance.sprite_index, instance.image_index, instance.x, instance.y,
                     instance.style());
}

void drawCubeFace(Game& game, const Instance& instance, const Cube& cube) {
  if (!shows3d(game) || unseen(game, instance, cube)) return;
  const Quad corners = cornersOf(instance.position() + standOff(game, instance), cube.size);
  game.draw.spriteQuad(cube.face, cube.faceFrame, corners, instance.image_alpha);
}

void addViewpoint(Kinds& kinds) { kinds.add<Viewpoint>(o_3ddot); }

}  // namespace zephlin
