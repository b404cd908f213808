#pragma once

#include <string>
#include <vector>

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

  /// The music that is playing, at whatever gain.
  std::vector<Sound> tracks() const {
    std::vector<Sound> playing;
    for (const Audio::Voice& voice : game.audio.voices())
      if (voice.music) playing.push_back(voice.sound);
    return playing;
  }
};

}  // namespace zephlin
