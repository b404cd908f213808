#include "elements/ambience.h"
#include "elements/visual3d.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_iceblockside);
ZEPHLIN_NAME(Sprite, s_iceblockface);

/// Left behind by a sideways or downward one-way block that appears in the editor; it goes again at once.
ZEPHLIN_NAME(Kind, o_blockcheck);

/// Solid from one side only. Those that lie flat also lose their mask while the player is in them or behind them.
class OneWayBlock : public Placeable {
 public:
  void placed(Game& game) override {
    if (game.inEditor() && kind() != o_onewayupblock) game.create(o_blockcheck, position());
  }

  void step(Game& game) override {
    if (game.exists(o_deleteblock))
      collidable = true;
    else if (kind().isAnyOf(o_onewayupblock, o_onewaydownblock))
      faceThePlayer(game);
    animateUnlessPaused(game, *this, game.fpsfactor());
  }

 private:
  void faceThePlayer(Game& game) {
    const Instance* player = game.first(o_player);
    if (!player) return;
    const Rect body = game.bounds(*player);
    collidable = kind() == o_onewayupblock ? body.bottom <= y : body.top >= y;
  }
};

/// Slippery, and the lowest of a column drips.
class IceBlock : public Cubic<Placeable> {
 public:
  void alarm(Game& game, int) override {
    if (blocksBubble(game) && !game.meets(*this, o_iceblock, 0, kCell) && !farFromPlayer(game, *this))
      game.create(o_playertear, x + game.looks.real(0, kCell), y + kCell);
    setAlarm(0, game.looks.whole(50, 100));
  }

 protected:
  void placed(Game& game) override {
    depth = -y;
    pickVariant(game);
    setAlarm(0, game.looks.whole(70, 100));
  }
  Cube cube(Game&) const override { return {s_iceblockside, s_iceblockface}; }
};

class DeathBlock : public Cubic<Placeable> {
 protected:
  void placed(Game& game) override { pickVariant(game); }
  Cube cube(Game&) const override { return {sprite_index, sprite_index}; }
};

/// A mask that is never seen.
class Marker : public Instance {
 public:
  Marker() { image_speed = 0; }
  void create(Game&) override { image_alpha = 0; }
};

class Ladder : public Placeable {
 public:
  Ladder() { image_speed = 0; }
  void draw(Game& game) override { drawInSight(game, *this); }
};

}  // namespace

void addSpecialBlocks(Kinds& kinds) {
  for (auto [kind, pick] : {std::pair{o_onewayupblock, EditorHooks::kNotPicked},
                            {o_onewayrightblock, 50},
                            {o_onewaydownblock, EditorHooks::kNotPicked},
                            {o_onewayleftblock, 52}})
    placeable(kinds.add<OneWayBlock>(kind), {.pick = pick}).in(o_leveleditorloadplacement).depth(2);
  placeable(kinds.add<Ladder>(o_ladder), {.pick = 53}).in(o_leveleditorloadplacement).depth(9).drawnWithin(kCell);
  placeable(kinds.add<IceBlock>(o_iceblock), {.pick = 57, .eraseEffect = true})
      .in(o_anyblock, o_leveleditorloadplacement)
      .drawnWithin(kCell);
  placeable(kinds.add<DeathBlock>(o_deathblock), {.pick = 60, .eraseEffect = true})
      .in(o_hazard, o_leveleditorloadplacement)
      .depth(kBlockDepth)
      .drawnWithin(kCell);
  kinds.add<Marker>(o_invisibleblock).in(o_anyblock);
  for (Kind kind : {o_blockwrapleft, o_blockwrapright}) kinds.add<Marker>(kind);
}

}  // namespace zephlin
