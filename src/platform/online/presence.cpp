/*
 * Collects the status that the game sets, piece by piece; nothing is sent from here.
 */
#include "platform/online/presence.h"

namespace zephlin {

void Presence::presence_set_details(std::string_view details) { status_.details = details; }

void Presence::presence_set_large_image(std::string_view image, std::string_view text) {
  status_.largeImage = image;
  status_.largeText = text;
}

void Presence::presence_set_small_image(std::string_view image, std::string_view text) {
  status_.smallImage = image;
  status_.smallText = text;
}

void Presence::presence_set_timestamps(std::optional<std::int64_t> start, std::optional<std::int64_t> end) {
  // Turns an offset into a point in time: at 1000, a start of -30 is stored as 970. Passing
  // nothing clears the earlier value.
  status_.start = start ? std::optional(now() + *start) : std::nullopt;
  status_.end = end ? std::optional(now() + *end) : std::nullopt;
}

}  // namespace zephlin
