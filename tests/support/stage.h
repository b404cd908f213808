#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/files/ini.h"
#include "playtest/harness.h"
#include "support/printers.h"

namespace zephlin {

inline constexpr std::string_view kPlayerOnALedge = "place o_player 64 64\nplace o_whiteblock 64 96\n";

/// Tests what a room does by its name, whatever its real layout holds.
class Stage : public Harness {
 public:
  using Harness::Harness;

  Room replace(Room room, std::string_view layout = {}) {
    return game.defineRoom(game.rooms().parse(std::string(room.text()), layout, "the layout"));
  }
  void enter(Room room, std::string_view layout = {}) { game.enterRoom(replace(room, layout)); }
  void playAs(Room room, std::string_view layout = {}) { play(replace(room, layout)); }

  /// A file of the save folder, which is empty when it is missing.
  Ini saved(const std::string& name) const { return Ini::load(*files, "Save Files/" + name).value_or(Ini()); }
  void store(const std::string& name, std::string_view text) { files->write("Save Files/" + name, text); }

  /// The music that is playing, at whatever gain.
  std::vector<Sound> tracks() const {
    std::vector<Sound> playing;
    for (const Audio::Voice& voice : game.audio.voices())
      if (voice.music) playing.push_back(voice.sound);
    return playing;
  }
};

}  // namespace zephlin
