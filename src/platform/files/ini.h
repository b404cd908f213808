#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephlin {

class Files;

/// An INI document. Sections and keys keep the order of their first mention, and names are case-sensitive.
/// Any text and any finite real survives a round trip in any locale. Names hold no line break or outer blank, and
/// keys no "=".
class Ini {
 public:
  /// Never fails: lines that make no sense are skipped. Values may be quoted or plain.
  static Ini parse(std::string_view text);
  /// Nothing when the file is missing or unreadable.
  static std::optional<Ini> load(const Files& files, std::string_view path);

  std::string toText() const;
  bool save(Files& files, std::string_view path) const;

  bool has(std::string_view section, std::string_view key) const;
  /// The fallback stands in for a missing key and for a value that is not a finite number.
  double real(std::string_view section, std::string_view key, double fallback = 0) const;
  std::string text(std::string_view section, std::string_view key, std::string_view fallback = "") const;
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;

  void setReal(std::string_view section, std::string_view key, double value);
  void setText(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };

  const std::string* find(std::string_view section, std::string_view key) const;

  std::vector<Section> sections_;
};

}  // namespace zephlin
