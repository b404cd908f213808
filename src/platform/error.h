#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zephlin {

/// Something the game cannot go on from, such as a missing asset or a malformed room.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The start of an outside text that a message quotes, cut short where it would make the message hard to read.
std::string excerpt(std::string_view text);

[[noreturn]] void failWith(std::initializer_list<std::string_view> pieces);

/// Throws an `Error` whose message is the pieces of text joined.
template <class... Pieces>
[[noreturn]] void fail(const Pieces&... pieces) {
  failWith({std::string_view(pieces)...});
}

}  // namespace zephlin
