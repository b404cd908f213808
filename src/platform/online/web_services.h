#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephlin {

struct WebDate {
  int year = 0;
  /// From 1.
  int month = 0;
  int day = 0;
};

/// Addresses on the hosts of the build settings; where no host is set, a bare path.
std::string playerCountUrl(std::uint32_t appId);
std::string currentDateUrl();

/// What the service at `url` would say if this computer were its only user; nothing for any other address.
std::optional<std::string> localWebAnswer(std::string_view url, WebDate today);

}  // namespace zephlin
