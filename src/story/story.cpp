/*
 * Registers the whole story campaign by passing one content object through each part's add
 * function.
 */
#include "story/story.h"

namespace zephlin {

void addStory(GameContent& content) {
  addSequence(content);
  addTrap(content);
  addSecrets(content);
  addTutorial(content);
  addNarrator(content);
  addTale(content);
  addLevelSelect(content);
  addEnding(content);
  addGameOver(content);
  addCredits(content);
}

}  // namespace zephlin
