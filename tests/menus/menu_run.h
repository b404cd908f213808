#pragma once

#include <gmock/gmock.h>

#include "core/run.h"
#include "menus/headline.h"
#include "playtest/harness.h"
#include "support/printers.h"

namespace zephlin {

/// A game that has started up and stands in the main menu.
struct MenuRun : Harness {
  MenuRun() { boot(); }
  explicit MenuRun(std::shared_ptr<Files> folder) : Harness(std::move(folder)) { boot(); }

  void settle() { wait(static_cast<int>(game.scaledFrames(40))); }

  /// Clicks, and waits for whatever slides.
  void open(Kind button) {
    click(button);
    settle();
  }

  /// Pauses in the middle of a room that scrolls.
  void pauseInLevel() {
    loadhud(game);
    enterLayout("size 4000 3000\n");
    game.centreView({2000, 1500});
    tap(vk_escape);
  }

  Vec2 onScreen(const Instance& instance) { return game.bounds(instance).centre() - game.viewCorner(); }
  void clickNumber(Kind kind, int number) { click(onScreen(*game.all(kind).at(number))); }
  void hover(Kind kind) { move(onScreen(*game.first(kind))); }
  std::string headline() { return game.first<Headline>(o_animatedtext)->text; }

  const DrawnText* textAt(double x, double y) const {
    const auto found = std::ranges::find_if(picture.texts, [&](auto& text) { return text.x == x && text.y == y; });
    return found == picture.texts.end() ? nullptr : &*found;
  }
  std::string wordsAt(double x, double y) const { return textAt(x, y) ? textAt(x, y)->text : ""; }
  std::string help() const { return wordsAt(32, 704); }

  /// What a restart of the program would find.
  GlobalState restarted() const { return MenuRun(files).game; }
};

}  // namespace zephlin
