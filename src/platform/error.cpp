/*
 * Shortens quoted text for messages and joins message pieces into a thrown Error.
 */
#include "platform/error.h"

#include "platform/graphics/utf8.h"

namespace zephlin {

std::string excerpt(std::string_view text) {
  constexpr int kLongest = 40;
  std::string_view rest = text;
  for (int taken = 0; taken < kLongest && !rest.empty(); ++taken) takeCharacter(rest);
  // Cuts after the last whole character taken, so multibyte characters stay intact; exactly 40
  // characters get no dots.
  return rest.empty() ? std::string(text) : std::string(text.substr(0, text.size() - rest.size())) + "...";
}

void failWith(std::initializer_list<std::string_view> pieces) {
  std::string message;
  for (std::string_view piece : pieces) message += piece;
  throw Error(message);
}

}  // namespace zephlin
