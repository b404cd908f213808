/*
 * Builds the addresses of two web services and makes up the answers for when no host serves them.
 * Both directions share the same path constants, so an address built here is recognised again by
 * `localWebAnswer`, with or without a host in front.
 */
#include "platform/online/web_services.h"

#include "platform/build_settings.h"

namespace zephlin {
namespace {

constexpr char kPlayerCountPath[] = "/ISteamUserStats/GetNumberOfCurrentPlayers/v1/?appid=";
constexpr char kDatePath[] = "/api/Time/current/zone?timeZone=Europe/Amsterdam";

std::string onHost(const std::string& host, const std::string& path) {
  // The bare path has no host, which is what makes `Web` answer it locally.
  return host.empty() ? path : "https://" + host + path;
}

}  // namespace

std::string playerCountUrl(std::uint32_t appId) {
  return onHost(build_settings::kWebApiHost, kPlayerCountPath + std::to_string(appId));
}

std::string currentDateUrl() { return onHost(build_settings::kDateHost, kDatePath); }

std::optional<std::string> localWebAnswer(std::string_view url, WebDate today) {
  if (url.ends_with(kDatePath)) {
    return R"({"year":)" + std::to_string(today.year) + R"(,"month":)" + std::to_string(today.month) + R"(,"day":)" +
           std::to_string(today.day) + "}";
  }
  if (url.find(kPlayerCountPath) == std::string_view::npos) return std::nullopt;
  // Without blanks, as the service writes it: the count is read by its position.
  const bool fullEdition = url.ends_with(kPlayerCountPath + std::to_string(build_settings::kSteamAppId));
  // The id is compared together with the path before it, so a longer id that merely ends in the
  // same digits still counts 0.
  return R"({"response":{"player_count":)" + std::to_string(fullEdition ? 1 : 0) + R"(,"result":1}})";
}

}  // namespace zephlin
