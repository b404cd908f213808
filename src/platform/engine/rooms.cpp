/*
 * Keeps an index of room files and parses each when it is asked for. Facts must be registered
 * before `load`, which reads the legends that use them, then lists the files, then reads the order
 * that refers to them. `borrow` shares one parsed layout among its users and lets it go with the
 * last of them; `layout` adds a lasting holder. A mutex guards those two caches; the rest of the
 * state must stay unchanged once threads share it.
 */
#include "platform/engine/rooms.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "platform/engine/room_parser.h"
#include "platform/error.h"
#include "platform/files/source_text.h"

namespace zephlin {
namespace {

/// A room file that places nothing was cut short, or never written.
void requirePlacements(const RoomLayout& layout, std::string_view text, std::string_view path) {
  if (!layout.placements.empty()) return;
  const auto lastLine = std::ranges::count(text, '\n') + (text.ends_with('\n') ? 0 : 1);
  fail(path, ":", std::to_string(lastLine), ": the room ends before it places anything");
}

}  // namespace

struct Rooms::State {
  struct File {
    std::string path;
    std::weak_ptr<const RoomLayout> inUse;
  };

  RoomVocabulary vocabulary;
  std::vector<std::function<void(RoomLayout&, const Kinds&)>> finishers;
  std::multimap<std::string, Code, std::less<>> code;
  std::map<std::string, File, std::less<>> files;
  std::vector<Room> order;
  std::set<std::shared_ptr<const RoomLayout>> kept;
  std::mutex reading;
};

Rooms::Rooms() : state_(std::make_unique<State>()) {}
Rooms::~Rooms() = default;

void Rooms::addFact(std::string name, Fact fact) { state_->vocabulary.facts[std::move(name)] = fact; }

void Rooms::onEnter(std::string_view room, Code code) { state_->code.emplace(room, std::move(code)); }

void Rooms::addFinisher(std::function<void(RoomLayout&, const Kinds&)> finisher) {
  state_->finishers.push_back(std::move(finisher));
}

void Rooms::load(const std::string& folder, const Kinds& kinds, const Assets& assets) {
  // Kept by address, so both must outlive the rooms; the legends read below already need them.
  state_->vocabulary.kinds = &kinds;
  state_->vocabulary.assets = &assets;
  const std::string legend = folder + "/legend.txt", order = folder + "/order.txt";
  parseLegends(readSource(legend), legend, state_->vocabulary);

  for (const std::string& path : listSources(folder, ".room"))
    if (!state_->files.try_emplace(stemOf(path), State::File{path, {}}).second) fail("two rooms are named like ", path);

  forEachLine(readSource(order), order, [&](std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    if (!state_->order.emplace_back(find(line))) fail("there is no room ", excerpt(line));
  });
}

Room Rooms::find(std::string_view name) const {
  const auto file = state_->files.find(name);
  return file == state_->files.end() ? Room() : Room(file->first);
}

std::vector<Room> Rooms::all() const {
  std::vector<Room> rooms;
  for (const auto& [name, file] : state_->files) rooms.emplace_back(name);
  return rooms;
}

std::shared_ptr<const RoomLayout> Rooms::borrow(Room room) const {
  const auto found = state_->files.find(room.text());
  if (found == state_->files.end()) fail("there is no room ", room.text());
  auto& [name, file] = *found;
  // Held through parsing, so that two threads don't parse the same room twice. Finishers run under
  // it and must not call `borrow` or `layout`.
  const std::lock_guard lock(state_->reading);
  auto layout = file.inUse.lock();
  if (layout) return layout;
  const std::string text = readSource(file.path);
  RoomLayout parsed = parse(name, text, file.path);
  requirePlacements(parsed, text, file.path);
  file.inUse = layout = std::make_shared<const RoomLayout>(std::move(parsed));
  return layout;
}

const RoomLayout& Rooms::layout(Room room) const {
  auto borrowed = borrow(room);
  // Taken only now, because `borrow` takes the same mutex. The set holds each layout once, however
  // often it is asked for.
  const std::lock_guard lock(state_->reading);
  return **state_->kept.insert(std::move(borrowed)).first;
}

RoomLayout Rooms::parse(std::string name, std::string_view text, std::string_view file) const {
  RoomLayout layout = parseRoom(text, file, state_->vocabulary);
  // Set before the finishers run, so that they can go by the room's name.
  layout.name = std::move(name);
  for (const auto& finish : state_->finishers) finish(layout, *state_->vocabulary.kinds);
  return layout;
}

void Rooms::runCode(Room room, Game& game) const {
  // Codes for one room run in the order they were added.
  for (auto [entry, end] = state_->code.equal_range(room.text()); entry != end; ++entry) entry->second(game);
}

const std::vector<Room>& Rooms::order() const { return state_->order; }

Room Rooms::neighbour(Room room, int steps) const {
  const auto here = std::ranges::find(order(), room);
  // One step back from the first room gives -1, and so an empty name.
  const auto index = here - order().begin() + steps;
  return here != order().end() && index >= 0 && index < std::ssize(order()) ? order()[index] : Room();
}

}  // namespace zephlin
