#include "platform/desktop/sound/source.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zephlin {
namespace {

constexpr double kLowestPitch = 1.0 / 256;
constexpr double kHighestPitch = 16;

/// What is not a number becomes `low`.
float limited(double value, double low, double high) {
  return static_cast<float>(value > low ? std::min(value, high) : low);
}

}  // namespace

SoundBuffer::SoundBuffer(OggFile file) : SoundBuffer() {
  std::vector<std::int16_t> samples(file.samples());
  fill(file, std::span(samples).first(file.read(samples)));
}

void SoundBuffer::fill(const OggFile& format, std::span<const std::int16_t> samples) {
  alBufferData(name_, format.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.rate());
}

Source::Source(const SoundBuffer& whole, bool looping) {
  alGenSources(1, &name_);
  alSourcei(name_, AL_BUFFER, static_cast<ALint>(whole.name()));
  alSourcei(name_, AL_LOOPING, looping);
}

Source::Source(OggFile streamed, bool looping) : stream_(std::in_place, std::move(streamed), looping) {
  alGenSources(1, &name_);
}

void Source::update(double gain, double pitch) {
  alSourcef(name_, AL_GAIN, limited(gain, 0, 1));
  alSourcef(name_, AL_PITCH, limited(pitch, kLowestPitch, kHighestPitch));
  if (stream_)
    feed();
  else if (!std::exchange(started_, true))
    alSourcePlay(name_);
}

int Source::ask(ALenum property) const {
  ALint value = 0;
  alGetSourcei(name_, property, &value);
  return value;
}

/// Also starts a stream again that ran dry, as it does behind a message box.
void Source::feed() {
  const bool playing = ask(AL_SOURCE_STATE) == AL_PLAYING;
  std::array<ALuint, kChunks> played{};
  alSourceUnqueueBuffers(name_, ask(AL_BUFFERS_PROCESSED), played.data());
  std::size_t queued = ask(AL_BUFFERS_QUEUED);
  while (queued < kChunks && queueChunk()) ++queued;
  if (!playing && queued > 0) alSourcePlay(name_);
}

bool Source::queueChunk() {
  OggFile& file = stream_->file;
  std::array<std::int16_t, 2 * kChunkFrames> memory;
  const auto samples = std::span(memory).first(kChunkFrames * file.channels());
  std::size_t count = file.read(samples);
  if (count == 0 && stream_->looping) {
    file.rewind();
    count = file.read(samples);
  }
  if (count == 0) return false;
  SoundBuffer& chunk = stream_->ring[stream_->next++ % kChunks];
  chunk.fill(file, samples.first(count));
  const ALuint name = chunk.name();
  alSourceQueueBuffers(name_, 1, &name);
  return true;
}

}  // namespace zephlin
