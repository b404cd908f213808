/*
 * Each frame the game's voices are compared with the sources that are playing: new voices get a
 * source, sources without a voice are dropped, and the rest get their current gain and pitch.
 * `mix` adds all sources into one stereo stretch, called either by SDL from its audio thread or by
 * `listen` on the loopback device. The two sides share `sources_` under `mutex_`, while the slow
 * work of opening and decoding files is kept outside the lock.
 */
#include "platform/desktop/sound/sound_output.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "platform/assets.h"
#include "platform/audio/audio.h"
#include "platform/desktop/sdl_subsystem.h"
#include "platform/desktop/sound/source.h"
#include "platform/files/files.h"

namespace zephlin {
namespace {

/// A short stretch, so that a sound is heard soon after the frame that plays it.
constexpr int kStretchFrames = 512;

}  // namespace

/// The sources play on the device's own thread, which takes the lock for each stretch it mixes. Only the game's thread
/// changes which sources there are, so it may read them without the lock.
class SoundOutput::Mixer {
 public:
  Mixer(const Assets& assets, std::string writableFolder, Device device)
      : assets_(&assets), writableFolder_(std::move(writableFolder)), loopback_(device == Device::loopback) {
    if (!loopback_) open();
  }
  Mixer(const Mixer&) = delete;
  // The device is closed before any member goes, because its callback uses the mutex and the
  // sources until then.
  ~Mixer() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
  }

  bool ready() const { return loopback_ || device_ != 0; }

  void follow(const Audio& audio) {
    // New sources are opened and given their first data before the lock is taken, since the device
    // would otherwise wait for the decoding.
    std::vector<std::pair<std::uint64_t, std::unique_ptr<Source>>> started;
    for (const Audio::Voice& voice : audio.voices())
      if (!sources_.contains(voice.id)) started.emplace_back(voice.id, start(audio, voice)).second->feed();
    std::vector<std::unique_ptr<Source>> stopped;  // Closed once the device may mix again.
    {
      const std::scoped_lock lock(mutex_);
      for (auto source = sources_.begin(); source != sources_.end();)
        if (std::ranges::count(audio.voices(), source->first, &Audio::Voice::id) == 0) {
          stopped.push_back(std::move(source->second));
          source = sources_.erase(source);
        } else {
          ++source;
        }
      // From here each voice has a source, either an old one or one just started, which the lookup
      // by `at` below relies on.
      for (auto& [id, source] : started) sources_.emplace(id, std::move(source));
      for (const Audio::Voice& voice : audio.voices())
        sources_.at(voice.id)->aim(audio.outputGain(voice), audio.pitch(voice.sound));
    }
    // Feeding runs without the lock, alongside the mixing, which `Source` allows. Only this thread
    // changes the map, so walking it is no conflict.
    for (const auto& [id, source] : sources_) source->feed();
  }

  void mix(std::span<float> stereo, int rate) {
    // Sources add to what is there, so the stretch has to start out silent.
    std::ranges::fill(stereo, 0.0F);
    const std::scoped_lock lock(mutex_);
    for (const auto& [id, source] : sources_) source->mixInto(stereo, rate);
    // Loud sounds can add up beyond full scale: 0.8 and 0.7 make 1.5, which becomes 1.
    for (float& sample : stereo) sample = std::clamp(sample, -1.0F, 1.0F);
  }

 private:
  /// Any rate and stretch that the device prefers will do.
  void open() {
    audio_.emplace(SDL_INIT_AUDIO);
    SDL_AudioSpec wanted{};
    wanted.freq = kLoopbackRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kStretchFrames;
    wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
      auto& self = *static_cast<Mixer*>(mixer);
      // The size comes in bytes: 512 stereo frames are 4096 bytes, or 1024 floats.
      self.mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)}, self.rate_);
    };
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    // `ready` then stays false, and `SoundOutput::follow` does nothing.
    if (device_ == 0) return;
    // SDL opens a device paused, so the rate is in place before the callback first reads it.
    // Starting it must remain the last step.
    rate_ = got.freq;
    SDL_PauseAudioDevice(device_, 0);
  }

  // The stream and music are decoded while they play, each voice with a file of its own. Other
  // sounds are decoded whole, and their voices share one buffer.
  std::unique_ptr<Source> start(const Audio& audio, const Audio::Voice& voice) {
    if (voice.sound == Audio::kStream) return std::make_unique<Source>(playersFile(audio.stream()), voice.looping);
    if (voice.music) return std::make_unique<Source>(track(voice), voice.looping);
    return std::make_unique<Source>(buffer(voice.sound), voice.looping);
  }

  OggFile track(const Audio::Voice& voice) const {
    OggFile file = assetFile(voice.sound);
    if (voice.startSeconds > 0) file.seek(voice.startSeconds);
    return file;
  }

  const SoundBuffer& buffer(Sound sound) {
    const auto found = buffers_.find(sound.hash());
    // A sound is decoded when it is first played and then kept. Sources point at the buffer, and a
    // map does not move its entries as it grows.
    return (found != buffers_.end() ? found : buffers_.try_emplace(sound.hash(), assetFile(sound)).first)->second;
  }

  OggFile assetFile(Sound sound) const {
    const std::string path = assets_->folder() + "/" + (*assets_)[sound].file;
    OggFile file(path);
    if (!file.readable()) fail(path, ": missing, or not a sound");
    return file;
  }

  // Unlike an asset, a player's file that cannot be read is no failure here: it reads as empty,
  // and the voice is silent.
  OggFile playersFile(const std::string& path) const {
    const std::optional<std::string> confined = confinedPath(path);
    return OggFile(confined ? writableFolder_ + "/" + *confined : "");
  }

  const Assets* assets_;
  std::string writableFolder_;
  // Declared before `sources_` and so destroyed after it, since the sources point into these
  // buffers.
  std::map<std::uint32_t, SoundBuffer> buffers_;
  bool loopback_;
  std::optional<SdlSubsystem> audio_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = kLoopbackRate;
  std::mutex mutex_;
  std::map<std::uint64_t, std::unique_ptr<Source>> sources_;
};

SoundOutput::SoundOutput(const Assets& assets, std::string writableFolder, Device device)
    : mixer_(std::make_unique<Mixer>(assets, std::move(writableFolder), device)) {}

// Defined here because `Mixer` has to be complete where its `unique_ptr` deletes it.
SoundOutput::~SoundOutput() = default;

void SoundOutput::follow(const Audio& audio) {
  if (mixer_->ready()) mixer_->follow(audio);
}

std::vector<float> SoundOutput::listen(int frames) {
  // Each frame takes two samples, left and right.
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  mixer_->mix(samples, kLoopbackRate);
  return samples;
}

}  // namespace zephlin
