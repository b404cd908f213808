#pragma once

#include "core/game.h"

namespace zephlin {

/// What the lobby asks for now; it follows from the lobby's fields and is never stored.
enum class LobbyPhase { count, configuration, minigame };

LobbyPhase lobbyPhase(const Lobby& lobby);

/// Makes each of the three tab buttons that is missing.
void createLobbyTabs(Game& game);

}  // namespace zephlin
