#pragma once

#include "core/game.h"

namespace zephlin {

ZEPHLIN_NAME(Kind, o_localmultiplayerbutton);
ZEPHLIN_NAME(Kind, o_twoplayerMU);
ZEPHLIN_NAME(Kind, o_threeplayerMU);
ZEPHLIN_NAME(Kind, o_fourplayerMU);
ZEPHLIN_NAME(Kind, o_skinleftarrowMU);
ZEPHLIN_NAME(Kind, o_skinrightarrowMU);
ZEPHLIN_NAME(Kind, o_controlsleftarrowMU);
ZEPHLIN_NAME(Kind, o_controlsrightarrowMU);
ZEPHLIN_NAME(Kind, o_controlsconfigMU);
ZEPHLIN_NAME(Kind, o_doneMU);
ZEPHLIN_NAME(Kind, o_MUMIRace);
ZEPHLIN_NAME(Kind, o_MUMISurvival);
ZEPHLIN_NAME(Sprite, s_skinleftarrowMU);
ZEPHLIN_NAME(Sprite, s_skinrightarrowMU);

/// What the lobby asks for now; it follows from the lobby's fields and is never stored.
enum class LobbyPhase { count, configuration, minigame };

LobbyPhase lobbyPhase(const Lobby& lobby);

/// The entry of the player whose turn it is, while `multiplayerplayerconfigchoose` names one of the four.
std::optional<std::size_t> configuredIndex(const Lobby& lobby);

/// The skin number (from 1) in a carousel slot: the mad skin comes before the kaizo one.
int skinOfSlot(int slot);
/// Whether the profile owns what `slot` of `tab`'s carousel holds. Slot 0 is always allowed.
bool ownsSlot(const Cosmetics& cosmetics, CosmeticTab tab, int slot);
/// The current player's choice on a tab.
int& choiceOn(Lobby& lobby, CosmeticTab tab, std::size_t player);
/// The last slot of a tab's carousel.
int lastSlotOf(CosmeticTab tab);

/// Whether two of the four players hold the same key scheme. The placeholders differ, so only real schemes clash.
bool schemesClash(const Lobby& lobby);

/// Makes each of the three carousels and the three tab buttons that is missing.
void createLobbySetUp(Game& game);
/// Makes the three carousels, as a count button does.
void createCarousels(Game& game);

void addCarousels(Kinds& kinds);
void addSchemeChoice(Kinds& kinds);
void addLobbyCompletion(Kinds& kinds);

}  // namespace zephlin
