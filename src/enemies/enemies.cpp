/*
 * Registers the enemies group by group; the boss fights receive the whole content, because some,
 * like the lava and the piano, also hook the entry to their room.
 */
#include "enemies/enemies.h"

#include "enemies/artillery.h"
#include "enemies/bosses/fights.h"
#include "enemies/troop.h"

namespace zephlin {

void addEnemies(GameContent& content) {
  addTroops(content.kinds);
  addShotStoppers(content.kinds);
  addTurrets(content.kinds);
  addRockets(content.kinds);
  addTurretShip(content.kinds);
  addBossExplosion(content.kinds);
  addHotDogFight(content);
  addHammerFight(content);
  addPianoFight(content);
  addLavaFight(content);
  addKingFight(content);
}

}  // namespace zephlin
