/*
 * A sound is resampled to the output's rate and pitch by interpolating between neighbouring
 * frames, then added to the mix with a gliding gain. Its frames come either from a shared buffer
 * or from a ring that `feed` fills on one thread while `mixInto` empties it on another. The ring
 * needs no lock: `written` is changed only by `feed` and `read` only by `mixInto`, and each is
 * published with a release store that the other side acquires. Nothing is heard before the first
 * `aim`.
 */
#include "platform/desktop/sound/source.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zephlin {
namespace {

constexpr double kLowestPitch = 1.0 / 256;
constexpr double kHighestPitch = 16;
// This is 32768, so that samples run from -1 to just below 1.
constexpr float kFullScale = -static_cast<float>(std::numeric_limits<std::int16_t>::min());
/// A mono sound is heard in the middle, as loud as if it came from one side only.
const float kMiddle = std::sqrt(0.5F);

/// What is not a number becomes `low`.
double limited(double value, double low, double high) { return value > low ? std::min(value, high) : low; }

}  // namespace

SoundBuffer::SoundBuffer(OggFile file) : channels(file.channels()), rate(file.rate()), samples(file.samples()) {
  const std::size_t read = file.read(samples);
  // Decoding may yield fewer samples than announced. An incomplete last frame is dropped as well,
  // so 1001 stereo samples become 1000.
  samples.resize(read - read % channels);
}

// The size is taken from `file`, which is declared first and so already filled; `from` has been
// moved out of by then.
Source::Stream::Stream(OggFile from) : file(std::move(from)), samples(kBufferedFrames * file.channels()) {}

Source::Source(const SoundBuffer& whole, bool looping)
    : whole_(&whole), channels_(whole.channels), rate_(whole.rate), looping_(looping) {}

Source::Source(OggFile streamed, bool looping)
    : stream_(std::in_place, std::move(streamed)),
      channels_(stream_->file.channels()),
      rate_(stream_->file.rate()),
      looping_(looping) {}

void Source::aim(double gain, double pitch) {
  aimedGain_ = static_cast<float>(limited(gain, 0, 1));
  pitch_ = limited(pitch, kLowestPitch, kHighestPitch);
  // The first gain applies at once. Gliding up from 0 would blunt the start of the sound.
  if (!std::exchange(started_, true)) gain_ = aimedGain_;
}

void Source::feed() {
  if (!stream_ || stream_->ended.load(std::memory_order_relaxed)) return;
  Stream& stream = *stream_;
  std::size_t written = stream.written.load(std::memory_order_relaxed);
  // Both counters only grow, and their difference is what waits in the ring. With 50000 written
  // and 20000 read, 30000 frames wait and there is room for 10960.
  std::size_t room = kBufferedFrames - (written - stream.read.load(std::memory_order_acquire));
  bool rewound = false;
  while (room > 0) {
    const std::size_t start = written % kBufferedFrames;
    // One read cannot run past the end of the ring. From slot 40000 only 960 frames fit, and the
    // next round goes on at slot 0.
    const std::size_t frames = std::min(room, kBufferedFrames - start);
    const auto into = std::span(stream.samples).subspan(start * channels_, frames * channels_);
    const std::size_t read = stream.file.read(into) / channels_;
    // A looping file starts again at its end. If it yields nothing straight after rewinding it is
    // empty, and the stream ends instead of looping here for ever.
    if (read == 0 && looping_ && !std::exchange(rewound, true)) {
      stream.file.rewind();
      continue;
    }
    if (read == 0) {
      stream.ended.store(true, std::memory_order_release);
      return;
    }
    rewound = false;
    written += read;
    room -= read;
    // The count goes up only after the frames are in the ring, so the device's thread never sees
    // one that is unfinished.
    stream.written.store(written, std::memory_order_release);
  }
}

void Source::mixInto(std::span<float> stereo, int outputRate) {
  if (!started_) return;
  // Frames of the sound to each output frame: at pitch 1, a rate of 22050 played at 44100 gives
  // 0.5.
  const double step = pitch_ * rate_ / outputRate;
  const float pan = channels_ == 1 ? kMiddle : 1;
  const std::size_t frames = stereo.size() / 2;
  const float from = gain_;
  gain_ = aimedGain_;
  for (std::size_t done = 0; done < frames; ++done) {
    const std::optional<std::size_t> at = frameToPlay();
    if (!at) break;
    const auto along = static_cast<float>(position_ - static_cast<double>(*at));
    // Counting from `done + 1` makes the last frame of the stretch reach the new gain exactly,
    // where the next stretch takes over.
    const float gain = pan * (from + (gain_ - from) * static_cast<float>(done + 1) / static_cast<float>(frames));
    for (int side = 0; side < 2; ++side) {
      // A mono sound feeds its only channel to both sides.
      const int channel = std::min(side, channels_ - 1);
      const float here = sample(*at, channel);
      stereo[2 * done + side] += (here + (sample(*at + 1, channel) - here) * along) * gain;
    }
    position_ += step;
  }
  if (!stream_) return;
  // Whole frames that have been passed go back to `feed`, and the fraction stays: position 511.5
  // hands back 511 and keeps 0.5. The step can overshoot what is decoded, hence the limit.
  const auto used = std::min(static_cast<std::size_t>(position_), stream_->ready());
  stream_->read.store(stream_->read.load(std::memory_order_relaxed) + used, std::memory_order_release);
  position_ -= static_cast<double>(used);
}

std::optional<std::size_t> Source::frameToPlay() {
  if (stream_) {
    // `ended` is read before the count. Once it is seen as true, the count read after it includes
    // the last frames written.
    const bool ended = stream_->ended.load(std::memory_order_acquire);
    const std::size_t ready = stream_->ready();
    const auto at = static_cast<std::size_t>(position_);
    // Until the stream has ended, the frame after is needed too.
    if (at + (ended ? 0 : 1) < ready) return at;
    return std::nullopt;
  }
  const std::size_t total = whole_->samples.size() / channels_;
  if (position_ >= static_cast<double>(total)) {
    if (!looping_ || total == 0) return std::nullopt;
    // A high pitch can step several frames past the end, and the remainder keeps the loop in time:
    // 102.5 in a sound of 100 frames becomes 2.5.
    position_ = std::fmod(position_, static_cast<double>(total));
  }
  return static_cast<std::size_t>(position_);
}

float Source::sample(std::size_t frame, int channel) const {
  if (stream_) {
    const std::size_t read = stream_->read.load(std::memory_order_relaxed);
    return frame < stream_->ready() ? stream_->sample(read + frame, channel) / kFullScale : 0;
  }
  const std::size_t total = whole_->samples.size() / channels_;
  // Interpolation asks for at most one frame past the end, so taking off one length is enough. It
  // blends the last frame of a loop into its first.
  if (frame >= total && looping_) frame -= total;
  return frame < total ? whole_->samples[frame * channels_ + channel] / kFullScale : 0;
}

}  // namespace zephlin
