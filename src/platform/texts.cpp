/*
 * Reads text files into sections of entries and hands them out by name. `Texts` loads a whole
 * folder at once and builds a `TextFile` from each path; lookups afterwards return references into
 * the maps and fail on an unknown name.
 */
#include "platform/texts.h"

#include "platform/error.h"
#include "platform/files/source_text.h"

namespace zephlin {
namespace {

/// An entry that merely starts and ends with rich-text tags is no heading.
bool isHeading(std::string_view line) {
  // The first "]" must be the last character: "[b]Hi[/b]" has one at 2 and stays an entry, and
  // "[]" is too short.
  return line.starts_with('[') && line.size() > 2 && line.find(']') == line.size() - 1;
}

std::string withLineBreaks(std::string_view line) {
  std::string entry;
  for (std::size_t at; (at = line.find("\\n")) != line.npos; line.remove_prefix(at + 2))
    entry.append(line.substr(0, at)) += '\n';
  return entry.append(line);
}

}  // namespace

TextFile::TextFile(std::string_view text, std::string file) : file_(std::move(file)) {
  // Stays valid while sections are added, because a `std::map` does not move its elements.
  std::vector<std::string>* entries = nullptr;
  forEachLine(text, file_, [&](std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    if (isHeading(line)) {
      const std::string& name = names_.emplace_back(line.substr(1, line.size() - 2));
      // `has` looks in `sections_`, so the name just added to `names_` does not count as its own
      // double.
      if (has(name)) fail("the section ", line, " stands twice");
      entries = &sections_[name];
    } else {
      if (!entries) fail("expected a [section]");
      entries->push_back(withLineBreaks(line));
    }
  });
}

const std::vector<std::string>& TextFile::section(std::string_view name) const {
  const auto found = sections_.find(name);
  if (found == sections_.end()) fail(file_, " has no section [", name, "]");
  return found->second;
}

// Folders are not part of the key, so a/menu.txt and b/menu.txt clash.
Texts::Texts(const std::string& folder) {
  for (const std::string& path : listSources(folder, ".txt"))
    if (!files_.try_emplace(stemOf(path), readSource(path), path).second) fail("two text files are named like ", path);
}

const TextFile& Texts::operator[](std::string_view name) const {
  const auto found = files_.find(name);
  if (found == files_.end()) fail("there is no text file ", name, ".txt");
  return found->second;
}

}  // namespace zephlin
