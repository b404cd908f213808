#pragma once

namespace zephlin {

struct GameContent;

/// The story campaign: its rooms' code, the narrator, and the screens around a run.
void addStory(GameContent& content);

// Its parts, each defined in the file of that name.
void addSequence(GameContent& content);
void addTrap(GameContent& content);
void addSecrets(GameContent& content);
void addTutorial(GameContent& content);
void addNarrator(GameContent& content);
void addTale(GameContent& content);
void addLevelSelect(GameContent& content);
void addEnding(GameContent& content);
void addGameOver(GameContent& content);
void addCredits(GameContent& content);

}  // namespace zephlin
