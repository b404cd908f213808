#pragma once

#include <chrono>

#include "platform/files/descriptor.h"
#include "platform/online/presence.h"

namespace zephlin {

/// Speaks to the Discord program on this computer over its local socket. When Discord exits, or says something that
/// breaks the protocol, the connection is dropped and the game goes on without it.
class DiscordPresence final : public Presence {
 public:
  /// Discord accepts five updates in twenty seconds; of the changes in between, the last is sent.
  static constexpr std::chrono::milliseconds kUpdateInterval{4000};

  /// Looks for the socket where Discord puts it.
  DiscordPresence();
  DiscordPresence(std::string socketFolder, std::chrono::milliseconds updateInterval);

  bool presence_connect(std::string_view applicationId) override;
  void poll() override;

  bool connected() const { return static_cast<bool>(link_.socket); }

 private:
  enum class Opcode : std::uint32_t { handshake, message, close, ping, pong };

  struct Link {
    Descriptor socket;
    std::string incoming;
    std::string outgoing;
    /// Whether Discord has accepted the handshake.
    bool ready = false;
    PresenceStatus sent;
    std::chrono::steady_clock::time_point nextUpdate;
  };

  std::int64_t now() const override;

  // Those that return a flag return false when the connection is lost.
  bool receive();
  bool handleFrames();
  bool handle(Opcode opcode, std::string_view payload);
  void queueStatus();
  void queue(Opcode opcode, std::string_view payload);
  bool send();

  std::string socketFolder_;
  std::chrono::milliseconds updateInterval_;
  Link link_;
  std::uint64_t lastNonce_ = 0;
};

}  // namespace zephlin
