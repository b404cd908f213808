#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/name.h"

namespace zephlin {

class Assets;

/// What is playing and how loud, by the game's own time. A device, when there is one, follows it after each frame.
/// Gain and pitch belong to the asset: they last while it is silent and apply to playing and later copies.
class Audio {
 public:
  /// Stands for the OGG file given to `setStream`. It counts as music and plays until it is stopped.
  static constexpr Sound kStream{"stream"};

  struct Voice {
    std::uint64_t id;  ///< Never used again.
    Sound sound;
    bool looping;
    bool music;
    double secondsLeft;
    double startSeconds = 0;  ///< How far into the track it began.
  };

  explicit Audio(const Assets& assets);

  void play(Sound sound) { start(sound, false); }
  void loop(Sound sound) { start(sound, true); }
  /// Loops a music track, the first time round from that far into it.
  void loopFrom(Sound track, double seconds) { start(track, true, seconds); }
  void stop(Sound sound);
  void stopAll() { voices_.clear(); }
  bool playing(Sound sound) const;

  /// Fades over `milliseconds`. Asking again for the gain already aimed at does not hold the fade back.
  void setGain(Sound sound, double gain, double milliseconds = 0) { channel(sound).gain.aim(gain, milliseconds, now_); }
  double gain(Sound sound) const { return channel(sound).gain.at(now_); }
  void setPitch(Sound sound, double pitch) { channel(sound).pitch = pitch; }
  double pitch(Sound sound) const { return channel(sound).pitch; }

  void setMusicGroupGain(double gain, double milliseconds = 0) { musicGroup_.aim(gain, milliseconds, now_); }
  double musicGroupGain() const { return musicGroup_.at(now_); }
  double masterGain = 1;

  /// Points `kStream` at a file in the writable folder.
  void setStream(std::string path);
  const std::string& stream() const { return stream_; }

  const std::vector<Voice>& voices() const { return voices_; }
  /// Asset times group times master, unclamped.
  double outputGain(const Voice& voice) const;

  /// For the engine.
  void advance(double seconds);

 private:
  struct Fade {
    double from = 1;
    double to = 1;
    double start = 0;
    double end = 0;

    double at(double now) const { return now >= end ? to : from + (to - from) * (now - start) / (end - start); }
    void aim(double target, double milliseconds, double now);
  };
  struct Channel {
    Fade gain;
    double pitch = 1;
  };

  void start(Sound sound, bool looping, double startSeconds = 0);
  std::size_t indexOf(Sound sound) const;
  Channel& channel(Sound sound) { return channels_[indexOf(sound)]; }
  const Channel& channel(Sound sound) const { return channels_[indexOf(sound)]; }

  const Assets* assets_;
  std::vector<Channel> channels_;
  std::vector<Voice> voices_;
  Fade musicGroup_;
  std::string stream_;
  std::uint64_t nextVoice_ = 1;
  double now_ = 0;
};

}  // namespace zephlin
