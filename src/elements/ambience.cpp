/*
 * Makes the drifting motes around coloured blocks and the editor's erase effect. `scatterMote`
 * picks a kind by colour and creates it at a random offset; from then on the mote looks after its
 * own fading and removal.
 */
#include "elements/ambience.h"

#include "elements/elements.h"

namespace zephlin {
namespace {

// Indexed by `ColorCode` in `scatterMote`, so the order must match that enumeration's values; `at`
// throws for a colour beyond the list.
constexpr std::array kMotes{o_redparticle, o_yellowparticle, o_greenparticle, o_blueparticle, o_whiteparticle};
constexpr std::array kSmothering{o_anyblock,        o_deathblock,      o_onewayupblock,
                                 o_onewaydownblock, o_onewayleftblock, o_onewayrightblock};
constexpr double kScatter = 100;
constexpr double kMoteFade = 0.01;

/// A speck of a block's colour that fades in, drifts for some seconds and fades out.
class Mote : public Instance {
 public:
  void create(Game& game) override {
    image_alpha = 0;
    maxalpha_ = game.looks.real(0.2, 0.5);
    timer_ = game.looks.real(300, 480);
    direction = game.looks.real(0, 360);
    speed = game.looks.real(0.1, 1) * game.fpsfactor();
    // The random offset may land inside something solid, and such a mote goes at once. This is not
    // checked again as it drifts.
    if (std::ranges::any_of(kSmothering, [&](Kind solid) { return game.meets(*this, solid); })) game.destroy(*this);
  }

  void step(Game& game) override {
    timer_ -= game.fpsfactor();
    // With a factor of 1 and a peak of 0.4, the mote brightens for about 40 steps, holds until the
    // timer runs out, then needs about 40 more to vanish.
    if (timer_ > 0 && image_alpha < maxalpha_) image_alpha += kMoteFade * game.fpsfactor();
    if (timer_ < 0) image_alpha -= kMoteFade * game.fpsfactor();
    // Being out of view also ends a mote, even one that was scattered beyond the edge.
    if (image_alpha < 0 || !game.view().overlaps(game.bounds(*this))) game.destroy(*this);
  }

 private:
  double maxalpha_ = 0;
  double timer_ = 0;
};

/// The crumbling cell that the editor shows where something was erased.
class EraseEffect : public Instance {
 public:
  void create(Game& game) override {
    // Outside the editor the effect removes itself on creation.
    if (!game.inEditor()) game.destroy(*this);
  }
  void animationEnd(Game& game) override { game.destroy(*this); }
};

}  // namespace

double bubbleInterval(Game& game) { return game.looks.real(20, 80); }

void scatterMote(Game& game, ColorCode color, Vec2 position) {
  const Vec2 offset{game.looks.real(-kScatter, kScatter), game.looks.real(-kScatter, kScatter)};
  game.create(kMotes.at(static_cast<std::size_t>(color)), position + offset);
}

void addAmbience(Kinds& kinds) {
  for (Kind kind : kMotes) kinds.add<Mote>(kind);
  kinds.add<EraseEffect>(o_deleteblockanimation).depth(-100);
}

}  // namespace zephlin
