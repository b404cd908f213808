#include "platform/error.h"

#include <string>

namespace zephlin {

void failWith(std::initializer_list<std::string_view> pieces) {
  std::string message;
  for (std::string_view piece : pieces) message += piece;
  throw Error(message);
}

}  // namespace zephlin
