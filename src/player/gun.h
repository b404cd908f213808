#pragma once

#include "core/editor_hooks.h"

namespace zephlin {

/// `o_ammo`.
class Ammo : public Placeable {
 public:
  void destroy(Game& game) override;
  void take(Game& game);

  int containsammo = 24;

 private:
  void placed(Game& game) override { image_speed = 2 * game.fpsfactor(); }
};

/// The three pickups, the held gun, its bullets, shells, banner and counter.
void addGun(Kinds& kinds);

}  // namespace zephlin
