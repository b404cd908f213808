#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zephlin {

/// An empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / "zephlin-XXXXXX") {
    if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  TempFolder(TempFolder&&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zephlin
