#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zephlin {

/// Reads a file that ships with the game; a missing one, or a folder in its place, is an `Error`.
std::string readSource(const std::string& path);

/// The paths of the files below `folder` that have this extension, sorted.
std::vector<std::string> listSources(const std::string& folder, std::string_view extension);

/// The name of a file without its folders and extension.
std::string stemOf(const std::string& path);

/// Calls `read` with each line, trailing blanks cut. An `Error` it throws gains the name of the file and the line.
void forEachLine(std::string_view text, std::string_view file, const std::function<void(std::string_view)>& read);

}  // namespace zephlin
