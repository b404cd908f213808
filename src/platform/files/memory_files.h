#pragma once

#include <map>
#include <set>

#include "platform/files/files.h"

namespace zephlin {

/// Files held in memory, for tests and tools. A copy is an independent snapshot.
class MemoryFiles final : public Files {
 public:
  bool exists(std::string_view path) const override;
  bool folderExists(std::string_view path) const override;
  std::optional<std::string> read(std::string_view path) const override;
  std::optional<std::uintmax_t> size(std::string_view path) const override;
  std::vector<std::string> list(std::string_view folder) const override;
  bool write(std::string_view path, std::string_view bytes) override;
  bool writeTogether(std::string_view folder,
                     const std::vector<std::pair<std::string, std::string>>& namedBytes) override;
  bool makeFolder(std::string_view path) override;
  bool remove(std::string_view path) override;
  bool removeFolder(std::string_view path) override;

  /// While set, every write fails as on a full disk.
  void setFull(bool full) { full_ = full; }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> folders_{""};
  bool full_ = false;
};

}  // namespace zephlin
