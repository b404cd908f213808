/*
 * Decides what happens when the player touches portals, gravity zones, colours, spirals, fire,
 * lava and items. `addPlayerTouches` binds each kind to an effect on him, while
 * `addPersonalPickups` gives two items their own side of the same touch. Portals are instead
 * polled once per step through `usePortals`. Entering and leaving flight are a matched pair that
 * shifts his position between corner and centre, so a change to one needs the same change in the
 * other.
 */
#include "player/pickups.h"

#include <algorithm>

#include "core/editor_hooks.h"
#include "core/rewards.h"
#include "player/colors.h"
#include "player/effects.h"

namespace zephlin {
namespace {

constexpr double kPortalCooldown = 15;
constexpr Vec2 kRingOffset{8, 8};

// Removes and counts itself when touched; the extra jump is granted by the player's own handler in
// `addPlayerTouches`.
class DoubleJumpItem : public Placeable {
 public:
  void step(Game& game) override { image_speed = game.paused() ? 0 : game.fpsfactor(); }
  void animationEnd(Game& game) override {
    if (game.settings.itempar) sparkle(game, position() + Body::kHalf, c_aqua);
  }
  void take(Game& game) {
    if (game.settings.itempar) sparkles(game, position() + Body::kHalf, c_aqua);
    game.destroy(*this);
    game.tally(&Statistics::totaldjumppickups);
  }
};

class OxygenItem : public Placeable {
 public:
  void take(Game& game) {
    game.destroy(*this);
    game.tally(&Statistics::totaloxygenpickups);
  }
};

// The cooldown is set only when the jump takes place, so a portal without a partner costs nothing.
// The sparkles come before the move and thus mark the place he leaves. With several targets, the
// first one is used.
void teleport(Game& game, Player& player, Kind from, Kind to, bool glitter) {
  if (!game.meets(player, from) || !game.exists(to)) return;
  player.teleportcooldown = kPortalCooldown;
  if (glitter) sparkles(game, player.cellCentre(), c_fuchsia);
  playVaried(game, snd_portal);
  player.moveTo(game.first(to)->position());
  game.tally(&Statistics::totalportal);
}

}  // namespace

/// The cooldown stands still inside a portal, so he has to step out of the one he arrived in before it takes him back.
void Player::usePortals(Game& game) {
  const bool inEntrance = game.meets(*this, o_portalpurpleopen), inExit = game.meets(*this, o_portalpurpleclosed);
  if (teleportcooldown >= 0 && !inEntrance && !inExit) teleportcooldown -= game.fpsfactor();
  // `portallast` may change only once the cooldown is below zero. At factor 1 that takes sixteen
  // steps outside both portals, from 15 down to -1.
  if (teleportcooldown < 0 && (inEntrance || inExit)) portallast = inExit;
  if (teleportcooldown > 0) return;
  if (portallast)
    teleport(game, *this, o_portalpurpleclosed, o_portalpurpleopen, true);
  else
    teleport(game, *this, o_portalpurpleopen, o_portalpurpleclosed, game.settings.itempar);
}

// On foot this only changes `grv`. Out of flight it also undoes `enterFlight`, and `speed` must
// become 0 or the engine would go on moving him on top of `walk`. `hspzerogrv` and `vsp` are left
// alone because they hold the flight's momentum.
void Player::takeGravity(Game& game, double value) {
  grv = value;
  if (!zerogrv) return;
  moveTo(position() - Body::kHalf);
  zerogrv = false;
  onice = true;  // He glides on with the flight's speed until he lands.
  mask_index = s_playerred;
  speed = image_angle = 0;
  direction = 0;
  scr_changecolorplayervx(game, asWearer(game));
}

// Without the first check, a second touch during flight would shift him by `kHalf` again.
void Player::enterFlight(Game& game) {
  if (zerogrv) return;
  moveTo(position() + Body::kHalf);
  zerogrv = true;
  realwalk = grv = 0;
  mask_index = s_flyingcollision;
  scr_changecolorplayervx(game, asWearer(game));
}

/// A press uses one spiral of a colour, however many of them he touches: the one nearest the middle of his cell.
void Player::useSpiral(Game& game, ColorCode color) {
  // `readInput` clears `usedSpiral_` in each running step. With two red spirals under him, the
  // first call stores red and goes on; the second finds red there and returns.
  if (!key_interact || std::exchange(usedSpiral_, color) == color) return;
  changeColor(game, color);
  game.tally(&Statistics::totalusepickups);
  if (Instance* spiral = game.nearest(familyOf(color).spiral, cellCentre())) game.destroy(*spiral);
  game.audio.play(snd_pickup);
  if (game.settings.itempar) game.create(familyOf(color).ring, position() + kRingOffset);
}

// Counts calls, not scaled time. From 10, the tenth call reaches 0 and he survives; the eleventh
// reaches -1 and kills him. Nothing here refills the count when he leaves the fire.
void Player::burn(Game& game) {
  if (!game.paused()) --firedeath;
  if (game.cheat.easy || firedeath >= 0) return;
  grantAchievement(game, "TORCHERD");
  game.tally(&Statistics::totalfiredeaths);
  death(game);
}

void Player::sinkInLava(Game& game) {
  game.tally(&Statistics::totallavadeaths);
  game.create(o_fire, position());
  death(game);
}

// Goes round `death` and puts the dead body there directly.
void Player::erase(Game& game) {
  if (game.editor.LEBuild != BuildPage::elements) return;
  game.destroy(*this);
  game.create(o_playerdead, position());
  game.audio.play(snd_dead);
}

void addPlayerTouches(KindBuilder<Player>& player) {
  for (auto [kind, value] : kGravityPickups)
    player.collides(kind, [value](Player& self, Game& game) { self.takeGravity(game, value); });
  for (auto [kind, value] : kSpeedPickups) player.collides(kind, [value](Player& self, Game&) { self.walksp = value; });
  for (const ColorFamily& color : kColors) {
    player.collides(color.item, [code = color.code](Player& self, Game& game) { self.changeColor(game, code); });
    player.collides(color.spiral, [code = color.code](Player& self, Game& game) { self.useSpiral(game, code); });
  }
  player.collides(o_zerogravity, &Player::enterFlight)
      .collides(o_oxygenitem,
                [](Player& self, Game&) { self.breath = std::min(self.breath + kOxygenBreath, kFullBreath); })
      .collides(o_doublejumpitem, [](Player& self, Game&) { self.doublejump = true; })
      .collides(o_key, [](Player& self, Game& game) { game.create(o_keyfadeoutanimation, self.position()); })
      .collides(o_fire, &Player::burn)
      .collides(o_lava, &Player::sinkInLava)
      .collides(o_deleteblock, &Player::erase);
}

// The other half of these touches is in `addPlayerTouches`. Without this half the item would stay
// after granting its effect; without that one it would vanish and give nothing.
void addPersonalPickups(Kinds& kinds) {
  placeable(kinds.add<DoubleJumpItem>(o_doublejumpitem), {.erasedOnAnyPage = true, .eraseSound = {}, .liveCopy = true})
      .in(o_anyitem)
      .collides(o_player, &DoubleJumpItem::take);
  placeable(kinds.add<OxygenItem>(o_oxygenitem), {.liveCopy = true})
      .in(o_anyitem)
      .depth(-10)
      .collides(o_player, &OxygenItem::take);
}

}  // namespace zephlin
