#pragma once

#include <string_view>

#include "core/game.h"

namespace zephlin {

// Each adds a boss, the devices that beat it and the code of its arena.
void addHotDogFight(GameContent& content);
void addHammerFight(GameContent& content);
void addPianoFight(GameContent& content);
void addLavaFight(GameContent& content);
void addKingFight(GameContent& content);

void addBossExplosion(Kinds& kinds);
void addSauces(Kinds& kinds);
void addKingsCannon(Kinds& kinds);

/// Ends the music of the room before an arena, and names the boss in the presence.
void openFight(Game& game, std::string_view boss, Sound approach = m_bossprepare);

/// Marks the boss of `world` beaten and all worlds up to it completed, saves both and runs the achievement checker.
void recordVictory(Game& game, int world);

/// A floor button shows these frames.
inline constexpr double kButtonUp = 0;
inline constexpr double kButtonDown = 1;

}  // namespace zephlin
