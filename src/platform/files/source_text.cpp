/*
 * Reads shipped files and goes through their lines, turning failures into `Error` by way of
 * `fail`.
 */
#include "platform/files/source_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/error.h"

namespace zephlin {

std::string readSource(const std::string& path) {
  std::error_code error;
  // On Linux a stream can open a folder and fail only when read, so folders are turned away first.
  if (std::filesystem::is_directory(path, error)) fail(path, " is a folder, not a file");
  std::ifstream file(path, std::ios::binary);
  if (!file) fail("cannot read ", path);
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> listSources(const std::string& folder, std::string_view extension) {
  std::error_code problem;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, problem))
    if (entry.path().native().ends_with(extension)) paths.push_back(entry.path());
  if (problem) fail("cannot list ", folder);
  // The order of a directory walk is unspecified; sorting makes the result repeatable.
  std::ranges::sort(paths);
  return paths;
}

std::string stemOf(const std::string& path) { return std::filesystem::path(path).stem(); }

void forEachLine(std::string_view text, std::string_view file, const std::function<void(std::string_view)>& read) {
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a newline: for "ab" the 3 is capped at 2.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    try {
      // For a blank line the search gives npos, and adding 1 wraps to 0, so `read` gets an empty
      // line.
      read(line.substr(0, line.find_last_not_of(" \t\r") + 1));
    } catch (const Error& error) {
      fail(file, ":", std::to_string(number), ": ", error.what());
    }
  }
}

}  // namespace zephlin
