#pragma once

#include <gmock/gmock.h>

#include "core/run.h"
#include "platform/files/ini.h"
#include "playtest/harness.h"
#include "support/printers.h"

namespace zephlin {

/// A player standing on a floor of its own colour.
inline constexpr std::string_view kPlayerOnFloor = "grid\n........\n....P...\nRRRRRRRR\n";

/// A harness whose rooms can be swapped for bare ones, so that the core is tested apart from what stands in them.
struct Stage : Harness {
  using Harness::Harness;

  Room bare(Room room, std::string_view layout = "") {
    return game.defineRoom(game.rooms().parse(std::string(room.text()), layout, "the layout"));
  }
  void enterBare(Room room, std::string_view layout = "") { game.enterRoom(bare(room, layout)); }
  void playBare(Room room, std::string_view layout = "") { play(bare(room, layout)); }

  /// A file of the save folder, which is empty when it is missing.
  Ini saved(const std::string& name) const { return Ini::load(*files, "Save Files/" + name).value_or(Ini()); }
  void store(const std::string& name, std::string_view text) { files->write("Save Files/" + name, text); }
};

}  // namespace zephlin
