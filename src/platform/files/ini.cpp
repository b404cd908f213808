/*
 * Turns INI text into sections of entries and back. Parsing takes one trimmed line at a time,
 * decodes its value and files it under the latest section header, while writing encodes each value
 * so that decoding gives the same text again. Values are held as text, and numbers are converted
 * only on their way in or out. Lookups and setters walk the vectors, which hold the order; only
 * parsing uses maps, and drops them when done.
 */
#include "platform/files/ini.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/files/files.h"
#include "platform/parse_number.h"

// A value is plain (Time=12.5), or quoted (Key="\") and then literal up to the line's last quote. Only a text with
// line breaks needs escapes, and is marked with a dollar sign (Text=$"one\ntwo").

namespace zephlin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kBlanks = " \t";
/// Room for any double without an exponent.
constexpr std::size_t kLongestReal = 400;

std::string_view trimmed(std::string_view text) {
  // For a text of blanks alone, both searches find nothing: the first then removes everything, and
  // npos + 1 wraps to 0 below.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view takeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of(kLineBreaks));
  // The line break goes too, so each call shortens the text. A "\r\n" gives an extra empty line,
  // which parse skips.
  text.remove_prefix(std::min(text.size(), line.size() + 1));
  return trimmed(line);
}

std::string escaped(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // Backslashes are doubled so that a text holding a backslash and an "n" does not come back as
    // a line break.
    if (c == '\n' || c == '\r' || c == '\\') result += '\\';
    result += c == '\n' ? 'n' : c == '\r' ? 'r' : c;
  }
  return result;
}

std::string unescaped(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and stays. Before any character but "n"
    // and "r" it is dropped, so "\\" gives one backslash.
    const bool escape = text[i] == '\\' && i + 1 < text.size();
    const char c = text[escape ? ++i : i];
    result += escape && c == 'n' ? '\n' : escape && c == 'r' ? '\r' : c;
  }
  return result;
}

std::string decodeValue(std::string_view value) {
  // The position of the opening quote: 1 after a dollar sign, otherwise 0.
  const std::size_t open = value.starts_with("$\"") ? 1 : 0;
  const std::size_t close = value.rfind('"');
  // A lone quote is both first and last, so it is kept as plain text. In "say "hi"" the last quote
  // closes, and the inner ones stay.
  if (close == std::string_view::npos || close <= open || value[open] != '"') return std::string(value);
  const std::string_view inside = value.substr(open + 1, close - open - 1);
  return open == 1 ? unescaped(inside) : std::string(inside);
}

void appendValue(std::string& out, const std::string& value) {
  // Such a value has no blank or quote that reading could strip, so it can stand bare. Others are
  // quoted, which keeps their outer blanks from being trimmed.
  if (!value.empty() && value.find_first_not_of("0123456789.-") == std::string::npos) {
    out += value;
  } else if (value.find_first_of(kLineBreaks) == std::string::npos) {
    out.append("\"").append(value).append("\"");
  } else {
    out.append("$\"").append(escaped(value)).append("\"");
  }
}

}  // namespace

Ini Ini::parse(std::string_view text) {
  // Left in place, the mark would keep the first line from starting with "[" and its section would
  // be missed.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Ini ini;
  // Indexed, so that a huge file from a stranger does not take quadratic time.
  std::map<std::string_view, std::size_t> sectionAt;
  // The keys of both maps are views into the parsed text, which stays put, and not into the
  // strings of ini, which may move as its vectors grow.
  std::map<std::pair<std::size_t, std::string_view>, std::size_t> entryAt;
  const auto add = [&](std::string_view section, std::string_view key, std::string value) {
    // try_emplace offers the index a new section would get, so an index equal to the size means
    // that it must be appended. Entries work the same way below.
    const std::size_t s = sectionAt.try_emplace(section, ini.sections_.size()).first->second;
    if (s == ini.sections_.size()) ini.sections_.push_back({std::string(section), {}});
    auto& entries = ini.sections_[s].entries;
    const std::size_t e = entryAt.try_emplace({s, key}, entries.size()).first->second;
    if (e == entries.size()) entries.push_back({std::string(key), {}});
    // A repeated key takes the later value but keeps its first place.
    entries[e].value = std::move(value);
  };

  // Entries before any header go into the section "", which toText writes as "[]" and which reads
  // back the same.
  std::string_view section;
  while (!text.empty()) {
    const std::string_view line = takeLine(text);
    if (line.starts_with(';') || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      // For "[Audio]" the last bracket is at 6, so 5 characters are taken. Without a closing
      // bracket the count is huge and the rest of the line is the name. A section is stored only
      // once it gets an entry.
      section = trimmed(line.substr(1, line.rfind(']') - 1));
    } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
      // The first equals sign splits the line, so a value may hold more of them.
      add(section, trimmed(line.substr(0, equals)), decodeValue(trimmed(line.substr(equals + 1))));
    }
  }
  return ini;
}

std::optional<Ini> Ini::load(const Files& files, std::string_view path) {
  const auto text = files.read(path);
  return text ? std::optional(parse(*text)) : std::nullopt;
}

std::string Ini::toText() const {
  std::string out;
  for (const Section& section : sections_) {
    out.append("[").append(section.name).append("]\n");
    for (const Entry& entry : section.entries) {
      appendValue(out.append(entry.key).append("="), entry.value);
      out += '\n';
    }
  }
  return out;
}

bool Ini::save(Files& files, std::string_view path) const { return files.write(path, toText()); }

// The pointer leads into the entries, so it must not be kept across a setter call.
const std::string* Ini::find(std::string_view section, std::string_view key) const {
  const auto found = std::ranges::find(sections_, section, &Section::name);
  if (found == sections_.end()) return nullptr;
  const auto entry = std::ranges::find(found->entries, key, &Entry::key);
  return entry == found->entries.end() ? nullptr : &entry->value;
}

bool Ini::has(std::string_view section, std::string_view key) const { return find(section, key) != nullptr; }

double Ini::real(std::string_view section, std::string_view key, double fallback) const {
  const std::string* value = find(section, key);
  if (!value) return fallback;
  // Quoted values keep their outer blanks, so these are removed before the number is read.
  std::string_view digits = trimmed(*value);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  return parseReal(digits).value_or(fallback);
}

std::string Ini::text(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string* value = find(section, key);
  return value ? *value : std::string(fallback);
}

std::vector<std::string> Ini::sections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

std::vector<std::string> Ini::keys(std::string_view section) const {
  std::vector<std::string> names;
  if (const auto found = std::ranges::find(sections_, section, &Section::name); found != sections_.end()) {
    for (const Entry& entry : found->entries) names.push_back(entry.key);
  }
  return names;
}

void Ini::setReal(std::string_view section, std::string_view key, double value) {
  char digits[kLongestReal];
  // Without a precision, to_chars writes the fewest digits that read back as the same double: 0.1
  // gives "0.1". The fixed format has no exponent, so appendValue can write a finite number bare.
  const char* end = std::to_chars(digits, digits + kLongestReal, value, std::chars_format::fixed).ptr;
  setText(section, key, {digits, end});
}

void Ini::setText(std::string_view section, std::string_view key, std::string_view value) {
  auto found = std::ranges::find(sections_, section, &Section::name);
  // Inserting at the end keeps the order of first mention and gives back an iterator that is valid
  // after the vector has grown.
  if (found == sections_.end()) found = sections_.insert(found, {std::string(section), {}});
  auto entry = std::ranges::find(found->entries, key, &Entry::key);
  if (entry == found->entries.end()) entry = found->entries.insert(entry, {std::string(key), {}});
  entry->value = value;
}

}  // namespace zephlin
