/*
 * Lets the player choose a level's music and write its text, and plays that music inside and
 * outside the editor. The music button moves the track number in the editor state on and has
 * scr_leveleditormusic play it, unless the level's folder holds a music file of its own. The text
 * lives in two places, the editor state and the box that takes the typing: giveBoxTheText fills
 * the box from the state, and the box writes back on each step of writing.
 */
#include "editor/level_music.h"

#include <array>

#include "core/level_record.h"
#include "core/music.h"
#include "core/text.h"
#include "editor/record_names.h"
#include "editor/toolbar.h"
#include "platform/files/files.h"
#include "platform/graphics/rich_text.h"
#include "platform/graphics/utf8.h"

namespace zephlin {
namespace {

constexpr auto kTracks = std::to_array<Sound>({
    m_leveleditor,   m_basics,         m_hotdogtimephase3, m_owthespikes,      m_hammertime,       m_everythingismoving,
    m_funmodelevels, m_funmodelevels2, m_corruptedworld,   m_lesscorruption,   m_pianotime,        m_lavatime,
    m_thecastle,     m_funmodelevels3, m_troopsincoming,   m_wearefinallyhere, m_emptyambient,     m_world6,
    m_heaven,        m_heartbeat,      m_kingsmarch,       m_underwater,       m_multiplayerfight, m_funmodelevels4,
    m_forthefans,    m_stealth,        m_somethingswrong,  m_kingsthrone,      m_blocktension,     m_neoncolor,
    m_readyornot,
});
// The 31 tracks make this 30, the highest number a level's track may have before it falls back to
// 0.
constexpr int kLastTrack = static_cast<int>(kTracks.size()) - 1;
constexpr std::size_t kLongestText = 256;
constexpr std::string_view kOwnMusic = "Music.ogg";

/// Steps through the built-in tracks.
class MusicButton : public PageButton {
 public:
  MusicButton() : PageButton(1, 3) {}

  void create(Game& game) override { game.editor.leveleditormusic = 0; }

 private:
  void press(Game& game) override {
    if (!editing(game)) return;
    game.audio.stopAll();
    game.editor.leveleditormusic = ++counter_;
    // At track 30 the counter drops to -1, so the next press raises it to 0 and the round begins
    // again with the first track.
    if (counter_ > kLastTrack - 1) counter_ = -1;
    scr_leveleditormusic(game);
  }

  int counter_ = 0;
};

// Counts the bytes that begin a character, so the limit is one of characters and not of bytes:
// "né" takes three bytes in UTF-8 but counts as 2.
std::size_t charactersOf(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += startsCharacter(byte);
  return count;
}

// Strips the trailing continuation bytes and then the byte that began the character, so that no
// half character stays behind. For "é", the bytes C3 A9, the loop removes A9 and the last line C3.
// Empty text stays empty.
void dropLastCharacter(std::string& text) {
  while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

/// The level's text: typed while writing, and shown as rich text otherwise.
class TextBox : public Instance {
 public:
  TextBox() { depth = kToolDepth; }

  void step(Game& game) override {
    EditorState& editor = game.editor;
    if (!editor.writingmode) return;
    Input& input = game.input;
    if (input.anyKeyHeld() && charactersOf(text) < kLongestText) {
      text += input.typed;
      input.typed.clear();
    }
    if (input.held(vk_backspace)) {
      // At a maxfps of 144 each step takes off 1, so holding Backspace erases a character every
      // ten steps. At 72 it takes off 2 and needs five steps, which is the same time.
      backspace_ -= 144 / game.settings.maxfps;
      if (backspace_ < 1) {
        backspace_ = 10;
        dropLastCharacter(text);
        input.typed.clear();
      }
    }
    if (input.pressed(vk_enter)) editor.writingmode = false;
    // This also runs on the step in which Enter ends the writing, so the last characters still
    // reach the level.
    editor.leveleditorstring = text;
  }

  void drawOverlay(Game& game) override {
    Canvas& canvas = game.draw;
    useFont(canvas, fnt_cool2);
    if (game.editor.writingmode) {
      canvas.color = c_yellow;
      canvas.text(10, 84, text, {.lineHeight = 32, .wrap = 1000});
      canvas.color = c_white;
      canvas.text(10, 64, "Writing Mode: Press ENTER when you are done.");
      return;
    }
    canvas.color = c_white;
    draw_text_rich_ext(canvas, 10, 64, game.editor.leveleditorstring, 1000, game.uptime());
  }

  std::string text;

 private:
  double backspace_ = 10;
};

// Has to run as writing starts: the box overwrites the level's text on every step of writing, and
// would put back whatever it held before. Clearing the typed characters keeps earlier key presses
// out of the text.
void giveBoxTheText(Game& game) {
  game.ensure(o_inputtext);
  if (auto* box = game.first<TextBox>(o_inputtext)) box->text = game.editor.leveleditorstring;
  game.input.typed.clear();
}

/// Starts and ends the typing of the level's text.
class TextButton : public PageButton {
 public:
  TextButton() : PageButton(1, 5) {}

 private:
  void press(Game& game) override {
    if (!editing(game) || tutorialShown(game)) return;
    EditorState& editor = game.editor;
    editor.writingmode = !editor.writingmode;
    giveBoxTheText(game);
    playSound(game, snd_hitboss);
  }
};

}  // namespace

void showLevelText(Game& game) {
  giveBoxTheText(game);
  game.editor.writingmode = false;
}

void scr_leveleditormusic(Game& game) {
  game.audio.stopAll();
  const std::string folder = game.inEditor() ? levelFolderPath(game.editor.levelname) : game.editor.workshopfolder;
  const std::string own = folder + '/' + std::string(kOwnMusic);
  if (game.files().exists(own)) {
    game.audio.setStream(own);
    game.audio.setGain(Audio::kStream, game.settings.musicvolume);
    game.audio.loop(Audio::kStream);
    return;
  }
  // Taken by reference, so a number past the last track is set back to 0 in the editor state too.
  // A negative number leaves the level silent.
  int& track = game.editor.leveleditormusic;
  if (track > kLastTrack) track = 0;
  if (track < 0) return;
  game.audio.setGain(kTracks[track], game.settings.musicvolume);
  game.audio.loop(kTracks[track]);
}

void addLevelMusicAndText(Kinds& kinds) {
  kinds.add<MusicButton>(o_LEMusic).sprite(s_LEMusic);
  kinds.add<TextButton>(o_LEText).sprite(s_LEText);
  kinds.add<TextBox>(o_inputtext).sprite({});
}

}  // namespace zephlin
