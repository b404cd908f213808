#pragma once

#include "platform/files/files.h"

namespace zephlin {

/// Files in a folder on disk, which is made when first written to. Writing into a folder also clears away the partial
/// files that games killed while writing there have left.
class DiskFiles final : public Files {
 public:
  explicit DiskFiles(std::string root);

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

 private:
  /// The system's path for `path`; "", which names nothing, when it is not allowed.
  std::string locate(std::string_view path) const;

  std::string root_;
};

}  // namespace zephlin
