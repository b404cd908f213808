#pragma once

#include <cstdint>

/// Values fixed when the game is built, by the options of cmake/settings.cmake.
namespace zephlin::build_settings {

struct BirthTime {
  int year;
  /// From 1.
  int month;
  int day;
  int hour;
  int minute;
  int second;
};

/// Host names, reached over HTTPS. Where one is empty the game answers that service itself.
extern const char* const kWebApiHost;
extern const char* const kDateHost;

extern const std::uint32_t kSteamAppId;
extern const std::uint32_t kSteamDemoAppId;
/// Empty for a game without a Discord status.
extern const char* const kDiscordAppId;

extern const char* const kStoreUrl;
extern const char* const kNewsUrl;
extern const char* const kSoundtrackUrl;
extern const char* const kSpeedrunUrl;
extern const char* const kFeedbackUrl;
extern const char* const kForumUrl;
extern const char* const kVideoChannelUrl;
/// The invite to the chat server, which is also where players get support.
extern const char* const kChatUrl;
extern const char* const kSocialUrl;
extern const char* const kWorkshopUrl;
extern const char* const kWorkshopRulesUrl;
/// An item's page is this followed by its published file id.
extern const char* const kWorkshopItemUrl;

/// In local time.
extern const BirthTime kMakerBirth;

}  // namespace zephlin::build_settings
