/*
 * Plays sounds through an output that hands its mix back to the tests instead of to a speaker. For
 * each frame the output follows the state of Audio, a sixtieth of a second of mix is taken, and
 * then Audio's own clock moves on by as much. Most checks compare the loudness of stretches of
 * that mix, or count its sign changes to judge speed, and one compares it with the decoded file.
 * The mix runs on from call to call, so measuring a stretch also uses it up.
 */
#include "platform/desktop/sound/sound_output.h"

#include <gtest/gtest.h>

#include <fstream>

#include "catalogue.h"
#include "core/names/sounds.h"
#include "platform/assets.h"
#include "platform/audio/audio.h"
#include "platform/desktop/sound/ogg_file.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

constexpr int kRate = 60;
constexpr double kAudible = 0.003;
constexpr double kSilent = 0.00001;

class SoundOutputTest : public testing::Test {
 protected:
  /// Runs the game's frames for that long, and gives the mix, left and right in turn.
  std::vector<float> play(double seconds) {
    std::vector<float> mix;
    for (int frame = 0; frame < seconds * kRate; ++frame) {
      // Follow comes before listen, so that what a test has just started or stopped is already
      // heard in this frame's share of the mix.
      output.follow(audio);
      std::ranges::copy(output.listen(SoundOutput::kLoopbackRate / kRate), std::back_inserter(mix));
      audio.advance(1.0 / kRate);
    }
    return mix;
  }

  /// The root mean square of the mix over that long.
  double loudness(double seconds) {
    const std::vector<float> mix = play(seconds);
    double energy = 0;
    for (const float sample : mix) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(mix.size()));
  }

  /// How often the left side of the mix changes sign over that long.
  int crossings(double seconds) {
    const std::vector<float> mix = play(seconds);
    int count = 0;
    bool below = false;
    // The exchange gives the sign of the sample before and stores that of this one. Steps of 2
    // pick the left side, and silence counts no crossing, as 0 is not below 0.
    for (std::size_t i = 0; i < mix.size(); i += 2) count += std::exchange(below, mix[i] < 0) != (mix[i] < 0);
    return count;
  }

  double loudnessAfterSettling() {
    // The first tenth of a second is thrown away, so what still sounds from before a change does
    // not count.
    loudness(0.1);
    return loudness(0.2);
  }

  TempFolder folder;
  Assets assets = Assets::load(assetFolder());
  Audio audio{assets};
  SoundOutput output{assets, folder.path(), SoundOutput::Device::loopback};
};

TEST_F(SoundOutputTest, GainsMultiplyAndAreClampedAtTheDevice) {
  const auto musicAt = [this](double asset, double group, double master) {
    audio.stopAll();
    audio.setGain(m_mainmenu, asset);
    audio.setMusicGroupGain(group);
    audio.masterGain = master;
    audio.loop(m_mainmenu);
    loudness(0.1);
    return loudness(1);
  };
  const double half = musicAt(0.5, 1, 1);
  EXPECT_GT(half, kAudible);
  // Three gains of 0.5 multiply to 0.125, a quarter of the 0.5 measured first. Below, a gain of 30
  // is held to 1, twice that 0.5, and -1 is held to 0.
  EXPECT_NEAR(musicAt(0.5, 0.5, 0.5) / half, 0.25, 0.01);
  EXPECT_NEAR(musicAt(30, 1, 1) / half, 2, 0.1);
  EXPECT_LT(musicAt(-1, 1, 1), kSilent);
}

TEST_F(SoundOutputTest, ATrackCanStartPartWayIn) {
  audio.loop(m_mainmenu);
  loudness(3.1);
  // This hears 3.1 to 3.4 seconds into the track. Starting at 3 and dropping 0.1 reaches the same
  // stretch, so the two must be equally loud.
  const double playedThrough = loudness(0.3);
  audio.stopAll();
  audio.loopFrom(m_mainmenu, 3);
  loudness(0.1);
  EXPECT_NEAR(loudness(0.3) / playedThrough, 1, 0.01);
}

TEST_F(SoundOutputTest, AStreamedTrackComesOutSampleForSample) {
  OggFile file(assets.folder() + "/" + assets[m_mainmenu].file);
  ASSERT_EQ(file.rate(), SoundOutput::kLoopbackRate);
  const int channels = file.channels();
  constexpr int kSeconds = 3;
  constexpr int kFrames = kSeconds * SoundOutput::kLoopbackRate;
  std::vector<std::int16_t> decoded(kFrames * channels);
  ASSERT_EQ(file.read(decoded), decoded.size());

  audio.setGain(m_mainmenu, 1);
  audio.loop(m_mainmenu);
  const std::vector<float> mix = play(kSeconds);
  ASSERT_EQ(mix.size(), 2U * kFrames);
  // A mono track is shared between both sides at equal power, so each gets the root of one half; a
  // stereo track passes unchanged.
  const float pan = channels == 1 ? std::sqrt(0.5F) : 1;
  for (int frame = 0; frame < kFrames; ++frame)
    for (int side = 0; side < 2; ++side) {
      const float expected = decoded[frame * channels + std::min(side, channels - 1)] / 32768.0F * pan;
      ASSERT_FLOAT_EQ(mix[2 * frame + side], expected) << "frame " << frame << ", side " << side;
    }
}

TEST_F(SoundOutputTest, PitchSetsTheSpeedAndALoopedSoundGoesRound) {
  audio.loop(m_mainmenu);
  const int atFirst = crossings(1);
  audio.stopAll();
  audio.setPitch(m_mainmenu, 0.5);
  audio.loop(m_mainmenu);
  // At half pitch, two seconds play the same music as one second did before, so the number of
  // crossings stays the same.
  EXPECT_NEAR(crossings(2), atFirst, atFirst * 0.01);

  audio.stopAll();
  audio.loop(snd_dead);
  // Two and a half lengths in, a sound that did not loop would be over, and the next full length
  // would be silent.
  loudness(2.5 * assets[snd_dead].seconds);
  EXPECT_GT(loudness(assets[snd_dead].seconds), kAudible);
}

TEST_F(SoundOutputTest, ABurstOfSoundsEndsAndLeavesTheMusicPlaying) {
  // The music is muted so that the burst is measured alone. Turning it up again later shows that
  // the 40 sounds did not push it out.
  audio.setGain(m_mainmenu, 0);
  audio.loop(m_mainmenu);
  for (int i = 0; i < 40; ++i) audio.play(snd_dead);
  EXPECT_GT(loudness(assets[snd_dead].seconds), kAudible);
  EXPECT_LT(loudnessAfterSettling(), kSilent);

  audio.setGain(m_mainmenu, 1);
  EXPECT_GT(loudnessAfterSettling(), kAudible);
  audio.stop(m_mainmenu);
  EXPECT_LT(loudnessAfterSettling(), kSilent);
}

TEST_F(SoundOutputTest, APlayersFileLoopsOutlivesAStallAndIsSilenceWhenBad) {
  std::filesystem::copy(assets.folder() + "/" + assets[snd_dead].file, folder.path() + "/good.ogg");
  std::ofstream(folder.path() + "/bad.ogg") << "OggS, but no more";
  audio.setStream("good.ogg");
  audio.loop(Audio::kStream);
  loudness(3 * assets[snd_dead].seconds);
  // The output is drained for two seconds while the game's clock stands still, as in a stall. The
  // loop must still be heard afterwards.
  output.listen(2 * SoundOutput::kLoopbackRate);
  EXPECT_GT(loudness(assets[snd_dead].seconds), kAudible);

  // This path leads out of the folder and back to the good file, and must be silent all the same.
  const std::string roundabout = "../" + std::filesystem::path(folder.path()).filename().string() + "/good.ogg";
  for (const std::string& path : {std::string("bad.ogg"), std::string("absent.ogg"), roundabout}) {
    audio.setStream(path);
    audio.loop(Audio::kStream);
    EXPECT_LT(loudnessAfterSettling(), kSilent) << path;
  }
}

}  // namespace
}  // namespace zephlin
