#pragma once

#include <string_view>

namespace zephlin {

constexpr bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

/// Takes the first character off a text that is not empty. A malformed sequence reads as U+FFFD.
constexpr char32_t takeCharacter(std::string_view& text) {
  constexpr char32_t kMalformed = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kMalformed;
  int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t code = lead & (0x3F >> following);
  for (; following > 0; --following) {
    if (text.empty() || startsCharacter(text.front())) return kMalformed;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

/// Like `takeCharacter`, but gives the bytes that it took.
constexpr std::string_view takeCharacterBytes(std::string_view& text) {
  const char* start = text.data();
  takeCharacter(text);
  return {start, text.data()};
}

}  // namespace zephlin
