#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephlin {

/// What the player's Discord status says. An empty text or an absent time is not shown.
struct PresenceStatus {
  std::string details;
  std::string largeImage;
  std::string largeText;
  std::string smallImage;
  std::string smallText;
  std::optional<std::int64_t> start;
  std::optional<std::int64_t> end;

  bool operator==(const PresenceStatus&) const = default;
};

/// The player's Discord status. No call blocks, and all are harmless without a connection.
class Presence {
 public:
  virtual ~Presence() = default;

  /// False when Discord cannot be reached or the id is empty.
  virtual bool presence_connect(std::string_view applicationId) = 0;
  void presence_set_details(std::string_view details);
  /// An image by its key, and the text shown when hovering over it. Empty ones clear it.
  void presence_set_large_image(std::string_view image, std::string_view text);
  void presence_set_small_image(std::string_view image, std::string_view text);
  /// In seconds from now: (0, nothing) shows the time elapsed since this call, and two nothings clear the timer.
  void presence_set_timestamps(std::optional<std::int64_t> start, std::optional<std::int64_t> end);
  /// Sends what has changed. Called once a frame.
  virtual void poll() = 0;

  const PresenceStatus& status() const { return status_; }

 private:
  /// In seconds, on the clock that the status's times are told by.
  virtual std::int64_t now() const = 0;

  PresenceStatus status_;
};

}  // namespace zephlin
