#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/desktop/sound/ogg_file.h"

namespace zephlin {

/// The whole of a file, decoded.
struct SoundBuffer {
  explicit SoundBuffer(OggFile file);

  int channels;
  int rate;
  std::vector<std::int16_t> samples;  ///< Channel by channel within each frame.
};

/// One playing copy of a sound, which adds itself to the mix. A stream is decoded a little ahead on the game's thread
/// while the device's thread plays what is ready: `feed` may run alongside `mixInto`, but nothing else may.
class Source {
 public:
  /// `whole` must outlive it.
  Source(const SoundBuffer& whole, bool looping);
  Source(OggFile streamed, bool looping);

  /// Values that the device cannot play are clamped. It starts with the first.
  void aim(double gain, double pitch);
  /// Decodes what the stream will need next. Does nothing for a whole file.
  void feed();
  /// Adds the next stretch to `stereo`, left and right in turn, played at `outputRate` frames a second. The gain moves
  /// from its last value to the one aimed at across the stretch, so that a change does not click.
  void mixInto(std::span<float> stereo, int outputRate);

 private:
  /// About a second of a stream, which outlasts any slow frame.
  static constexpr std::size_t kBufferedFrames = 40'960;

  /// A ring of decoded frames, written by `feed` and read by `mixInto`.
  struct Stream {
    explicit Stream(OggFile from);

    std::size_t ready() const { return written.load(std::memory_order_acquire) - read.load(std::memory_order_relaxed); }
    std::int16_t sample(std::size_t frame, int channel) const {
      return samples[(frame % kBufferedFrames) * file.channels() + channel];
    }

    OggFile file;
    std::vector<std::int16_t> samples;
    std::atomic<std::size_t> written = 0;  ///< Frames, ever.
    std::atomic<std::size_t> read = 0;
    std::atomic<bool> ended = false;
  };

  /// How loud frame `frame` of `channel` is, where 1 is full scale; 0 past the end.
  float sample(std::size_t frame, int channel) const;
  /// The frame that the position is in, once a looping file has wrapped it round; none at the end, or while a
  /// stream has not decoded what comes next.
  std::optional<std::size_t> frameToPlay();

  const SoundBuffer* whole_ = nullptr;
  std::optional<Stream> stream_;
  int channels_;
  int rate_;
  bool looping_;
  bool started_ = false;
  float gain_ = 0;
  float aimedGain_ = 0;
  double pitch_ = 1;
  /// Frames into a whole file, or past those of the stream already read.
  double position_ = 0;
};

}  // namespace zephlin
