/*
 * Opens a boss fight, records its victory and plays the explosion that ends it. The explosion acts
 * by the room it is in, so a boss need only create it to get the door or music that follows.
 */
#include "enemies/bosses/fights.h"

#include <fmt/format.h>

#include "core/music.h"
#include "core/saves.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

constexpr Vec2 kHotDogDoor{834, 608};

/// The end of a boss, and the blasts of the last level's trap.
class Explosion : public Instance {
 public:
  void create(Game& game) override { image_speed = game.fpsfactor(); }

  void animationEnd(Game& game) override {
    // With hp at 5, four loops end here and the fifth goes on to the rewards.
    if (--hp > 0) return;
    if (game.room() == r_boss1) game.create(o_door, kHotDogDoor);
    if (game.room() != r_lvl100) playMusicOnce(game, m_bosswin);
    game.destroy(*this);
  }

 private:
  int hp = 5;  ///< Loops of the animation still to play.
};

}  // namespace

void openFight(Game& game, std::string_view boss, Sound approach) {
  game.audio.stop(approach);
  game.presence().presence_set_details(fmt::format("{} Mode - {}", game.mode.hardmode ? "Hard" : "Story", boss));
}

void recordVictory(Game& game, int world) {
  // The flags are set before the saves and the achievement checker run, so that these see them. A
  // victory in world 3 marks worlds 1, 2 and 3 completed, but just boss 3 beaten.
  game.run.boss[world] = true;
  for (int completed = 1; completed <= world; ++completed) game.cosmetics.world[completed] = true;
  scr_savegame(game);
  scr_saveskins(game);
  game.hooks().scr_checkachievements(game);
}

void addBossExplosion(Kinds& kinds) { kinds.add<Explosion>(o_explosion).depth(-200); }

}  // namespace zephlin
