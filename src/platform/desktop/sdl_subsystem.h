#pragma once

#include <cstdint>

namespace zephlin {

/// Keeps some of SDL's subsystems running.
class SdlSubsystem {
 public:
  /// Whether it could be started shows when it is first used.
  explicit SdlSubsystem(std::uint32_t flags);
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

 private:
  std::uint32_t started_;
};

}  // namespace zephlin
