#pragma once

#include "platform/online/steam.h"

namespace zephlin {

class Files;

/// One board of `LocalSteam`, read from its own file when this object is made.
class LocalLeaderboard {
 public:
  /// A board that has no file yet ranks by `order`; without one, low first unless it is an endless run's.
  LocalLeaderboard(Files& files, std::string_view name, std::optional<BoardOrder> order = {});

  bool save() const;
  /// Keeps the user's best score; false when it could not be stored.
  bool upload(const std::string& user, std::int64_t score);
  /// The text of `SteamReply::entries`.
  std::string download(const std::string& user, BoardRange range, int first, int last) const;

 private:
  struct Entry {
    std::string name;
    std::int64_t score;
  };

  bool beats(std::int64_t score, std::int64_t other) const { return highFirst_ ? score > other : score < other; }
  void rank();

  Files* files_;
  std::string path_;
  bool highFirst_;
  /// Best first; of equal scores, the earlier.
  std::vector<Entry> entries_;
};

}  // namespace zephlin
