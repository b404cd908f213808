#include "platform/desktop/sound/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <map>

#include "platform/assets.h"
#include "platform/audio/audio.h"
#include "platform/desktop/sound/source.h"
#include "platform/files/files.h"

namespace zephlin {
namespace {

/// An open device with its context current, or neither.
class Connection {
 public:
  explicit Connection(SoundOutput::Device device) {
    const bool loopback = device == SoundOutput::Device::loopback;
    device_ = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, loopback ? kLoopbackSettings : kSpeakerSettings);
    if (context_) alcMakeContextCurrent(context_);
  }
  Connection(const Connection&) = delete;
  ~Connection() {
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }

  ALCdevice* device() const { return context_ ? device_ : nullptr; }

 private:
  /// On headphones the music would otherwise be filtered to seem to come from loudspeakers. No sound goes through
  /// an effect, and each of the device's many voices would otherwise keep room for two sends to one.
  static constexpr ALCint kSpeakerSettings[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
  static constexpr ALCint kLoopbackSettings[] = {ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_STEREO_SOFT,
                                                 ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT,
                                                 ALC_FREQUENCY,
                                                 SoundOutput::kLoopbackRate,
                                                 ALC_MAX_AUXILIARY_SENDS,
                                                 0,
                                                 0};

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
};

}  // namespace

class SoundOutput::Mixer {
 public:
  Mixer(const Assets& assets, std::string writableFolder, Device device)
      : connection_(device), assets_(&assets), writableFolder_(std::move(writableFolder)) {}

  ALCdevice* device() const { return connection_.device(); }

  void follow(const Audio& audio) {
    std::erase_if(sources_, [&audio](const auto& entry) {
      return std::ranges::count(audio.voices(), entry.first, &Audio::Voice::id) == 0;
    });
    for (const Audio::Voice& voice : audio.voices()) {
      if (!sources_.contains(voice.id)) start(audio, voice);
      sources_.at(voice.id).update(audio.outputGain(voice), audio.pitch(voice.sound));
    }
  }

 private:
  void start(const Audio& audio, const Audio::Voice& voice) {
    if (voice.sound == Audio::kStream)
      sources_.try_emplace(voice.id, playersFile(audio.stream()), voice.looping);
    else if (voice.music)
      sources_.try_emplace(voice.id, track(voice), voice.looping);
    else
      sources_.try_emplace(voice.id, buffer(voice.sound), voice.looping);
  }

  OggFile track(const Audio::Voice& voice) const {
    OggFile file = assetFile(voice.sound);
    if (voice.startSeconds > 0) file.seek(voice.startSeconds);
    return file;
  }

  const SoundBuffer& buffer(Sound sound) {
    const auto found = buffers_.find(sound.hash());
    return (found != buffers_.end() ? found : buffers_.try_emplace(sound.hash(), assetFile(sound)).first)->second;
  }

  OggFile assetFile(Sound sound) const {
    const std::string path = assets_->folder() + "/" + (*assets_)[sound].file;
    OggFile file(path);
    if (!file.readable()) fail(path, ": missing, or not a sound");
    return file;
  }

  OggFile playersFile(const std::string& path) const {
    const std::optional<std::string> confined = confinedPath(path);
    return OggFile(confined ? writableFolder_ + "/" + *confined : "");
  }

  Connection connection_;
  const Assets* assets_;
  std::string writableFolder_;
  std::map<std::uint32_t, SoundBuffer> buffers_;
  std::map<std::uint64_t, Source> sources_;
};

SoundOutput::SoundOutput(const Assets& assets, std::string writableFolder, Device device)
    : mixer_(std::make_unique<Mixer>(assets, std::move(writableFolder), device)) {}

SoundOutput::~SoundOutput() = default;

void SoundOutput::follow(const Audio& audio) {
  if (mixer_->device()) mixer_->follow(audio);
}

std::vector<float> SoundOutput::listen(int frames) {
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(mixer_->device(), samples.data(), frames);
  return samples;
}

}  // namespace zephlin
