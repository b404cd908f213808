#pragma once

#include "core/game.h"

namespace zephlin {

class MultiplayerPlayer;
template <class T>
class KindBuilder;

/// The multiplayer player's reactions to what it touches.
void addMultiplayerContacts(KindBuilder<MultiplayerPlayer>& player);
void addMultiplayerBullet(Kinds& kinds);
void addLobby(GameContent& content);

/// Local multiplayer: its players, their bullets, the lobby and the rounds.
void addMultiplayer(GameContent& content);

}  // namespace zephlin
