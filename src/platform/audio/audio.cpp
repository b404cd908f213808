/*
 * Keeps the list of playing voices and counts them down by the time given to `advance`. `start`
 * adds a voice; `stop` or the end of its time removes it. Gain and pitch lie in channels found
 * through `indexOf`, apart from the voices, and a fade is worked out from `now_` whenever its gain
 * is asked for.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <limits>

#include "platform/assets.h"

namespace zephlin {
namespace {

constexpr std::ptrdiff_t kMostEffects = 48;

}  // namespace

Audio::Audio(const Assets& assets) : assets_(&assets), channels_(assets.sounds().size() + 2) {}

std::size_t Audio::indexOf(Sound sound) const {
  return sound == kStream ? channels_.size() - 1 : assets_->indexOf(sound);
}

void Audio::start(Sound sound, bool looping, double startSeconds) {
  Voice voice{nextVoice_++, sound, looping, true, std::numeric_limits<double>::infinity(), startSeconds};
  if (sound != kStream) {
    const SoundInfo& info = (*assets_)[sound];
    voice.music = info.music;
    if (!looping) voice.secondsLeft = info.seconds;
  }
  // New voices go to the back, so the first one that is not music is the oldest effect, and it
  // makes room.
  if (!voice.music && std::ranges::count(voices_, false, &Voice::music) >= kMostEffects)
    voices_.erase(std::ranges::find(voices_, false, &Voice::music));
  voices_.push_back(voice);
}

void Audio::stop(Sound sound) {
  std::erase_if(voices_, [sound](const Voice& voice) { return voice.sound == sound; });
}

bool Audio::playing(Sound sound) const { return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end(); }

void Audio::setStream(std::string path) {
  stop(kStream);
  stream_ = std::move(path);
}

double Audio::outputGain(const Voice& voice) const {
  return gain(voice.sound) * (voice.music ? musicGroupGain() : 1) * masterGain;
}

void Audio::advance(double seconds) {
  now_ += seconds;
  // At pitch 2 a one-second sound lasts half a second. Looping voices and the stream hold infinity
  // and do not run out.
  for (Voice& voice : voices_) voice.secondsLeft -= seconds * std::max(pitch(voice.sound), 0.0);
  std::erase_if(voices_, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void Audio::Fade::aim(double target, double milliseconds, double now) {
  const double newEnd = now + milliseconds / 1000;
  if (target == to && end <= newEnd) return;
  *this = {at(now), target, now, newEnd};
}

}  // namespace zephlin
