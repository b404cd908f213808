#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zephlin {

class Assets;
class Audio;

/// Makes the game's `Audio` heard. Without a device it does nothing.
class SoundOutput {
 public:
  enum class Device {
    speakers,
    loopback,  ///< Mixes only when `listen` asks.
  };
  static constexpr int kLoopbackRate = 44100;

  /// The path of `Audio::stream` is taken within `writableFolder`.
  SoundOutput(const Assets& assets, std::string writableFolder, Device device = Device::speakers);
  ~SoundOutput();

  /// Starts, stops and adjusts what is playing to match. Called once a frame.
  void follow(const Audio& audio);
  /// The next `frames` of the loopback device's mix, left and right in turn.
  std::vector<float> listen(int frames);

 private:
  class Mixer;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace zephlin
