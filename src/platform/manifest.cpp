/*
 * Reads a whole file at once and hands out views into it: nextLine cuts a line off the rest, and
 * word cuts words off that line. Call nextLine first, as word rejects an empty line.
 */
#include "platform/manifest.h"

#include "platform/error.h"
#include "platform/files/source_text.h"
#include "platform/parse_number.h"

namespace zephlin {
namespace {

/// Takes the text up to `separator`, and the separator, off the front.
std::string_view takeUntil(std::string_view& text, char separator) {
  const std::size_t end = text.find(separator);
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(end == text.npos ? text.size() : end + 1);
  return taken;
}

}  // namespace

// Each member is built from the one before, so their order in the class matters.
Manifest::Manifest(const std::string& assetsFolder, std::string_view section)
    : path_(assetsFolder + "/manifest/" + std::string(section) + ".txt"), text_(readSource(path_)), rest_(text_) {}

bool Manifest::nextLine() {
  if (rest_.empty()) return false;
  line_ = takeUntil(rest_, '\n');
  ++lineNumber_;
  return true;
}

std::string_view Manifest::word() {
  if (line_.empty()) reject("the line ends too soon");
  // Two spaces in a row yield an empty word between them.
  return takeUntil(line_, ' ');
}

double Manifest::number() {
  const auto value = parseReal(word());
  if (!value) reject("expected a number");
  return *value;
}

void Manifest::reject(std::string_view why) const { fail(path_, ":", std::to_string(lineNumber_), ": ", why); }

}  // namespace zephlin
