/*
 * Registers one moving platform per colour family, each a half-height block that slides sideways
 * and turns back at what it meets. A step first computes the wanted shift, then lets the obstacle
 * tests cut it to zero and flip dir, and applies what is left to x, so that order must hold.
 * movespeed and dir are exposed as fields and may be set from outside.
 */
#include "core/camera.h"
#include "elements/ambience.h"
#include "elements/color_blocks.h"
#include "player/body.h"
#include "player/colors.h"

namespace zephlin {
namespace {

struct PlatformArt {
  Sprite flat;
  Sprite face;
  bool nearOnly;
};

// Indexed by ColorCode without a bounds check, so the rows must follow its order and a colour must
// be 0 to 4.
constexpr std::array<PlatformArt, 5> kArt{{
    {s_redblockplatform, Sprite("s_redblockplatformface"), false},
    {Sprite("s_yellowblockplatform"), Sprite("s_yellowblockplatformface"), false},
    {Sprite("s_greenblockplatform"), Sprite("s_greenblockplatformface"), true},
    {Sprite("s_blueblockplatform"), Sprite("s_blueblockplatformface"), true},
    {Sprite("s_whiteblockplatform"), Sprite("s_whiteblockplatformface"), true},
}};
constexpr int kFirstPick = 35;

/// Slides to and fro between obstacles. It does not carry whoever stands on it.
class Platform : public Cubic<Placeable> {
 public:
  explicit Platform(ColorCode color) : color_(color) {
    sprite_index = art().flat;
    // All colours share one mask, so they collide alike.
    mask_index = s_redblockplatform;
  }

  void step(Game& game) override {
    if (game.paused()) return;
    hsp_ = movespeed * game.fpsfactor() * dir;
    turnAtObstacles(game);
    x += hsp_;
    if (game.settings.biglevelperfsettings > 0 && !farFromPlayer(game, *this)) scr_activateobjects(game, *this);
  }

  void outsideRoom(Game& game) override { game.destroy(*this); }

  void alarm(Game& game, int) override {
    if (blocksBubble(game)) game.create(o_whitecircleeffect, position());
    setAlarm(0, bubbleInterval(game));
  }

  double movespeed = 1;
  int dir = -1;

 protected:
  void placed(Game& game) override {
    scr_activateobjects(game, *this);
    if (color_ == ColorCode::white) setAlarm(0, bubbleInterval(game));
  }

  Cube cube(Game&) const override {
    return {colorCube(color_, *this).side, art().face, 0, {kCell * image_xscale, kCell / 2}, {}, art().nearOnly};
  }

 private:
  const PlatformArt& art() const { return kArt[static_cast<std::size_t>(color_)]; }

  void turnAtObstacles(Game& game) {
    turnAt(game, o_anyblock);
    turnAt(game, o_deathblock);
    for (const ColorFamily& family : kColors) turnAt(game, family.platform);
    if (!game.cheat.noclip) turnAt(game, o_player);
    turnAt(game, o_playerMU);
    turnAt(game, o_enemyplayer);
    // A one-way block turns it from one side only: o_onewayleftblock counts just while it heads
    // right.
    if (dir > 0) turnAt(game, o_onewayleftblock);
    if (dir < 0) turnAt(game, o_onewayrightblock);
  }

  void turnAt(Game& game, Kind obstacle) {
    if (!game.meets(*this, obstacle, hsp_)) return;
    // Closes the remaining gap before turning, then rests for this frame. With movespeed 1,
    // fpsfactor 1 and dir -1, hsp_ goes from -1 to 0 and dir to 1, so the next step moves by 1.
    stepUpTo(game, *this, obstacle, {1, 0}, hsp_);
    hsp_ = 0;
    dir = -dir;
  }

  ColorCode color_;
  double hsp_ = 0;
};

}  // namespace

void addPlatforms(Kinds& kinds) {
  for (const ColorFamily& family : kColors)
    placeable(kinds.add<Platform>(family.platform, family.code), {.pick = kFirstPick + static_cast<int>(family.code)})
        .in(o_movingplatforms)
        .depth(kBlockDepth)
        .drawnWithin(kCell)
        .field("movespeed", &Platform::movespeed)
        .field("dir", &Platform::dir);
}

}  // namespace zephlin
