/*
 * Registers everything local multiplayer adds to the game: the player kind with three fields
 * exposed by name, then its contacts, bullets, lobby, rounds and drops. The contacts extend the
 * builder that registering the player returns.
 */
#include "multiplayer/multiplayer.h"

#include "multiplayer/player.h"
#include "multiplayer/rounds.h"

namespace zephlin {

void addMultiplayer(GameContent& content) {
  auto player = content.kinds.add<MultiplayerPlayer>(o_playerMU)
                    .sprite(s_playerred)
                    .depth(1)
                    .field("multiplayerplayer", &MultiplayerPlayer::multiplayerplayer)
                    .field("grv", &MultiplayerPlayer::grv)
                    .field("vsp", &MultiplayerPlayer::vsp);
  addMultiplayerContacts(player);
  addMultiplayerBullet(content.kinds);
  addLobby(content);
  addRounds(content.kinds);
  addDrops(content.kinds);
}

}  // namespace zephlin
