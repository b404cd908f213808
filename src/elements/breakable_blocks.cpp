/*
 * Gives each colour a block whose hit points drain under walkers, bullets and rockets until it
 * crumbles. Contacts lower `hpbreakable`; the step then updates the crack stage and, once the
 * points are below zero, destroys the block instead of wearing it further. The crack stage lives
 * in `image_index`, which the drawn cube reads as its face frame. In the editor, outside build
 * mode and with no `o_player` about, blocks go back to full points.
 */
#include "elements/color_blocks.h"
#include "player/body.h"
#include "player/colors.h"

namespace zephlin {
namespace {

constexpr std::array kBreakables{o_redblockbreakable, o_yellowblockbreakable, o_greenblockbreakable,
                                 o_blueblockbreakable, o_whiteblockbreakable};
constexpr int kFirstPick = 87;

constexpr double kHitPoints = 100;
constexpr double kWearPerSpeed = 4;
constexpr double kBulletDamage = 50;
constexpr double kRocketBurn = 10;
constexpr double kRocketDamagePerSpeed = 20;

/// Wears away under whatever stands on it, bumps it or shoots it. Its frame is its crack stage.
class BreakableBlock : public ColorBlock {
 public:
  explicit BreakableBlock(ColorCode color) : ColorBlock(color, {}) {}

  void step(Game& game) override {
    if (!game.paused()) wear(game);
    if (game.inEditor() && !building(game) && !game.exists(o_player)) heal();
  }

  void destroy(Game& game) override {
    // A block removed in build mode makes no sound and skips the base class's handling.
    if (building(game)) return;
    ColorBlock::destroy(game);
    game.audio.play(snd_blockbreak1);
  }

  void takeBullet(Game& game) {
    if (game.paused()) return;
    if (hpbreakable < 0) game.tally(&Statistics::totalblocksbroken);
    hpbreakable -= kBulletDamage;
  }

  void takeRocket(Game& game, Instance& rocket) {
    const Instance* first = game.first(o_rocketgroup);
    if (!game.paused()) hpbreakable -= kRocketDamagePerSpeed * (first ? *first : rocket).speed;
  }

  double hpbreakable = kHitPoints;

 protected:
  Cube cube(Game& game) const override {
    Cube cracked = ColorBlock::cube(game);
    cracked.face = sprite_index;
    cracked.faceFrame = image_index;
    return cracked;
  }

 private:
  void wear(Game& game) {
    crack(game);
    if (hpbreakable < 0) return crumble(game);
    for (Kind walker : {o_player, o_playerMU, o_enemyplayer}) bear(game, walker);
    for (Kind rocket : {o_rocket, o_rocket2})
      if (game.meets(*this, rocket)) hpbreakable -= kRocketBurn;
  }

  void crack(Game& game) {
    // Stages change below 66.7 and 33.3 points: 60 gives 1, 30 gives 2. Stage 0 returns early, so
    // an intact block makes no sound; only `heal` sets the frame back to 0.
    const int stage = hpbreakable < kHitPoints / 3 ? 2 : hpbreakable < kHitPoints * 2 / 3 ? 1 : 0;
    if (stage == 0 || stage == image_index) return;
    image_index = stage;
    game.audio.play(game.looks.oneIn(2) ? snd_blockbreak2 : snd_blockbreak3);
  }

  void crumble(Game& game) {
    Body* player = game.first<Body>(o_player);
    // Tests one pixel beyond his vertical speed, so a player about to land counts as well as one
    // already standing there.
    if (player && !game.inEditor() && game.meets(*this, o_player, 0, -(player->vsp + 1))) {
      game.tally(&Statistics::totalblocksbroken);
      player->vsp = 0;
    }
    game.destroy(*this);
  }

  /// The first of a kind sets the force, whichever of them touches the block.
  void bear(Game& game, Kind walker) {
    const Body* first = game.first<Body>(walker);
    if (!first) return;
    const double force = std::abs(first->vsp);
    // At `vsp` 5 and an `fpsfactor` of 1 this is 1 + 4 * 5 = 21 points; at `vsp` 0 it is 1. At 0
    // both tests below run, so contact on either side costs points.
    const double damage = (1 + kWearPerSpeed * force) * game.fpsfactor();
    if (first->vsp >= 0 && game.meets(*this, walker, 0, -(force + 1))) hpbreakable -= damage;
    if (first->vsp <= 0 && game.meets(*this, walker, 0, force + 1)) hpbreakable -= damage;
  }

  void heal() {
    hpbreakable = kHitPoints;
    image_index = 0;
  }
};

}  // namespace

void addBreakableBlocks(Kinds& kinds) {
  for (std::size_t i = 0; i < kColors.size(); ++i) {
    const bool red = kColors[i].code == ColorCode::red;
    EditorHooks hooks{.eraseEffect = true, .liveCopy = true};
    if (!red) {
      // Index 1, yellow, gets 88; red gets no pick, and its slot in the family is blanked.
      hooks.pick = kFirstPick + static_cast<int>(i);
      hooks.recolored = kBreakables;
      hooks.recolored.front() = {};
    }
    auto kind = placeable(kinds.add<BreakableBlock>(kBreakables[i], kColors[i].code), hooks);
    kind.in(kColors[i].block).depth(kBlockDepth).pureDraw().field("hpbreakable", &BreakableBlock::hpbreakable);
    kind.collides(o_playerbullet, &BreakableBlock::takeBullet).collides(o_rocketgroup, &BreakableBlock::takeRocket);
    if (!red) kind.collides(o_mayonese, turnInto(o_yellowblock));
  }
}

}  // namespace zephlin
