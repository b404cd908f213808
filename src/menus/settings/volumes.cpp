/*
 * Lets the player change three volumes, by dragging a handle along its track or with the step
 * keys. A click on a SliderHandle puts its code in game.menu.soundchange, which labels and handles
 * read to learn whether their volume is the one held; releasing the left button clears it. Both
 * write through Volume::set, which keeps the setting between 0 and 1.
 */
#include <algorithm>

#include "core/saves.h"
#include "menus/settings/layout.h"

namespace zephlin {
namespace {

constexpr double kTrackLeft = 116;
constexpr double kTrackLength = 146;
constexpr double kKeyStep = 0.01;

struct Volume {
  Kind label;
  Kind handle;
  // A member pointer, so one label class and one handle class serve all three settings.
  double Settings::*field;
  VolumeHandle code;
  int help;

  bool held(const Game& game) const { return game.menu.soundchange == code; }

  void set(Game& game, double value) const {
    game.settings.*field = std::clamp(value, 0.0, 1.0);
    if (code == VolumeHandle::master) game.audio.masterGain = game.settings.mastervolume;
  }
};

constexpr Volume kVolumes[] = {
    {o_musicsettings, o_settingsslidermusic, &Settings::musicvolume, VolumeHandle::music, 6},
    {o_soundsettings, o_settingsslidersound, &Settings::soundvolume, VolumeHandle::sound, 7},
    {o_mastervolumesettings, o_settingsslidermastervolume, &Settings::mastervolume, VolumeHandle::master, 28},
};

struct StepKeys {
  int arrow;
  int letter;
  PadButton pad;

  bool held(const Input& input) const { return input.held(arrow) || input.held(letter) || input.held(pad); }
  bool released(const Input& input) const {
    return input.released(arrow) || input.released(letter) || input.released(pad);
  }
};

constexpr StepKeys kLower{vk_left, 'A', PadButton::left};
constexpr StepKeys kRaise{vk_right, 'D', PadButton::right};

/// The name and the track of a volume. While its handle is held, the step keys nudge it.
class VolumeLabel : public Option {
 public:
  explicit VolumeLabel(const Volume& volume) : Option(volume.help, 1), volume_(volume) {}

  void create(Game& game) override { game.menu.soundchange = VolumeHandle::none; }

 private:
  void update(Game& game) override {
    // Opposite keys cancel out: both held gives 1 - 1 = 0. A raise key alone moves 0.50 to 0.51 in
    // one update.
    const int steps = kRaise.held(game.input) - kLower.held(game.input);
    if (volume_.held(game) && steps != 0) volume_.set(game, game.settings.*volume_.field + steps * kKeyStep);
    image_index = volume_.held(game);
    // One label does the shared work, so a key release saves once and not once per label.
    if (volume_.code == VolumeHandle::music) serveAllVolumes(game);
  }

  static void serveAllVolumes(Game& game) {
    game.audio.setGain(m_mainmenu, game.settings.musicvolume);
    if (kLower.released(game.input) || kRaise.released(game.input)) scr_savesettings(game);
  }

  Volume volume_;
};

class SliderHandle : public SettingsPicture {
 public:
  explicit SliderHandle(const Volume& volume) : volume_(volume) {}

  void drawEnd(Game& game) override {
    drawSelf(game.draw);
    if (!volume_.held(game)) return;
    const double value = game.settings.*volume_.field;
    useFont(game.draw, fnt_cool);
    // 0.25 shows as 25%, while the exact ends 0 and 1 show a word.
    if (value > 0 && value < 1) return game.draw.text(x - 15, y + 20, numberText(nearestWhole(value * 100)) + "%");
    game.draw.text(x - 20, y + 20, value > 0 ? "LOUD" : "quiet");
  }

 private:
  void click(Game& game) override { game.menu.soundchange = volume_.code; }

  void update(Game& game) override {
    // Runs before the release check, so the mouse position of the releasing step still counts.
    if (pageIsShown(game, *this)) followTrack(game);
    if (volume_.held(game) && game.input.released(MouseButton::left)) game.menu.soundchange = VolumeHandle::none;
    image_speed = volume_.held(game) ? game.fpsfactor() : 0;
    if (image_speed == 0) image_index = 0;
  }

  void followTrack(Game& game) {
    const double beginx = game.viewCorner().x + kTrackLeft;
    // With the view at 0, a mouse at 189 gives (189 - 116) / 146 = 0.5. Taking x back from the
    // clamped setting keeps the handle on the track when the mouse runs past an end.
    if (volume_.held(game)) volume_.set(game, (game.mouse().x - beginx) / kTrackLength);
    x = beginx + game.settings.*volume_.field * kTrackLength;
  }

  Volume volume_;
};

}  // namespace

void addVolumes(Kinds& kinds) {
  for (const Volume& volume : kVolumes) {
    onSettingsPages(kinds.add<VolumeLabel>(volume.label, volume));
    onSettingsPages(kinds.add<SliderHandle>(volume.handle, volume)).depth(kMenuDepth - 1);
  }
}

}  // namespace zephlin
