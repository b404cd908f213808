#pragma once

#include <string>
#include <vector>

namespace zephlin {

/// Names a request, so that a listener can tell its own reply from the others. Never 0.
using WebRequest = int;

struct WebReply {
  /// The status of a request that got no whole answer: no connection, a bad certificate, too slow or too large.
  static constexpr int kFailed = -1;

  WebRequest id = 0;
  /// 0 for success; otherwise `kFailed` or the HTTP error's code.
  int status = kFailed;
  std::string body;
};

/// Web requests that never hold up a frame. `web_services.h` has the addresses.
class Web {
 public:
  virtual ~Web() = default;

  /// Sends a GET, which a later `poll` answers exactly once. An address without a host is answered locally.
  virtual WebRequest web_get(const std::string& url) = 0;
  /// Whether the computer is on a network. Cheap enough to ask every frame.
  virtual bool connected() const = 0;
  /// The replies that have arrived. Called once at the start of each frame.
  virtual std::vector<WebReply> poll() = 0;
};

}  // namespace zephlin
