#pragma once

#include "core/editor_hooks.h"
#include "elements/elements.h"

namespace zephlin {

/// Blocks that end a turret's bullet and a rocket alike.
ZEPHLIN_NAME(Kind, o_shotstopper);
inline constexpr Kind kBoxes[] = {o_box, o_boxwithammo, o_boxwithinfiniteammo};

/// A gun of one cell that fires at a steady rate: a turret or a rocket launcher.
class Emplacement : public Placeable {
 public:
  static constexpr double kReloadFrames = 84;

  void alarm(Game& game, int number) override;
  void draw(Game& game) override;

  double originaltimer = kReloadFrames;
  double timer = kReloadFrames;
  bool upsidedown = false;

 protected:
  void placed(Game& game) override;
  void reload() { timer = originaltimer; }
};

/// Gives a kind derived from `Emplacement` its editor hooks and the fields that rooms set.
template <class T>
KindBuilder<T> emplacement(KindBuilder<T> kind, const EditorHooks& hooks) {
  return placeable(kind, hooks)
      .in(o_leveleditorloadplacement)
      .pureDraw()
      .field("originaltimer", &Emplacement::originaltimer)
      .field("timer", &Emplacement::timer)
      .field("upsidedown", &Emplacement::upsidedown);
}

bool inClosedKeyBlock(Game& game, const Instance& shot);

/// A homing rocket's age is also its wobble in degrees: it ages a frame, faster in water, and glows red near its end.
/// True once it is too old to fly.
bool ageRocket(Game& game, Instance& rocket, double& randomness, bool wet);
/// Turns a rocket by its speed towards `aim`, through the smoothed direction `realpointdir`, with its wobble.
void steerRocket(Game& game, Instance& rocket, double& realpointdir, double randomness, Vec2 aim);

void addShotStoppers(Kinds& kinds);
void addTurrets(Kinds& kinds);
void addRockets(Kinds& kinds);
void addTurretShip(Kinds& kinds);

}  // namespace zephlin
