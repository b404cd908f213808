#pragma once

#include "platform/online/presence.h"

namespace zephlin {

/// Remembers the status it was given last, connected or not, for tests to read.
class RecordingPresence : public Presence {
 public:
  bool presence_connect(std::string_view applicationId) override;
  void presence_set_details(std::string_view details) override;
  void presence_set_large_image(std::string_view image, std::string_view text) override;
  void presence_set_small_image(std::string_view image, std::string_view text) override;
  void presence_set_timestamps(std::optional<std::int64_t> start, std::optional<std::int64_t> end) override;
  void poll() override {}

  const PresenceStatus& status() const { return status_; }
  bool connected() const { return connected_; }
  /// Whether `presence_connect` succeeds, which at first it does for any id.
  void setReachable(bool reachable) { reachable_ = reachable; }

 private:
  PresenceStatus status_;
  bool reachable_ = true;
  bool connected_ = false;
};

}  // namespace zephlin
