#pragma once

#include "platform/online/presence.h"

namespace zephlin {

/// Only keeps the `status` it was given, connected or not, for tests to read. Its clock stands at 0.
class RecordingPresence final : public Presence {
 public:
  bool presence_connect(std::string_view /*applicationId*/) override { return connected_ = true; }
  void poll() override {}

  bool connected() const { return connected_; }

 private:
  std::int64_t now() const override { return 0; }

  bool connected_ = false;
};

}  // namespace zephlin
