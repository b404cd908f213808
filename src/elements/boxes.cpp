#include "elements/visual3d.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_boxside);

struct BoxRow {
  Kind kind;
  Sprite face;
  Kind load;
  int tool;  ///< The catalogue number that turns another box into this one.
};

constexpr BoxRow kBoxes[] = {
    {o_box, Sprite("s_boxface"), {}, 61},
    {o_boxwithammo, Sprite("s_boxwithammoface"), o_ammo, 58},
    {o_boxwithinfiniteammo, Sprite("s_boxwithinfiniteammoface"), o_ammoinfinite, 59},
};

/// A solid crate that is shot open. An empty one counts as destroyed however it goes, a loaded one only when the
/// player shoots it.
class Box : public Cubic<Placeable> {
 public:
  explicit Box(const BoxRow* row) : row_(row) {}

  void destroy(Game& game) override {
    if (!row_->load) game.tally(&Statistics::totaldestroyedboxes);
  }

  void mousePressed(Game& game, MouseButton button) override {
    if (button != MouseButton::left) return;
    for (const BoxRow& other : kBoxes)
      if (game.editor.LES == other.tool && &other != row_ && !game.meets(*this, other.kind))
        game.change(*this, other.kind);
  }

  void shotByPlayer(Game& game) {
    if (row_->load) game.tally(&Statistics::totaldestroyedboxes);
    shot(game);
  }

  void shot(Game& game) {
    game.audio.play(snd_shooter);
    burst(game);
  }

  void burst(Game& game) {
    if (row_->load && !game.meets(*this, row_->load)) game.create(row_->load, position());
    game.destroy(*this);
  }

 protected:
  void placed(Game&) override { depth = -y; }
  Cube cube(Game&) const override { return {s_boxside, row_->face}; }

 private:
  const BoxRow* row_;
};

}  // namespace

void addBoxes(Kinds& kinds) {
  for (const BoxRow& row : kBoxes) {
    auto kind = placeable(kinds.add<Box>(row.kind, &row), {.liveCopy = true}).in(o_anyblock).drawnWithin(kCell);
    kind.collides(o_playerbullet, &Box::shotByPlayer).collides(o_rocketgroup, &Box::burst);
    if (row.kind != o_boxwithinfiniteammo) kind.collides(o_playerbulletMU, &Box::shot);
  }
}

}  // namespace zephlin
