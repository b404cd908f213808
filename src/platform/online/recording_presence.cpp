/*
 * Writes what it is told straight into `status_` without asking whether `connected_` is set, so a
 * reader of `status()` sees the latest values even after a refused connection.
 */
#include "platform/online/recording_presence.h"

namespace zephlin {

bool RecordingPresence::presence_connect(std::string_view /*applicationId*/) {
  connected_ = reachable_;
  return connected_;
}

void RecordingPresence::presence_set_details(std::string_view details) { status_.details = details; }

void RecordingPresence::presence_set_large_image(std::string_view image, std::string_view text) {
  status_.largeImage = image;
  status_.largeText = text;
}

void RecordingPresence::presence_set_small_image(std::string_view image, std::string_view text) {
  status_.smallImage = image;
  status_.smallText = text;
}

// Kept as given, in seconds from now, with no clock added; two nothings leave both times absent.
void RecordingPresence::presence_set_timestamps(std::optional<std::int64_t> start, std::optional<std::int64_t> end) {
  status_.start = start;
  status_.end = end;
}

}  // namespace zephlin
