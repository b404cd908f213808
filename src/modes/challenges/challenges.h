#pragma once

namespace zephlin {

struct GameContent;
class Game;
struct Challenge;

/// The challenges: the hub's button, the list of cards, the result rooms and their prizes.
void addChallenges(GameContent& content);

// Its pieces.
void addChallengeCards(GameContent& content);
void addChallengeResults(GameContent& content);

/// Starts a run in the challenge's first level, if the room order holds it.
void startChallenge(Game& game, const Challenge& row);

}  // namespace zephlin
