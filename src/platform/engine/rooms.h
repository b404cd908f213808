#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/room_layout.h"

namespace zephlin {

class Assets;

/// The rooms that ship with the game: the files `*.room` below a folder, each read when it is first wanted, with their
/// order and their code. Once loaded it may be shared by games on any threads.
class Rooms {
 public:
  using Code = std::function<void(Game&)>;

  Rooms();
  ~Rooms();

  /// Lets set-up lines test `name`.
  void addFact(std::string name, Fact fact);
  /// Runs at each entry, after the placed instances' create handlers and set-up lines.
  void onEnter(std::string_view room, Code code);
  void onEnter(Room room, Code code) { onEnter(room.text(), std::move(code)); }
  /// Has a last word on every layout that is read, to add what all rooms of a sort need.
  void addFinisher(std::function<void(RoomLayout&, const Kinds&)> finisher);

  /// Ends registration. The kinds must be sealed.
  void load(const std::string& folder, const Kinds& kinds, const Assets& assets);

  /// The room of that name, or an empty name.
  Room find(std::string_view name) const;
  std::vector<Room> all() const;
  /// In memory only while someone holds it. A missing or malformed room is an `Error`.
  std::shared_ptr<const RoomLayout> borrow(Room room) const;
  /// The same, kept for good.
  const RoomLayout& layout(Room room) const;
  /// Reads a room that is not among the files.
  RoomLayout parse(std::string name, std::string_view text, std::string_view file) const;
  void runCode(Room room, Game& game) const;

  /// As listed in order.txt, which starts with the first room.
  const std::vector<Room>& order() const;
  /// The room `steps` further along the order, or an empty name.
  Room neighbour(Room room, int steps) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zephlin
