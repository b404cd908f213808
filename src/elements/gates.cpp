/*
 * Builds the cubes that decide passage by colour, by gravity or speed, or by keys; here they get
 * only their looks and editor settings. Pass blocks and limiters choose their look when placed,
 * while key blocks work it out at each drawing, so a change shows without any event reaching them.
 * `asGate` gives all of them the same group, depth and erase effect.
 */
#include "elements/visual3d.h"
#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

struct PassArt {
  Sprite side;
  Sprite face;
  bool varied;
};

// In the order of `kColors`, which `addGates` walks with the same index.
constexpr std::array<PassArt, 5> kPassArt{{
    {Sprite("s_redpassblockside"), Sprite("s_redpassblockface"), false},
    {Sprite("s_yellowpassblockside"), Sprite("s_yellowpassblockface"), false},
    {Sprite("s_greenpassblockside"), Sprite("s_greenpassblockface"), true},
    {Sprite("s_bluepassblockside"), Sprite("s_bluepassblockface"), true},
    {Sprite("s_whitepassblockside"), Sprite("s_whitepassblockface"), true},
}};
constexpr int kFirstPassPick = 42;

struct LimiterRow {
  Kind kind;
  int pick;
  Sprite oldLook;
};

constexpr LimiterRow kLimiters[] = {
    {o_gravitylimit01, 62, s_gravitylimit01_o},
    {o_gravitylimit05, 63, s_gravitylimit05_o},
    {o_gravitylimit15, 64, s_gravitylimit15_o},
    {o_gravitylimit25, 65, s_gravitylimit25_o},
    {o_speedlimit5, 66, s_speedlimit5_o},
    {o_speedlimit7, 67, s_speedlimit7_o},
    {o_speedlimit10, 68, s_speedlimit10_o},
    {o_speedlimit15, 69, s_speedlimit15_o},
    {o_zerogravitylimit, 93, {}},
};

/// Lets only its own colour, and white, through alive.
class PassBlock : public Cubic<Placeable> {
 public:
  explicit PassBlock(const PassArt* art) : art_(art) {}

 protected:
  void placed(Game& game) override {
    // Replaces the depth that `asGate` set for the kind. At `y` 320 a block other than red gets
    // -320, so depth falls as blocks sit lower.
    depth = kind() == o_redpassblock ? -1 : -y;
    if (art_->varied) pickVariant(game);
  }
  Cube cube(Game&) const override { return {art_->side, art_->face}; }

 private:
  const PassArt* art_;
};

/// Lets only one gravity or one walking speed through alive.
class Limiter : public Cubic<Placeable> {
 public:
  // One mask for all, so contact does not change with the limiter's kind or look.
  explicit Limiter(Sprite oldLook) : oldLook_(oldLook) { mask_index = s_gravitylimit25; }

 protected:
  void placed(Game& game) override {
    pickVariant(game);
    // Comes after `pickVariant` so that the old look wins. A row with an empty one, as for
    // `o_zerogravitylimit`, keeps the usual sprite.
    if (oldLook_ && game.settings.oldGSsettings) sprite_index = oldLook_;
  }
  Cube cube(Game&) const override { return {sprite_index, sprite_index}; }

 private:
  Sprite oldLook_;
};

/// Opens or shuts when the last key is taken.
class KeyBlock : public Cubic<Placeable> {
 protected:
  void placed(Game& game) override { pickVariant(game); }
  Cube cube(Game& game) const override {
    const Sprite look = keyBlockClosed(game, kind()) ? s_lockedblock : s_unlockedblock;
    return {.side = look, .face = look, .flat = look};
  }
};

template <class Gate>
void asGate(KindBuilder<Gate> kind, EditorHooks hooks) {
  // `hooks` is a copy, and this is set for every gate, whatever the caller passed.
  hooks.eraseEffect = true;
  placeable(kind, hooks).in(o_leveleditorloadplacement).depth(kBlockDepth).drawnWithin(kCell);
}

}  // namespace

void addGates(Kinds& kinds) {
  // Picks run from 42 to 46. White is not in the recolouring family.
  for (std::size_t i = 0; i < kColors.size(); ++i)
    asGate(kinds.add<PassBlock>(kColors[i].passBlock, &kPassArt[i]),
           {.pick = kFirstPassPick + static_cast<int>(i),
            .recolored = {o_redpassblock, o_yellowpassblock, o_greenpassblock, o_bluepassblock}});
  for (const LimiterRow& row : kLimiters) asGate(kinds.add<Limiter>(row.kind, row.oldLook), {.pick = row.pick});
  asGate(kinds.add<KeyBlock>(o_lockedblock), {.pick = 70});
  asGate(kinds.add<KeyBlock>(o_unlockedblock), {.pick = 71});
}

}  // namespace zephlin
