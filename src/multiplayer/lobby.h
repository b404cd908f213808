#pragma once

#include "core/game.h"

namespace zephlin {

ZEPHLIN_NAME(Kind, o_localmultiplayerbutton);
ZEPHLIN_NAME(Kind, o_twoplayerMU);
ZEPHLIN_NAME(Kind, o_threeplayerMU);
ZEPHLIN_NAME(Kind, o_fourplayerMU);

/// What the lobby asks for now; it follows from the lobby's fields and is never stored.
enum class LobbyPhase { count, configuration, minigame };

LobbyPhase lobbyPhase(const Lobby& lobby);

/// Makes each of the three tab buttons that is missing.
void createLobbyTabs(Game& game);

}  // namespace zephlin
