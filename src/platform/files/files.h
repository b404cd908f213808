#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zephlin {

/// The game's writable folder. Paths are relative to it and use forward slashes; a trailing slash is allowed.
/// A path that is absolute or holds a ".." step names nothing: reading it finds nothing and writing it fails.
class Files {
 public:
  virtual ~Files() = default;

  /// Whether a file (not a folder) is there.
  virtual bool exists(std::string_view path) const = 0;
  virtual bool folderExists(std::string_view path) const = 0;
  virtual std::optional<std::string> read(std::string_view path) const = 0;
  /// In bytes; nothing when the file is not there.
  virtual std::optional<std::uintmax_t> size(std::string_view path) const = 0;
  /// The names of a folder's files and folders, sorted. "" is the writable folder itself.
  virtual std::vector<std::string> list(std::string_view folder) const = 0;

  /// Replaces the file, making its folders as needed. Whatever happens, the old file or the new one is left whole.
  virtual bool write(std::string_view path, std::string_view bytes) = 0;
  /// Replaces files of one folder, named within it, together, making the folder as needed. Whatever happens, the
  /// folder is left with all of the old files or all of the new ones, and whatever else it holds stays. (On a file
  /// system that cannot swap two folders in one step, each file is still replaced whole.)
  virtual bool writeTogether(std::string_view folder,
                             const std::vector<std::pair<std::string, std::string>>& namedBytes) = 0;
  /// Makes the folder and its parents; true when it is there afterwards.
  virtual bool makeFolder(std::string_view path) = 0;
  /// True when a file was removed.
  virtual bool remove(std::string_view path) = 0;
  /// Removes a folder with all it holds, but never the writable folder itself; true when one was removed.
  virtual bool removeFolder(std::string_view path) = 0;

  bool copy(std::string_view from, std::string_view to);
  /// Copies all that `from` holds into `to`, which may not lie inside it.
  bool copyFolder(std::string_view from, std::string_view to);
};

/// The path without empty and "." steps, or nothing when it could lead out of the writable folder.
std::optional<std::string> confinedPath(std::string_view path);

}  // namespace zephlin
