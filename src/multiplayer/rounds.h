#pragma once

#include "core/game.h"

namespace zephlin {

ZEPHLIN_NAME(Kind, o_raceHUD);
ZEPHLIN_NAME(Kind, o_survivalHUD);
ZEPHLIN_NAME(Kind, o_itemspawnerMU);
ZEPHLIN_NAME(Kind, o_gunMU);
ZEPHLIN_NAME(Kind, o_spikesMU);
ZEPHLIN_NAME(Kind, o_movingspikesMU);
ZEPHLIN_NAME(Kind, o_mayoneseMU);
ZEPHLIN_NAME(Kind, o_gravity05MU);
ZEPHLIN_NAME(Kind, o_gravity15MU);
ZEPHLIN_NAME(Kind, o_gravity25MU);
ZEPHLIN_NAME(Kind, o_rocketMU);

/// The rooms of a game, in their numbered order.
std::vector<Room> roundRooms(const Game& game, Minigame minigame);

/// Goes to a room of the game being played, each as likely, the one just played included.
void randomlevelMU(Game& game);
/// Makes the fade and pause controllers that a game of rounds needs, where they are missing.
void loadhudMU(Game& game);

void addRounds(Kinds& kinds);
void addDrops(Kinds& kinds);

}  // namespace zephlin
