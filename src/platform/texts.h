#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zephlin {

/// A file of assets/texts: "[name]" starts a section, each further line is an entry of it, "\n" in an entry is a line
/// break, and blank lines and those that start with "#" are skipped.
class TextFile {
 public:
  TextFile(std::string_view text, std::string file);

  bool has(std::string_view section) const { return sections_.contains(section); }
  /// A missing section is an `Error`.
  const std::vector<std::string>& section(std::string_view name) const;
  /// In the file's order.
  const std::vector<std::string>& sectionNames() const { return names_; }

 private:
  std::string file_;
  std::map<std::string, std::vector<std::string>, std::less<>> sections_;
  std::vector<std::string> names_;
};

/// Every text file below a folder, by its name without folders or extension.
class Texts {
 public:
  explicit Texts(const std::string& folder);

  /// A missing file is an `Error`.
  const TextFile& operator[](std::string_view name) const;

 private:
  std::map<std::string, TextFile, std::less<>> files_;
};

}  // namespace zephlin
