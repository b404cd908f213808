/*
 * Vorbis files are decoded to interleaved 16-bit samples in the machine's own byte order. The
 * constructor keeps a file open only if it has one or two channels and the same format throughout.
 * Otherwise `file_` stays null, and the other methods treat that as an empty file.
 */
#include "platform/desktop/sound/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace zephlin {
namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big;
constexpr int kSampleBytes = sizeof(std::int16_t);
constexpr int kSigned = 1;

}  // namespace

void OggFile::Close::operator()(OggVorbis_File* file) const {
  ov_clear(file);
  delete file;
}

OggFile::OggFile(const std::filesystem::path& path) {
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), file.get()) != 0) return;
  // `Close` takes over only once the file is open, since `ov_clear` is not needed after a failed
  // open.
  file_.reset(file.release());
  channels_ = ov_info(file_.get(), 0)->channels;
  rate_ = static_cast<int>(ov_info(file_.get(), 0)->rate);
  if (channels_ > 2 || !keepsItsFormat()) file_.reset();
}

/// A file may be a chain of streams, each with a format of its own.
bool OggFile::keepsItsFormat() {
  // The constructor took the format from link 0, so the comparison starts at link 1.
  for (int link = 1; link < ov_streams(file_.get()); ++link) {
    const vorbis_info* format = ov_info(file_.get(), link);
    if (format->channels != channels_ || format->rate != rate_) return false;
  }
  return true;
}

std::size_t OggFile::samples() const {
  // The total is negative when it cannot be told, which counts as 0 here. It is in frames: 44100
  // of them in stereo make 88200 samples.
  return file_ ? std::max<ogg_int64_t>(ov_pcm_total(file_.get(), -1), 0) * channels_ : 0;
}

std::size_t OggFile::read(std::span<std::int16_t> samples) {
  std::size_t done = 0;
  while (file_ && done < samples.size()) {
    const auto rest = samples.subspan(done);
    // One call decodes only a small piece, however much room there is, hence the loop.
    const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                               kBigEndian, kSampleBytes, kSigned, nullptr);
    // A hole is a gap in the data, after which decoding can go on. Other errors end the reading
    // just as the end of the file does.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    done += bytes / kSampleBytes;
  }
  return done;
}

void OggFile::seek(double seconds) {
  // Positions are in frames, whatever the channels: 1.5 seconds at 44100 is frame 66150.
  if (file_) ov_pcm_seek(file_.get(), static_cast<ogg_int64_t>(seconds * rate_));
}

}  // namespace zephlin
