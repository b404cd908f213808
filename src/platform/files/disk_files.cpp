/*
 * Keeps files under a root folder on disk. Each path is first confined by locate, which turns a
 * refused one into "", so that the checks or system calls after it fail. A single file is written
 * to a partial one beside it, synced and renamed over the old. A group is gathered in a staging
 * folder, which then trades places with the old folder. Both partials carry the process id in
 * their name, so that a later write can tell which ones belong to a process that has ended.
 */
#include "platform/files/disk_files.h"

#include <fcntl.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/files/descriptor.h"
#include "platform/parse_number.h"

namespace zephlin {
namespace {

namespace fs = std::filesystem;

/// Begins the name of a file that is still being written, or that a killed game left behind.
constexpr std::string_view kPartialPrefix = ".partial-";

// The system may take only part of the bytes, so the rest is offered again. Writing nothing counts
// as a failure, which keeps the loop from running forever.
bool writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Callers rename or swap only after this succeeds, so a new file does not take its final name
// before its bytes are synced.
bool writeSynced(const fs::path& path, std::string_view bytes) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  return file && writeAll(file, bytes) && ::fdatasync(file.get()) == 0 && file.close();
}

/// A partial file whose game has ended. Another game that is still running may yet rename its own.
bool isStalePartial(std::string_view name) {
  if (!name.starts_with(kPartialPrefix)) return false;
  const auto pid = parseNumber<pid_t>(name.substr(kPartialPrefix.size()));
  // Signal 0 is not delivered and only asks whether the process is there. A process of another
  // user gives EPERM rather than ESRCH, so its file stays. Zero and negative ids would mean
  // process groups.
  return pid && *pid > 0 && ::kill(*pid, 0) != 0 && errno == ESRCH;
}

void removeStalePartials(const fs::path& folder) {
  std::error_code error, ignored;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (isStalePartial(entry->path().filename().native())) fs::remove_all(entry->path(), ignored);
}

std::string partialName() { return std::string(kPartialPrefix) + std::to_string(::getpid()); }

bool syncFolder(const fs::path& folder) {
  const Descriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return file && ::fsync(file.get()) == 0;
}

/// Links what `from` holds into `to`, apart from the files named in `leftOut`; copies where links cannot be made.
bool linkContents(const fs::path& from, const fs::path& to,
                  const std::vector<std::pair<std::string, std::string>>& leftOut) {
  constexpr auto kAlong = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
  std::error_code error;
  for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    // A file about to be replaced must not be linked: writeSynced truncates what it opens, and
    // through a link that would destroy the old file before the swap.
    if (std::ranges::find(leftOut, name, &std::pair<std::string, std::string>::first) != leftOut.end()) continue;
    std::error_code linking, copying;
    fs::copy(entry->path(), to / name, kAlong | fs::copy_options::create_hard_links, linking);
    // Linking a folder may have failed halfway, so the copy has to overwrite what is already
    // there.
    if (linking) fs::copy(entry->path(), to / name, kAlong | fs::copy_options::overwrite_existing, copying);
    if (copying) return false;
  }
  return !error;
}

enum class Swap { done, failed, unsupported };

/// Puts the folder `staging` in the place of `target` in one step, leaving the old one at `staging`.
Swap swapIn(const fs::path& staging, const fs::path& target) {
  if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return Swap::done;
  if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) return Swap::unsupported;
  // An exchange needs both folders, so ENOENT can mean that there is no old one yet, and a plain
  // rename will do.
  return errno == ENOENT && std::rename(staging.c_str(), target.c_str()) == 0 ? Swap::done : Swap::failed;
}

std::optional<std::string> readAll(const Descriptor& file) {
  std::string bytes;
  char block[1 << 16];
  // Zero marks the end of the file. An interrupted read gives -1, passes both checks and is tried
  // again.
  while (const ssize_t count = ::read(file.get(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
  }
  return bytes;
}

}  // namespace

// With an empty root, locate would otherwise begin its paths at "/", the top of the file system.
DiskFiles::DiskFiles(std::string root) : root_(root.empty() ? "." : std::move(root)) {}

std::string DiskFiles::locate(std::string_view path) const {
  const auto confined = confinedPath(path);
  // With the root "save", "a//b" gives "save/a/b" and "" gives "save/", whose missing file name
  // lets write and removeFolder refuse the writable folder itself.
  return confined ? root_ + '/' + *confined : "";
}

bool DiskFiles::exists(std::string_view path) const {
  std::error_code error;
  return fs::is_regular_file(locate(path), error);
}

bool DiskFiles::folderExists(std::string_view path) const {
  std::error_code error;
  return fs::is_directory(locate(path), error);
}

std::optional<std::string> DiskFiles::read(std::string_view path) const {
  // Opening a pipe could wait forever, so only regular files get that far.
  if (!exists(path)) return std::nullopt;
  const Descriptor file(::open(locate(path).c_str(), O_RDONLY | O_CLOEXEC));
  return file ? readAll(file) : std::nullopt;
}

std::optional<std::uintmax_t> DiskFiles::size(std::string_view path) const {
  std::error_code error;
  const std::uintmax_t bytes = exists(path) ? fs::file_size(locate(path), error) : 0;
  return exists(path) && !error ? std::optional(bytes) : std::nullopt;
}

std::vector<std::string> DiskFiles::list(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(locate(folder), error), end; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename();
    if (!name.starts_with(kPartialPrefix)) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

bool DiskFiles::write(std::string_view path, std::string_view bytes) {
  const fs::path target = locate(path);
  if (!target.has_filename()) return false;
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  removeStalePartials(target.parent_path());

  // The process id keeps two running games from writing into each other's file.
  const fs::path partial = target.parent_path() / partialName();
  if (writeSynced(partial, bytes) && std::rename(partial.c_str(), target.c_str()) == 0) return true;
  fs::remove(partial, error);
  return false;
}

bool DiskFiles::writeTogether(std::string_view folder,
                              const std::vector<std::pair<std::string, std::string>>& namedBytes) {
  const fs::path target = locate(folder);
  std::error_code error;
  if (!target.has_filename() || (fs::exists(target, error) && !fs::is_directory(target, error))) return false;
  // Names are checked before the disk is touched. A slash could lead into another folder, and the
  // partial prefix would hide the file from list.
  for (const auto& [name, bytes] : namedBytes)
    if (name.empty() || name.find('/') != std::string::npos || name.starts_with(kPartialPrefix)) return false;
  fs::create_directories(target.parent_path(), error);
  removeStalePartials(target.parent_path());

  // The new folder is made whole beside the old one, with links to the files that stay, and then swapped in.
  const fs::path staging = target.parent_path() / partialName();
  fs::remove_all(staging, error);
  if (!fs::create_directory(staging, error)) return false;
  // Without an old folder there is nothing to link. Once a step has failed, done stays false and
  // no further file is written.
  bool done = !fs::is_directory(target, error) || linkContents(target, staging, namedBytes);
  for (const auto& [name, bytes] : namedBytes) done = done && writeSynced(staging / name, bytes);
  const Swap swap = done && syncFolder(staging) ? swapIn(staging, target) : Swap::failed;
  // After an exchange this is the old folder, after a failure the unfinished new one; after a
  // plain rename nothing is left here.
  fs::remove_all(staging, error);
  if (swap == Swap::unsupported) {
    // A file system that cannot swap folders still gets each file whole, though not all of them together.
    return std::ranges::all_of(
        namedBytes, [&](const auto& file) { return write(std::string(folder) + '/' + file.first, file.second); });
  }
  // The swap changed the parent's entries, so the parent is synced too.
  return swap == Swap::done && syncFolder(target.parent_path());
}

bool DiskFiles::makeFolder(std::string_view path) {
  std::error_code error;
  fs::create_directories(locate(path), error);
  // create_directories also returns false for a folder that was already there, so the outcome is
  // looked up instead.
  return folderExists(path);
}

bool DiskFiles::remove(std::string_view path) { return ::unlink(locate(path).c_str()) == 0; }

bool DiskFiles::removeFolder(std::string_view path) {
  const fs::path folder = locate(path);
  if (!folder.has_filename() || !folderExists(path)) return false;
  std::error_code error;
  fs::remove_all(folder, error);
  return !error;
}

}  // namespace zephlin
