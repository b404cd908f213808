/*
 * Keeps one score board as a JSON file, which is read and sorted when the object is made and
 * written back whole by `save`. The entries stay sorted best first, so an entry's rank is its
 * index plus one, which `download` relies on.
 */
#include "platform/online/local_leaderboard.h"

#include <algorithm>

#include "platform/files/json.h"

namespace zephlin {
namespace {

constexpr int kIndent = 2;

/// These boards are never created by the game, so their order is part of the service's set-up.
bool countsLevels(std::string_view board) { return board == "Endless Run" || board == "Old School Endless Run"; }

// Escaping "/" keeps a board in one file of the folder, and escaping "%" keeps names apart: "a/b"
// becomes "a%2Fb", while a board called "a%2Fb" becomes "a%252Fb".
std::string pathOf(std::string_view board) {
  std::string path = "Steam/Leaderboards/";
  for (const char c : board) path += c == '/' ? "%2F" : c == '%' ? "%25" : std::string(1, c);
  return path + ".json";
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(Files& files, std::string_view name, std::optional<BoardOrder> order)
    : files_(&files), path_(pathOf(name)) {
  const Json board = loadJson(files, path_).value_or(Json());
  // The order stored in the file wins over the one passed in.
  highFirst_ = jsonFlag(board, "high_first", order ? order == BoardOrder::descending : countsLevels(name));
  for (const Json& entry : jsonList(board, "entries")) {
    if (entry.contains("score") && entry["score"].is_number_integer()) {
      entries_.push_back({jsonString(entry, "name"), jsonInteger(entry, "score")});
    }
  }
  rank();
}

void LocalLeaderboard::rank() {
  // `beats` is strict and the sort stable, so a new score, added at the end, lands behind equal
  // ones.
  std::ranges::stable_sort(entries_, [this](const Entry& a, const Entry& b) { return beats(a.score, b.score); });
}

bool LocalLeaderboard::save() const {
  Json entries = Json::array();
  for (const Entry& entry : entries_) entries.push_back({{"name", entry.name}, {"score", entry.score}});
  return saveJson(*files_, path_, {{"high_first", highFirst_}, {"entries", entries}}, kIndent);
}

bool LocalLeaderboard::upload(const std::string& user, std::int64_t score) {
  if (const auto own = std::ranges::find(entries_, user, &Entry::name); own != entries_.end()) {
    // An equal or worse score is a success that writes nothing.
    if (!beats(score, own->score)) return true;
    entries_.erase(own);
  }
  entries_.push_back({user, score});
  rank();
  return save();
}

std::string LocalLeaderboard::download(const std::string& user, BoardRange range, int first, int last) const {
  const auto own = std::ranges::find(entries_, user, &Entry::name);
  const bool around = range == BoardRange::aroundUser;
  // Around the user, `first` and `last` are offsets from their rank: with the user at rank 5, -2
  // to 2 gives ranks 3 to 7. Otherwise they are ranks themselves. A user without an entry gets an
  // empty list, as `lastRank` is then 0.
  const std::int64_t origin = around ? own - entries_.begin() + 1 : 0;
  const std::int64_t lastRank = around && own == entries_.end() ? 0 : std::min(origin + last, std::ssize(entries_));

  Json entries = Json::array();
  for (std::int64_t rank = std::max<std::int64_t>(1, origin + first); rank <= lastRank; ++rank) {
    const Entry& entry = entries_[static_cast<std::size_t>(rank - 1)];
    entries.push_back({{"name", entry.name}, {"score", entry.score}, {"rank", rank}});
  }
  return jsonText({{"entries", entries}});
}

}  // namespace zephlin
