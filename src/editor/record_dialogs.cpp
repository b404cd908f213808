#include "core/level_record.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/text.h"
#include "core/ui/prompt.h"
#include "editor/record.h"
#include "editor/record_names.h"
#include "editor/toolbar.h"
#include "platform/files/files.h"
#include "platform/graphics/utf8.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

constexpr double kDialogDepth = kToolbarItemDepth;
constexpr double kShade = 0.5;
constexpr std::string_view kClosing = "Press enter when you are done.\nPress ESC to cancel.";

/// A character that no level name may hold, so that typing it adds nothing.
bool neverInAName(char byte) {
  return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F || byte == '/' || byte == '\\';
}

std::size_t charactersOf(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

/// Over the darkened screen: the question, the name typed so far in the colour that judges it, and how to finish.
/// Leaves the medium font chosen, for a warning under the name.
void drawNameDialog(Canvas& canvas, std::string_view question, const std::string& text, Color judged) {
  canvas.color = c_black;
  canvas.alpha = kShade;
  canvas.rectangle({0, 0, kScreenWidth, kScreenHeight});
  canvas.alpha = 1;
  useFont(canvas, fnt_gamemode, HAlign::center);
  canvas.color = c_white;
  canvas.text(512, 200, question);
  canvas.color = judged;
  canvas.text(512, 300, text);
  canvas.color = c_white;
  canvas.text(512, 520, kClosing);
  useFont(canvas, fnt_death, HAlign::center);
}

/// Where a level's name is typed. While one is open the editor's tools, keys and most buttons wait.
class NamingDialog : public Instance {
 public:
  NamingDialog() { depth = kDialogDepth; }

  void create(Game& game) override {
    EditorState& editor = game.editor;
    text = editor.previoustext = editor.levelname;
    game.input.typed.clear();
    editor.naminglevel = true;
  }

  void step(Game& game) override {
    EditorState& editor = game.editor;
    if (!editor.naminglevel) return;
    type(game);
    if (game.input.pressed(vk_enter)) return enter(game);
    if (game.input.released(vk_escape)) {
      editor.levelname = editor.previoustext;
      close(game);
    }
  }

  void drawOverlay(Game& game) override {
    if (kind() != o_namelevelLE) return;
    Canvas& canvas = game.draw;
    const bool taken = folderTaken(game);
    drawNameDialog(canvas, "Name your level!", text, nameable() ? (taken ? c_yellow : c_lime) : c_red);
    if (!nameable()) {
      canvas.color = c_red;
      canvas.text(512, 400, "A level's name cannot begin with a dot.", {.wrap = 900});
    } else if (taken && !text.empty()) {
      canvas.color = c_yellow;
      canvas.text(512, 400, "WARNING: This name already exists, saving your level will overwrite the existing level.",
                  {.wrap = 900});
    }
    canvas.color = c_white;
  }

  std::string text;

 protected:
  virtual void enter(Game& game) {
    if (!nameable()) return;
    game.editor.levelname = text;
    game.presence().presence_set_details("Making a Level - " + text);
    close(game);
  }

  void close(Game& game) {
    game.editor.naminglevel = false;
    game.destroy(*this);
  }

  bool nameable() const { return text.empty() || validLevelName(text); }
  bool folderTaken(const Game& game) const {
    return validLevelName(text) && game.files().folderExists(levelFolderPath(text));
  }

 private:
  void type(Game& game) {
    Input& input = game.input;
    if (input.anyKeyHeld() && charactersOf(text) < kLongestLevelName) {
      for (const char byte : input.typed)
        if (!neverInAName(byte)) text += byte;
      input.typed.clear();
    }
    if (input.pressed(vk_backspace)) {
      while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
      if (!text.empty()) text.pop_back();
      input.typed.clear();
    }
  }
};

/// Where the name of a level to load is typed. Nothing of the open level changes unless that level can be read.
class LoadingDialog : public NamingDialog {
 public:
  void drawOverlay(Game& game) override {
    Canvas& canvas = game.draw;
    const bool there = folderTaken(game);
    drawNameDialog(canvas, "What level do you want to load?", text, there ? c_lime : c_red);
    if (!there && !text.empty()) {
      canvas.color = c_red;
      canvas.text(512, 400, "This level doesn't exist.");
      canvas.color = c_white;
    }
  }

 private:
  void enter(Game& game) override {
    EditorState& editor = game.editor;
    const std::string chosen = text;
    editor.levelname = editor.previoustext;
    close(game);
    if (chosen.empty()) return showBanner(game, Banner::noLevel);
    grantAchievement(game, "LOAD_LEVEL");
    auto record = readEditorLevel(game, chosen);
    if (!record) {
      showBanner(game, Banner::noLevel);
      editor.LEMode = EditorMode::build;
      game.presence().presence_set_details("Making a Level - " + editor.levelname);
      return;
    }
    game.destroy(o_allbackgrounds);
    reloadLevel(game, chosen, std::move(*record));
  }
};

/// The reset key's question. A named level is first offered to be saved.
class ResetPrompt : public YesNoPrompt {
 public:
  ResetPrompt() : YesNoPrompt("Are you sure you want to reset the level? (Y/N)") {}

 private:
  void confirm(Game& game) override {
    if (game.editor.levelname.empty()) {
      resetLevel(game, true);
      game.editor.LEVerified = false;
    } else {
      game.ensure(o_leveleditorsaveask);
    }
    game.destroy(*this);
  }
};

/// Saves a named level before the reset empties it; a level that cannot be saved is not reset.
class SavePrompt : public YesNoPrompt {
 public:
  SavePrompt() : YesNoPrompt("Do you want to save a level before quitting? (Y/N)") {}

 private:
  void confirm(Game& game) override {
    game.destroy(*this);
    if (!scr_saveleveleditor(game)) return showBanner(game, Banner::noLevel);
    resetLevel(game, false);
  }
};

}  // namespace

void addRecordDialogs(Kinds& kinds) {
  kinds.add<NamingDialog>(o_namelevelLE).sprite({}).in(o_leveleditordialog);
  kinds.add<LoadingDialog>(o_namelevelwhenloadingLE).sprite({}).in(o_namelevelLE, o_leveleditordialog);
  kinds.add<ResetPrompt>(o_leveleditorresetask).sprite({});
  kinds.add<SavePrompt>(o_leveleditorsaveask).sprite({});
}

}  // namespace zephlin
