#pragma once

namespace zephlin {

struct GameContent;

/// The challenges: the hub's button, the list of cards, the result rooms and their prizes.
void addChallenges(GameContent& content);

// Its pieces.
void addChallengeCards(GameContent& content);
void addChallengeResults(GameContent& content);

}  // namespace zephlin
