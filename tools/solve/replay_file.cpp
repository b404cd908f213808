/*
 * Keeps a replay file in memory as pairs of key and text, in the order of its lines. Routes and
 * waypoints are parsed when they are asked for, so a malformed one fails there and not on loading.
 * Changes stay in memory until `save` writes the whole file anew.
 */
#include "solve/replay_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/source_text.h"

namespace zephlin {
namespace {

// A letter's place here is cast to `ColorCode`, so the letters must follow the order of that enum:
// 'y' is at 1 and gives colour 1.
constexpr std::string_view kColorLetters = "rygbw";

Waypoint parseWaypoint(const std::string& word) {
  std::istringstream parts(word);
  Waypoint point;
  int column = 0, row = 0;
  char comma = 0, letter = 0;
  if (!(parts >> column >> comma >> row) || comma != ',') fail("\"", word, "\" is no waypoint");
  point.cell = {static_cast<double>(column), static_cast<double>(row)};
  if (parts >> letter) {
    if (kColorLetters.find(letter) == kColorLetters.npos) fail("\"", word, "\" names no colour");
    point.color = static_cast<ColorCode>(kColorLetters.find(letter));
  }
  return point;
}

}  // namespace

ReplayFile::ReplayFile(std::string_view name) : path_(std::string(ZEPHLIN_REPLAY_FOLDER "/").append(name) + ".replay") {
  if (!std::filesystem::exists(path_)) return;
  forEachLine(readSource(path_), path_, [this](std::string_view line) {
    if (line.empty()) return;
    // The key ends at the first colon and may hold a space: "via hard: 3,4" gives "via hard" and "
    // 3,4". The parsers skip the leading space.
    const std::size_t colon = line.find(':');
    if (colon == line.npos) fail("expected NAME: ...");
    lines_.emplace_back(line.substr(0, colon), line.substr(colon + 1));
  });
}

// The first of several equal keys wins. The pointer goes stale when `lines_` changes.
const std::string* ReplayFile::find(std::string_view key) const {
  const auto line = std::ranges::find_if(lines_, [key](const auto& entry) { return entry.first == key; });
  return line == lines_.end() ? nullptr : &line->second;
}

std::optional<Route> ReplayFile::route(std::string_view name) const {
  const std::string* text = find(name);
  return text ? std::optional(Route::parse(*text)) : std::nullopt;
}

// A line that is present but empty counts too, and so gives its variant no waypoints instead of
// the shared ones.
bool ReplayFile::hasOwnWaypoints(std::string_view variant) const { return find(std::string("via ").append(variant)); }

std::vector<Waypoint> ReplayFile::waypoints(std::string_view variant) const {
  const std::string* text = find(hasOwnWaypoints(variant) ? std::string("via ").append(variant) : "via");
  std::vector<Waypoint> points;
  std::istringstream words(text ? *text : "");
  for (std::string word; words >> word;) points.push_back(parseWaypoint(word));
  return points;
}

void ReplayFile::setRoute(const std::string& name, const Route& route) {
  auto line = std::ranges::find_if(lines_, [&](const auto& entry) { return entry.first == name; });
  // Inserting may move the vector's memory, so the iterator is taken anew from `insert`.
  if (line == lines_.end()) line = lines_.insert(line, {name, ""});
  line->second = " " + route.text();
}

void ReplayFile::keepRoutes(const std::vector<std::string>& wanted) {
  std::erase_if(lines_, [&](const auto& line) {
    return !line.first.starts_with("via") && std::ranges::find(wanted, line.first) == wanted.end();
  });
}

void ReplayFile::save() const {
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
  std::ofstream file(path_);
  for (const auto& [key, value] : lines_) file << key << ':' << value << '\n';
  // Flushing here brings out a failed open or write while it can still be reported.
  if (!file.flush()) fail("cannot write ", path_);
}

}  // namespace zephlin
