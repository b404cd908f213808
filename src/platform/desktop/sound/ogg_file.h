#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace zephlin {

/// Decodes a mono or stereo Ogg Vorbis file. Any other file, or a missing one, reads as empty.
class OggFile {
 public:
  explicit OggFile(const std::filesystem::path& path);

  bool readable() const { return file_ != nullptr; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  /// Counting every channel.
  std::size_t samples() const;

  /// Returns how many samples were read, which is fewer than asked for only at the end.
  std::size_t read(std::span<std::int16_t> samples);
  void seek(double seconds);
  void rewind() { seek(0); }

 private:
  struct Close {
    void operator()(OggVorbis_File* file) const;
  };

  bool keepsItsFormat();

  std::unique_ptr<OggVorbis_File, Close> file_;
  int channels_ = 1;
  int rate_ = 1;
};

}  // namespace zephlin
