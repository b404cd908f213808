#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/room_layout.h"

namespace zephlin {

class Assets;

/// What each character of a grid places, relative to its cell.
using Legend = std::map<char, Placement>;

/// The words that room files may use. The format is described in assets/rooms/README.md.
struct RoomVocabulary {
  const Kinds* kinds = nullptr;
  const Assets* assets = nullptr;
  std::map<std::string, Fact, std::less<>> facts;
  std::map<std::string, Legend, std::less<>> layers;
};

/// Both throw an `Error` that names `file` and the line.
RoomLayout parseRoom(std::string_view text, std::string_view file, const RoomVocabulary& vocabulary);
void parseLegends(std::string_view text, std::string_view file, RoomVocabulary& vocabulary);

}  // namespace zephlin
