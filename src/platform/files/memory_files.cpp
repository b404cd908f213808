/*
 * Keeps files in memory, with their bytes in files_ and the known folders in folders_, both under
 * confined paths, so that different spellings of a path meet the same entry. Writing first makes
 * the parent folders, and the checks there keep a path from being both file and folder. While
 * full_ is set, writes fail.
 */
#include "platform/files/memory_files.h"

#include <algorithm>

namespace zephlin {
namespace {

std::string parentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "a/b/c" gives "a/b", and both "a" and "" give "".
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

bool MemoryFiles::exists(std::string_view path) const {
  const auto name = confinedPath(path);
  return name && files_.contains(*name);
}

bool MemoryFiles::folderExists(std::string_view path) const {
  const auto name = confinedPath(path);
  return name && folders_.contains(*name);
}

std::optional<std::string> MemoryFiles::read(std::string_view path) const {
  if (!exists(path)) return std::nullopt;
  return files_.at(*confinedPath(path));
}

std::optional<std::uintmax_t> MemoryFiles::size(std::string_view path) const {
  if (!exists(path)) return std::nullopt;
  return files_.at(*confinedPath(path)).size();
}

std::vector<std::string> MemoryFiles::list(std::string_view folder) const {
  const auto parent = confinedPath(folder);
  std::vector<std::string> names;
  const auto consider = [&](const std::string& path) {
    // The root is its own parent and must not list itself. A refused folder equals no parent, so
    // nothing is listed. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    if (!path.empty() && parentOf(path) == parent) names.push_back(path.substr(path.rfind('/') + 1));
  };
  for (const auto& [path, bytes] : files_) consider(path);
  for (const auto& path : folders_) consider(path);
  std::ranges::sort(names);
  return names;
}

bool MemoryFiles::write(std::string_view path, std::string_view bytes) {
  const auto name = confinedPath(path);
  // The folders are made last, so that a write refused by the earlier checks leaves none behind.
  if (!name || full_ || folders_.contains(*name) || !makeFolder(parentOf(*name))) return false;
  files_[*name] = bytes;
  return true;
}

bool MemoryFiles::writeTogether(std::string_view folder,
                                const std::vector<std::pair<std::string, std::string>>& namedBytes) {
  const auto name = confinedPath(folder);
  if (!name || full_ || !makeFolder(*name)) return false;
  // In the root, files are stored as "a" and not "/a", which no confined path would match.
  const std::string prefix = name->empty() ? "" : *name + '/';
  // All names are checked before the first file is stored, so a bad one leaves the files as they
  // were.
  for (const auto& [file, bytes] : namedBytes)
    if (file.empty() || file.find('/') != std::string::npos || folders_.contains(prefix + file)) return false;
  for (const auto& [file, bytes] : namedBytes) files_[prefix + file] = bytes;
  return true;
}

bool MemoryFiles::makeFolder(std::string_view path) {
  const auto name = confinedPath(path);
  if (!name || files_.contains(*name)) return false;
  if (folders_.contains(*name)) return true;
  // Climbs until it meets a folder that is already held. Since "" is its own parent, it has to be
  // in folders_ beforehand, and removeFolder refuses to take it out.
  return makeFolder(parentOf(*name)) && folders_.insert(*name).second;
}

bool MemoryFiles::remove(std::string_view path) {
  const auto name = confinedPath(path);
  return name && files_.erase(*name) > 0;
}

bool MemoryFiles::removeFolder(std::string_view path) {
  const auto name = confinedPath(path);
  if (!name || name->empty() || folders_.erase(*name) == 0) return false;
  // The slash keeps "saves2/a" from going along with "saves".
  const std::string prefix = *name + '/';
  std::erase_if(files_, [&](const auto& file) { return file.first.starts_with(prefix); });
  std::erase_if(folders_, [&](const std::string& folder) { return folder.starts_with(prefix); });
  return true;
}

}  // namespace zephlin
