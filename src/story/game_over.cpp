/*
 * Shows the results of a lost hard-mode or endless run on top of the stage clock in ResultDisplay.
 * The base class decides when a stage begins and asks line() for the texts; the class here
 * supplies them, counts the beaten levels up from stage 3 and plays the highscore sound at stage
 * 4. The taunt is picked once in create, so it stays the same while it pulses.
 */
#include "menus/headline.h"
#include "menus/screens.h"
#include "story/result_display.h"
#include "story/story.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_gameoverscenery);

/// How much less green than blue the count of levels has.
constexpr double kLevelsGreenGap = 90;

// A tie is no record: level 12 against a previous 12 gives false, 13 gives true.
bool beatRecord(const Game& game) {
  return game.mode.endless && !game.cheat.cheats && game.endlessrun.endlesslevel > game.endlessrun.previousrecord;
}

/// The results of a hard-mode or endless run that was lost.
class GameOverDisplay : public ResultDisplay {
 public:
  void create(Game& game) override { taunt_ = game.looks.pick(game.texts("taunts").section("taunts")); }

  void step(Game& game) override {
    ResultDisplay::step(game);
    if (stage >= 3) countUp(game, shownLevels_, game.endlessrun.endlesslevel);
  }

 private:
  Line line(const Game& game, int number) const override {
    if (number == 1) return timeLine(game);
    if (number == 2) return deathsLine("Lives Lost: ");
    if (number == 3) return game.mode.hardmode ? Line{} : levelsLine(game);
    if (game.mode.hardmode) return pulsingLine(taunt_);
    return beatRecord(game) ? pulsingLine("NEW HIGHSCORE!") : Line{};
  }

  void beginStage(Game& game) override {
    if (stage == 4 && beatRecord(game)) game.audio.play(snd_newhighscore);
    // Hard mode has no third line, so it jumps ahead and the taunt comes in at once instead of
    // after an empty stage. The base class does not call beginStage for stage 4 then.
    if (stage == 3 && game.mode.hardmode) stage = 4;
  }

  Line levelsLine(const Game& game) const {
    if (game.cheat.cheats) return cheatsLine();
    if (!game.mode.endless) return {};
    return {countText("Levels Beaten: ", shownLevels_),
            [](double level) { return rgb(0, level - kLevelsGreenGap, level); }};
  }

  std::string taunt_;
  double shownLevels_ = 0;
};

}  // namespace

void addGameOver(GameContent& content) {
  content.kinds.add<GameOverDisplay>(o_animatedtextgameover).pureDraw();
  addScenery(content.kinds, o_gameoverscenery);
  content.rooms.onEnter(r_gameoverscreen, [](Game& game) { setHeadline(game, "Game Over"); });
}

}  // namespace zephlin
