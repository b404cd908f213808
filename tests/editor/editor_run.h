#pragma once

#include "editor/catalogue.h"
#include "editor/names.h"
#include "support/level.h"

namespace zephlin {

/// The editor, entered by its button and steered by the mouse and keys.
class EditorRun : public Level {
 public:
  /// With the tutorial closed by its key, unless it is wanted.
  explicit EditorRun(bool tutorial = false) {
    game.settings.leveleditortutorialsettings = true;
    game.enterRoom(r_gamemode);
    wait();
    click(o_leveleditor);
    wait();
    if (!tutorial) tap('S');
  }

  /// The middle of a cell, counted from the top left of the placing area.
  static Vec2 cell(int column, int row) { return {column * 32.0 + 16, 64 + row * 32.0 + 16}; }
  static Vec2 corner(int column, int row) { return cell(column, row) - Vec2{16, 16}; }

  void choosePage(BuildPage page) {
    static constexpr double kSwitches[] = {655, 708, 761};
    click({kSwitches[static_cast<int>(page) - 1] + 23, 32});
  }
  /// Through the item menu, as a player would.
  void choose(BuildPage page, int number) {
    if (game.editor.LEBuild != page) choosePage(page);
    tap('I');
    click({96 + 64.0 * (number % 13) + 16, 180 + 64.0 * (number / 13) + 16});
  }

  /// Holds a button from one point to another, a few pixels a frame.
  void drag(Vec2 from, Vec2 to, MouseButton button = MouseButton::left) {
    move(from);
    game.input.set(button, true);
    const int steps = static_cast<int>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 8) + 1;
    for (int step = 0; step <= steps; ++step) move(from + (to - from) * (step / double(steps)));
    game.input.set(button, false);
    wait();
  }
  void put(Vec2 at) { click(at); }
  /// An entry of page 1 into one cell.
  void place(int number, Vec2 at) {
    choose(BuildPage::elements, number);
    put(at);
  }
  /// Entry `number` across the bottom row, and the player's start on it.
  void layFloor(int number, int startColumn = 2) {
    choose(BuildPage::elements, number);
    drag(cell(0, 21), cell(31, 21));
    place(0, cell(startColumn, 20));
  }
  /// Until the player first appears; false if he does not.
  bool startPlaying() {
    switchMode();
    return waitUntil([this] { return alive(); }, 10);
  }
  void erase(Vec2 at) { click(at, MouseButton::right); }
  void switchMode() { click({603, 34}); }

  /// Placed kinds, exactly.
  int placed(Kind kind) { return game.count(exactly(kind)); }
};

}  // namespace zephlin
