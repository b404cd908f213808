/*
 * Registers water and lava under one shared class whose drawing is handed to drawLiquid, so both
 * differ only by the kind they carry.
 */
#include "core/editor_hooks.h"
#include "core/effects.h"
#include "elements/elements.h"

namespace zephlin {
namespace {

class Liquid : public Placeable {
 public:
  void draw(Game& game) override { drawLiquid(game, *this); }
};

}  // namespace

void addLiquids(Kinds& kinds) {
  for (Kind kind : {o_water, o_lava})
    placeable(kinds.add<Liquid>(kind), {.page = BuildPage::liquids})
        .in(o_allliquids, o_leveleditorloadplacement)
        .pureDraw();
}

}  // namespace zephlin
