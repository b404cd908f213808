#pragma once

#include <string>
#include <string_view>

namespace zephlin {

/// Reads a manifest of the asset build, word by word. An `Error` names the file and line of anything amiss.
class Manifest {
 public:
  Manifest(const std::string& assetsFolder, std::string_view section);
  Manifest(const Manifest&) = delete;

  /// False at the end of the file.
  bool nextLine();
  bool moreOnLine() const { return !line_.empty(); }
  std::string_view word();
  double number();
  [[noreturn]] void reject(std::string_view why) const;

 private:
  std::string path_;
  std::string text_;
  std::string_view rest_;
  std::string_view line_;
  int lineNumber_ = 0;
};

}  // namespace zephlin
