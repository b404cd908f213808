#pragma once

#include <gmock/gmock.h>

#include "playtest/harness.h"
#include "support/printers.h"

namespace zephlin {

/// A game that has been started and stands in the main menu.
class ProgressionTest : public testing::Test {
 protected:
  ProgressionTest() { run.boot(); }

  void visit(Room room) {
    game.enterRoom(room);
    run.wait();
  }

  /// What a second start of the program finds in the files.
  GlobalState afterRestart() const {
    Harness again(run.files);
    again.watching = false;
    again.boot();
    return again.game;
  }

  /// With the play time to account for them, or the next start would take them for cheating.
  void giveCredits(double credits) { game.stats.totaltime = game.stats.creditscurrency = credits; }

  bool achieved(std::string_view name) const { return run.steam.GetAchievement(name); }

  /// The topmost text of the last frame that contains `part`.
  DrawnText drawn(std::string_view part) const {
    for (auto text = run.picture.texts.rbegin(); text != run.picture.texts.rend(); ++text)
      if (text->text.find(part) != std::string::npos) return *text;
    ADD_FAILURE() << "nothing says " << part;
    return {};
  }

  Harness run;
  Game& game = run.game;
};

}  // namespace zephlin
