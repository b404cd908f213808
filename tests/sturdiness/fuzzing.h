#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zephlin {

/// The files of one input by name; a file that is not there is missing.
using FuzzInput = std::map<std::string, std::string>;

/// A reader to feed with damaged and hostile files, and the bounds that it keeps for any of them.
struct FuzzTarget {
  std::filesystem::path corpus;    ///< Real inputs, a folder each.
  std::filesystem::path failed;    ///< Every input that once made the reader fail; a new failure is kept beside them.
  std::vector<std::string> files;  ///< The names that an input's files may have.
  /// Empty when the reader kept its word for the input; otherwise what it broke.
  std::function<std::string(const FuzzInput&)> read;
  std::chrono::milliseconds slowest{1000};
  std::size_t mostMemory = 48 << 20;  ///< Above the input itself.
};

/// Reads the kept failures and the corpus, then inputs grown from them until either bound is spent. Every fault is a
/// test failure, and a crash keeps its input in `failed`/crashed. Returns how many grown inputs were read.
int fuzz(const FuzzTarget& target, std::chrono::seconds budget, int mostInputs);

}  // namespace zephlin
