/*
 * Tidies paths for the file stores and builds copying from their own reading, listing and writing.
 */
#include "platform/files/files.h"

#include <algorithm>

namespace zephlin {

std::optional<std::string> confinedPath(std::string_view path) {
  // A zero byte would cut the path short in system calls.
  if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::string confined;
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    // Refused even where it would stay inside, as in "a/../b"; "./a//b/" becomes "a/b".
    if (step == "..") return std::nullopt;
    if (step.empty() || step == ".") continue;
    if (!confined.empty()) confined += '/';
    confined += step;
  }
  return confined;
}

bool Files::copy(std::string_view from, std::string_view to) {
  const auto bytes = read(from);
  return bytes && write(to, *bytes);
}

bool Files::copyFolder(std::string_view from, std::string_view to) {
  const auto source = confinedPath(from);
  const auto target = confinedPath(to);
  // The added slashes let "saves" be copied to "saves2" but not to "saves/old", where the copy
  // would keep finding itself.
  if (!source || !target || source->empty() || (*target + '/').starts_with(*source + '/')) return false;
  if (!folderExists(*source) || !makeFolder(*target)) return false;
  return std::ranges::all_of(list(*source), [&](const std::string& name) {
    const std::string original = *source + '/' + name;
    // With the target "", a bare "/name" would be refused as absolute.
    const std::string duplicate = "./" + *target + '/' + name;
    return folderExists(original) ? copyFolder(original, duplicate) : copy(original, duplicate);
  });
}

}  // namespace zephlin
