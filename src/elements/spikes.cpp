#include "core/editor_hooks.h"
#include "elements/sight.h"

namespace zephlin {
namespace {

/// The four spikes of each family, by the side that they stand on.
struct Mount {
  Sprite sprite;
  Vec2 inward;  ///< Towards the block.
  Kind plain;
  Kind invisible;
  Kind sinking;
  Kind sliding;

  constexpr bool onFloor() const { return inward.y > 0; }
  constexpr bool onWall() const { return inward.x != 0; }
};

// In the order of the editor's catalogue.
constexpr Mount kMounts[] = {
    {s_spike, {0, 1}, o_spike, o_invspike, o_spikemovingdownup, o_Hspikemovingup},
    {s_spikeright, {1, 0}, o_spikeright, o_invspikeright, o_spikemovingleftright, o_Hspikemovingright},
    {s_spikeleft, {-1, 0}, o_spikeleft, o_invspikeleft, o_spikemovingrightleft, o_Hspikemovingleft},
    {s_spiketop, {0, -1}, o_spiketop, o_invspiketop, o_spikemovingupdown, o_Hspikemovingdown},
};
constexpr const Mount* kFloor = &kMounts[0];
constexpr int kFirstPlainPick = 11;
constexpr int kFirstInvisiblePick = 15;

constexpr int kGoldenOdds = 1001;
constexpr int kInvisibleGoldenOdds = 1000;
constexpr int kWeirdOdds = 10001;
constexpr int kMissingOdds = 100001;
constexpr int kGlintFrames = 6;
constexpr double kGlintSpeed = 1.0 / 6;
constexpr double kWaitFrames = 20;

bool blockAt(Game& game, const Instance& spike, Vec2 offset) {
  return game.meets(spike, o_anyblock, offset.x, offset.y);
}

/// A floor spike on a lone block gets a smaller mask, so that there is room to land beside it. True when it did.
bool shrinkOnLoneBlock(Game& game, Instance& spike) {
  const bool lone = !blockAt(game, spike, {kCell, kCell}) && !blockAt(game, spike, {-kCell, kCell}) &&
                    blockAt(game, spike, {0, kCell});
  if (lone) spike.mask_index = s_spikeblockhitbox;
  return lone;
}

/// What all spikes that stay in place share. Whatever they look like, they have the plain spike's mask.
class FixedSpike : public Placeable {
 public:
  explicit FixedSpike(const Mount* mount) : mount_(mount) { mask_index = mount->sprite; }

  void draw(Game& game) override { drawInSight(game, *this); }

 protected:
  void placed(Game& game) override {
    image_index = game.looks.whole(0, kGlintFrames - 1);
    image_speed = kGlintSpeed * game.fpsfactor();
    if (mount_->onFloor()) shrinkOnLoneBlock(game, *this);
  }

  void vanishRarely(Game& game) {
    if (!game.inEditor() && game.random.oneIn(kMissingOdds)) game.destroy(*this);
  }

  /// The second world opens with spikes, and they end the first boss's victory tune.
  static void endVictoryTune(Game& game) {
    if (game.room() == r_lvl21) game.audio.stop(m_bosswin);
  }

  const Mount* mount_;
};

class PlainSpike : public FixedSpike {
 public:
  using FixedSpike::FixedSpike;

 protected:
  void placed(Game& game) override {
    FixedSpike::placed(game);
    endVictoryTune(game);
    vanishRarely(game);
    if (alive() && mount_->onFloor()) turnRarely(game);
  }

 private:
  void turnRarely(Game& game) {
    const bool golden = game.random.oneIn(kGoldenOdds), weird = game.random.oneIn(kWeirdOdds);
    if (golden || weird) game.change(*this, weird ? o_weirdspike : o_goldenspike);
  }
};

/// Each of its frames is another oddity.
class WeirdSpike : public FixedSpike {
 public:
  WeirdSpike() : FixedSpike(kFloor) {}

 protected:
  void placed(Game& game) override {
    FixedSpike::placed(game);
    image_speed = 0;
    image_index = game.looks.whole(0, game.assets()[sprite_index].frames - 1);
  }
};

/// Seen only from close by. Its fading is for the eye alone, so it happens as it is drawn.
class InvisibleSpike : public FixedSpike {
 public:
  using FixedSpike::FixedSpike;

  void draw(Game& game) override {
    for (Kind viewer : {o_player, o_playerdead}) image_alpha = glimpse(game, *this, viewer).value_or(image_alpha);
    if (building(game)) image_alpha = kBuildingGlimpse;
    FixedSpike::draw(game);
  }

 protected:
  void placed(Game& game) override {
    FixedSpike::placed(game);
    image_alpha = 0;
    vanishRarely(game);
    if (!mount_->onFloor()) return;
    if (game.looks.oneIn(kInvisibleGoldenOdds)) sprite_index = s_goldenspike;
    endVictoryTune(game);
  }
};

/// Moves one way, waits, moves back and waits again.
class MovingSpike : public Instance {
 public:
  double spikespeed;
  bool change = false;  ///< On its way back.
  double originalcooldown = kWaitFrames;
  double cooldown = kWaitFrames;

 protected:
  MovingSpike(const Mount* mount, double pace, Color tint) : spikespeed(pace), mount_(mount) {
    mask_index = mount->sprite;
    image_blend = tint;
    image_speed = 0;
  }

  /// Waits for one frame. True when the wait is over and it has turned.
  bool waitToTurn(const Game& game) {
    cooldown -= game.fpsfactor();
    if (cooldown > 0) return false;
    cooldown = originalcooldown;
    change = !change;
    return true;
  }

  const Mount* mount_;
};

/// Sinks into its block and comes out again.
class SinkingSpike : public MovingSpike {
 public:
  explicit SinkingSpike(const Mount* mount) : MovingSpike(mount, 0.5, c_lime) {}

  void create(Game& game) override {
    if (mount_->onFloor()) shrinkOnLoneBlock(game, *this);
  }

  void step(Game& game) override {
    if (!home_) settleIn();
    if (game.inEditor() && !game.exists(o_player)) return game.destroy(*this);
    if (game.paused()) return;
    if (travelled_ < kCell) advance(spikespeed * game.fpsfactor());
    if (travelled_ < kCell || !waitToTurn(game)) return;
    moveTo(*home_ + mount_->inward * (change ? travelled_ : 0));
    travelled_ = 0;
  }

 private:
  /// Waits for the first step, since whoever placed it may still move it or have it start hidden.
  void settleIn() {
    home_ = position();
    double& along = mount_->onWall() ? x : y;
    along = nearestWhole(along);
    if (change) moveTo(position() + mount_->inward * kCell);
  }

  void advance(double pixels) {
    moveTo(position() + mount_->inward * (change ? -pixels : pixels));
    travelled_ += pixels;
  }

  std::optional<Vec2> home_;
  double travelled_ = 0;
};

/// Slides along the face of its blocks, clockwise in a room at first, and turns at their end or at an obstacle.
class SlidingSpike : public MovingSpike {
 public:
  explicit SlidingSpike(const Mount* mount) : MovingSpike(mount, 1, c_yellow), dist(mount->onWall() ? 4 : 28) {}

  void create(Game& game) override {
    change = blocked(game, forward(), firstLookAhead());
    if (!mount_->onFloor()) return;
    if (game.looks.oneIn(kGoldenOdds)) sprite_index = s_goldenspike;
    lockmove = shrinkOnLoneBlock(game, *this);
  }

  void step(Game& game) override {
    if (game.paused() || lockmove) return;
    if (canmove_) moveTo(position() + heading() * (spikespeed * game.fpsfactor()));
    if (!change) stopAtEnd(game);
    if (change) stopAtEnd(game);
  }

  double dist;  ///< Sets how far ahead it feels; on a wall it counts back from the end of the cell.
  bool lockmove = false;

 private:
  /// How much further ahead it feels for its support than for an obstacle.
  static constexpr double kSupportLead = 23;

  Vec2 forward() const { return {-mount_->inward.y, mount_->inward.x}; }
  Vec2 heading() const { return forward() * (change ? -1 : 1); }
  double reach() const { return mount_->onWall() ? kCell - dist : dist; }

  double firstLookAhead() const {
    if (mount_->onFloor()) return dist;
    return mount_->inward.x > 0 ? kSupportLead - dist : reach() - kSupportLead;
  }

  bool blocked(Game& game, Vec2 way, double lookAhead) const {
    return !blockAt(game, *this, way * reach() + mount_->inward * kCell) || blockAt(game, *this, way * lookAhead);
  }

  void stopAtEnd(Game& game) {
    if (!canmove_ || blocked(game, heading(), reach() - kSupportLead)) canmove_ = waitToTurn(game);
  }

  bool canmove_ = true;
};

template <class Spike>
KindBuilder<Spike> asSpike(KindBuilder<Spike> kind) {
  return kind.in(o_hazard, o_allspikes).depth(1);
}

template <class Spike>
KindBuilder<Spike> asFixedSpike(KindBuilder<Spike> kind, int pick) {
  return placeable(asSpike(kind), {.pick = pick}).in(o_leveleditorloadplacement).pureDraw();
}

template <class Spike>
KindBuilder<Spike> asMovingSpike(KindBuilder<Spike> kind) {
  return asSpike(kind)
      .field("spikespeed", &Spike::spikespeed)
      .field("change", &Spike::change)
      .field("originalcooldown", &Spike::originalcooldown)
      .field("cooldown", &Spike::cooldown);
}

}  // namespace

void addSpikes(Kinds& kinds) {
  for (int i = 0; const Mount& mount : kMounts) {
    asFixedSpike(kinds.add<PlainSpike>(mount.plain, &mount), kFirstPlainPick + i).drawnWithin(kCell);
    asFixedSpike(kinds.add<InvisibleSpike>(mount.invisible, &mount), kFirstInvisiblePick + i++)
        .in(o_allinvspikes)
        .sprite(mount.sprite);
    asMovingSpike(kinds.add<SinkingSpike>(mount.sinking, &mount)).in(o_allvertspikes).sprite(mount.sprite);
    asMovingSpike(kinds.add<SlidingSpike>(mount.sliding, &mount))
        .in(o_allhorispikes)
        .sprite(mount.sprite)
        .field("dist", &SlidingSpike::dist)
        .field("lockmove", &SlidingSpike::lockmove);
  }
  // They count as the spike that they were, so that whoever stores or clears floor spikes finds them too.
  asFixedSpike(kinds.add<FixedSpike>(o_goldenspike, kFloor), kFirstPlainPick).in(o_spike).drawnWithin(kCell);
  asFixedSpike(kinds.add<WeirdSpike>(o_weirdspike), kFirstPlainPick).in(o_spike).drawnWithin(kCell);
}

}  // namespace zephlin
