/*
 * Sets up the hidden rooms: an invisible teleporter that the player touches, the turning egg, and
 * what happens on entering the two rooms. A teleporter's target comes from its "actualroom" field
 * by way of aim, and send uses it on contact with the player.
 */
#include "core/game.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "platform/error.h"
#include "story/story.h"

namespace zephlin {
namespace {

/// An unseen cell that sends the player to another room.
class Teleporter : public Instance {
 public:
  Teleporter() { image_alpha = 0; }

  void aim(Game& game, std::string_view room) {
    actualroom = game.rooms().find(room);
    // A misspelt room name is reported when the field is read, not when a player touches the cell.
    if (!actualroom) fail("a teleporter leads to the unknown room ", excerpt(room));
  }

  void send(Game& game) {
    game.run.pickup = false;
    game.gotoRoom(actualroom);
    scr_resetcheckpointdata(game);
  }

  // The target of a teleporter that has no "actualroom" field.
  Room actualroom = r_easteregg1;
};

bool isEasterTime(const DateTime& date) { return (date.month == 4 || date.month == 5) && date.day <= 4; }

class Egg : public Instance {
 public:
  // Stops the animation, so the picture that create chooses by date stays.
  Egg() { image_speed = 0; }

  void create(Game& game) override {
    image_index = isEasterTime(game.machine.now) ? 1 : 0;
    game.audio.stop(m_owthespikes);
    // Entering r_easteregg1 fades in the same track, so the check keeps it from being started
    // twice.
    if (!game.audio.playing(m_warp)) game.audio.play(m_warp);
  }

  void step(Game& game) override { image_angle += game.fpsfactor(); }
};

}  // namespace

void addSecrets(GameContent& content) {
  content.kinds.add<Teleporter>(o_eastereggtp)
      .sprite(Sprite("s_block"))
      .collides(o_player, &Teleporter::send)
      .field("actualroom", &Teleporter::aim);
  content.kinds.add<Egg>(o_easteregg).depth(5);

  content.rooms.onEnter(r_easteregg1, [](Game& game) {
    fadeIn(game, m_warp);
    game.hooks().scr_checkachievements(game);
  });
  content.rooms.onEnter(r_easteregg2, [](Game& game) {
    // Runs with cheats don't earn this one.
    if (!game.cheat.cheats) grantAchievement(game, "EASTEREGG_2");
  });
}

}  // namespace zephlin
