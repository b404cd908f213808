/*
 * Keeps the exit shut while a key is left, without any message between the two: doors look for an
 * `o_key` in their steps and change kind between `o_door` and `o_lockeddoor` accordingly. In the
 * editor the open door swaps only its sprite. Taking a key therefore just destroys it and plays a
 * sound, with a tally or a flying picture depending on who took it. Portals here only animate, and
 * give sparkles and a sound when erased.
 */
#include "core/editor_hooks.h"
#include "elements/elements.h"
#include "player/effects.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_portalpurpleclose);

constexpr double kKeySpin = 4;
constexpr double kDoorShimmer = 0.5;

Sprite doorLook(const Game& game) { return game.exists(o_key) ? s_lockeddoor : s_door; }

/// The first two bosses bring their own door when they fall.
bool doorWithheld(const Game& game) {
  // True only in those two rooms, and only until the matching boss flag is set.
  return (game.room() == r_boss1 && !game.run.boss[1]) || (game.room() == r_boss2 && !game.run.boss[2]);
}

/// While any is left, the door is shut.
class DoorKey : public Placeable {
 public:
  void step(Game& game) override { animateUnlessPaused(game, *this, kKeySpin); }

  void take(Game& game) {
    game.tally(&Statistics::totalkeypickups);
    vanish(game);
  }

  // These pickups are left out of the tally.
  void takeInMultiplayer(Game& game) {
    if (game.settings.itempar && game.exists(o_door)) game.create(o_keyfadeoutanimation, position());
    vanish(game);
  }

 private:
  void vanish(Game& game) {
    game.destroy(*this);
    game.audio.play(snd_key);
  }
};

/// The picture of a taken key, which flies into the door.
class FlyingKey : public Instance {
 public:
  void create(Game& game) override {
    // Starts from the player if there is one, otherwise from where it was created.
    if (const Instance* player = game.first(o_player)) moveTo(player->position());
  }

  void step(Game& game) override {
    ease(image_alpha, 0, kFade * game.fpsfactor());
    // Both kinds are tried because the door may change from one to the other during the flight.
    for (Kind kind : {o_door, o_lockeddoor})
      if (const Instance* door = game.first(kind)) flyTo(door->position() + kKeyhole, kPull * game.fpsfactor());
    if (image_alpha < kGone || !(game.exists(o_door) || game.exists(o_lockeddoor))) game.destroy(*this);
  }

  // Drawn in the end pass instead, so that it comes after what `draw` paints.
  void draw(Game&) override {}
  void drawEnd(Game& game) override { drawSelf(game.draw); }

 private:
  static constexpr Vec2 kKeyhole{12, 24};
  static constexpr double kFade = 0.08;
  static constexpr double kPull = 0.1;
  static constexpr double kGone = 0.01;

  void flyTo(Vec2 target, double weight) {
    ease(x, target.x, weight);
    ease(y, target.y, weight);
  }
};

/// The level's exit. In the editor it only looks shut, so that it is stored as what was placed.
class OpenDoor : public Placeable {
 public:
  void step(Game& game) override {
    animateUnlessPaused(game, *this, kDoorShimmer);
    if (game.inEditor())
      sprite_index = doorLook(game);
    else if (game.exists(o_key))
      game.change(*this, o_lockeddoor);
  }

 protected:
  void placed(Game& game) override {
    image_speed = kDoorShimmer;
    if (doorWithheld(game)) game.destroy(*this);
  }
};

class LockedDoor : public Placeable {
 public:
  void step(Game& game) override {
    // The reverse of `OpenDoor::step`, but with no exception for the editor: a locked door there
    // really becomes `o_door` once no key is left.
    if (!game.exists(o_key)) game.change(*this, o_door);
  }
};

/// Looks like the exit but leads nowhere.
class ShowDoor : public Instance {
 public:
  void create(Game& game) override {
    image_speed = kDoorShimmer;
    if (doorWithheld(game)) game.destroy(*this);
  }
  // Follows the keys by sprite alone, in the editor and outside it, and does not change kind.
  void step(Game& game) override { sprite_index = doorLook(game); }
};

class Portal : public Placeable {
 public:
  void step(Game& game) override { animateUnlessPaused(game, *this); }

 protected:
  void erased(Game& game) override {
    sparkles(game, cellCentre(*this), c_fuchsia);
    playVaried(game, snd_portal);
  }
};

}  // namespace

void addDoors(Kinds& kinds) {
  placeable(kinds.add<DoorKey>(o_key), {.eraseSound = snd_key, .liveCopy = true})
      .depth(-1)
      .collides(o_player, &DoorKey::take)
      .collides(o_playerMU, &DoorKey::takeInMultiplayer);
  kinds.add<FlyingKey>(o_keyfadeoutanimation).depth(-10000).pureDraw();

  placeable(kinds.add<OpenDoor>(o_door), {.eraseSound = {}}).in(o_leveleditorloadplacement).depth(9);
  placeable(kinds.add<LockedDoor>(o_lockeddoor), {.erasedOnAnyPage = true, .eraseSound = {}}).depth(2);
  kinds.add<ShowDoor>(o_doorLE).sprite(s_door).depth(10);

  const auto addPortal = [&](Kind kind, int pick) {
    return placeable(kinds.add<Portal>(kind), {.pick = pick, .eraseSound = {}}).in(o_leveleditorloadplacement).depth(5);
  };
  addPortal(o_portalpurpleopen, 40);
  // Same class as the open one; only the sprite and the pick differ.
  addPortal(o_portalpurpleclosed, 41).sprite(s_portalpurpleclose);
}

}  // namespace zephlin
