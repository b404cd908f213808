#pragma once

#include <functional>

#include "platform/online/web.h"
#include "platform/online/web_services.h"

namespace zephlin {

/// A web that contacts nobody: it answers the game's two services itself, at the next `poll`.
class LocalWeb final : public Web {
 public:
  explicit LocalWeb(std::function<WebDate()> today);

  WebRequest web_get(const std::string& url) override;
  bool connected() const override { return connected_; }
  std::vector<WebReply> poll() override;

  /// While cut off, every request fails.
  void setConnected(bool connected) { connected_ = connected; }
  /// From now on an address that contains `urlPart` gets this reply. The latest matching script counts.
  void script(std::string urlPart, std::string body, int status = 0);

 private:
  struct Script {
    std::string urlPart;
    WebReply reply;
  };

  WebReply replyTo(const std::string& url) const;

  std::function<WebDate()> today_;
  bool connected_ = true;
  std::vector<Script> scripts_;
  WebRequest sent_ = 0;
  std::vector<WebReply> replies_;
};

}  // namespace zephlin
