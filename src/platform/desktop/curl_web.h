#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/online/web.h"
#include "platform/online/web_services.h"

namespace zephlin {

struct WebLimits {
  std::chrono::milliseconds timeout{10'000};
  std::size_t bodyBytes = 1 << 20;
};

/// The real web, over HTTP and HTTPS. Transfers run on a thread of their own, since setting up TLS takes
/// longer than a frame; it starts with the first request that has a host.
class CurlWeb final : public Web {
 public:
  /// `today` serves the date service while it has no host.
  explicit CurlWeb(std::function<WebDate()> today, WebLimits limits = {});
  ~CurlWeb() override;

  WebRequest web_get(const std::string& url) override;
  bool connected() const override { return connected_; }
  std::vector<WebReply> poll() override;

 private:
  class Transfers;

  void refreshConnected();

  std::function<WebDate()> today_;
  WebLimits limits_;
  std::unique_ptr<Transfers> transfers_;
  std::vector<WebReply> replies_;
  WebRequest lastRequest_ = 0;
  bool connected_ = false;
  std::chrono::steady_clock::time_point nextConnectionTest_;
};

}  // namespace zephlin
