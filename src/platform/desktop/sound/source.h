#pragma once

#include <AL/al.h>

#include <array>
#include <optional>

#include "platform/desktop/sound/ogg_file.h"

namespace zephlin {

/// Decoded samples on the device.
class SoundBuffer {
 public:
  SoundBuffer() { alGenBuffers(1, &name_); }
  /// The whole of a file.
  explicit SoundBuffer(OggFile file);
  SoundBuffer(const SoundBuffer&) = delete;
  ~SoundBuffer() { alDeleteBuffers(1, &name_); }

  void fill(const OggFile& format, std::span<const std::int16_t> samples);
  ALuint name() const { return name_; }

 private:
  ALuint name_ = 0;
};

/// One playing copy of a sound. It starts with its first `update` and stops when it is destroyed.
class Source {
 public:
  /// `whole` must outlive it.
  Source(const SoundBuffer& whole, bool looping);
  Source(OggFile streamed, bool looping);
  Source(const Source&) = delete;
  ~Source() { alDeleteSources(1, &name_); }

  /// Called once a frame. Values that the device cannot play are clamped.
  void update(double gain, double pitch);

 private:
  /// Together about a second, which outlasts any slow frame.
  static constexpr std::size_t kChunks = 10;
  static constexpr std::size_t kChunkFrames = 4096;

  struct Stream {
    Stream(OggFile from, bool loop) : file(std::move(from)), looping(loop) {}

    OggFile file;
    bool looping;
    std::array<SoundBuffer, kChunks> ring;
    std::size_t next = 0;
  };

  int ask(ALenum property) const;
  void feed();
  bool queueChunk();

  ALuint name_ = 0;
  bool started_ = false;
  std::optional<Stream> stream_;
};

}  // namespace zephlin
