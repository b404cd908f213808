/*
 * Saves, loads and resets the level in the editor, and holds the toolbar buttons for it. Saving
 * collects the room's header and objects and writes them to the folder of the level's name.
 * Loading takes a record that is already decoded and has to survive a room restart: reloadLevel
 * gives it to a persistent Reloader, which sets the room's size, restarts the room and fills it in
 * its next step. The name, size and mode live in the shared EditorState, so the order of
 * restarting, clearing and loading matters.
 */
#include "editor/record.h"

#include "core/music.h"
#include "core/rewards.h"
#include "core/text.h"
#include "editor/level_music.h"
#include "editor/record_names.h"
#include "editor/toolbar.h"
#include "platform/files/files.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

/// More than this many solid blocks, hazards and liquids other than lava make a level super detailed.
constexpr int kSuperDetailed = 333;

void grantSaveAchievements(Game& game) {
  grantAchievement(game, "MAKE_LEVEL");
  // Lava is taken off once from the sum of the groups. With 200 solid blocks, 100 hazards and 34
  // water cells the sum is 334, which is just enough; 333 is not.
  const int detail = game.count(o_hazard) + game.count(o_allliquids) + game.count(o_anyblock) - game.count(o_lava);
  if (detail > kSuperDetailed) grantAchievement(game, "SUPER_DETAILED_LEVEL");
}

/// Saves the level under its name.
class SaveButton : public PageButton {
 public:
  SaveButton() : PageButton(1, 0) {}

  void drawEnd(Game& game) override {
    // Shown just for a level without a name, which is a case where pressing the button could not
    // save.
    if (!hovered() || !building(game) || !game.editor.levelname.empty()) return;
    Canvas& canvas = game.draw;
    useFont(canvas, fnt_cool2);
    constexpr std::string_view kHint = "You cannot save a level without a name. Name your level first!";
    constexpr TextStyle kWrapped{.wrap = 400};
    const Vec2 at = game.mouse() + Vec2{16, 16};
    // A backing keeps the hint readable over the toolbar's edge and the level's blocks.
    const Vec2 size = canvas.measure(kHint, kWrapped);
    canvas.color = c_black;
    canvas.alpha = 0.7;
    canvas.rectangle({at.x - 6, at.y - 4, at.x + size.x + 6, at.y + size.y + 4});
    // Back to full strength before the text, which would otherwise be as faint as its backing.
    canvas.alpha = 1;
    canvas.color = c_white;
    canvas.text(at.x, at.y, kHint, kWrapped);
  }

 private:
  void press(Game& game) override {
    if (!editing(game)) return;
    if (!scr_saveleveleditor(game)) return showBanner(game, Banner::noLevel);
    // Ends text entry, during which the Selector ignores the wheel, the arrow keys and the digits.
    game.editor.writingmode = false;
    playSound(game, snd_hitboss);
    showBanner(game, Banner::saved);
    // Reached after a successful save, so a refused one earns nothing.
    grantSaveAchievements(game);
  }
};

/// Opens the dialog that chooses a level to load.
class LoadButton : public PageButton {
 public:
  LoadButton() : PageButton(1, 1) {}

 private:
  void press(Game& game) override {
    if (!building(game)) return;
    // The tutorial gives way to this dialog, whereas the dialog for naming waits until the
    // tutorial is gone.
    game.destroy(o_LETutorial);
    if (dialogOpen(game)) return;
    game.create(o_namelevelwhenloadingLE);
    playSound(game, snd_hitboss);
  }
};

/// Opens the dialog that names the level.
class NameButton : public PageButton {
 public:
  NameButton() : PageButton(1, 6) {}

 private:
  void press(Game& game) override {
    if (!editing(game) || tutorialShown(game)) return;
    game.create(o_namelevelLE);
    playSound(game, snd_hitboss);
  }
};

/// Carries a decoded level across a restart of the editor room, and loads it into the new room.
class Reloader : public Instance {
 public:
  // The size has to be set before the room is defined, and the room defined before the restart,
  // since a new layout applies from the room's next start. A record without a header keeps the
  // present size.
  void start(Game& game, std::string folder, LevelRecord record) {
    folder_ = std::move(folder);
    record_ = std::move(record);
    if (record_.header) {
      game.editor.LELevelWidthBlocks = record_.header->widthBlocks;
      game.editor.LELevelHeightBlocks = record_.header->heightBlocks;
    }
    sizeEditorRoom(game);
    game.restartRoom();
  }

  void step(Game& game) override {
    // The first step loads the level, and the one after it removes this object, whose work is then
    // done.
    if (loaded_) return game.destroy(*this);
    loaded_ = true;
    load(game);
  }

 private:
  void load(Game& game) {
    EditorState& editor = game.editor;
    scr_loadleveleditor(game, folder_, record_);
    editor.LEBuild = BuildPage::elements;
    editor.LES = 0;
    scr_LEChangeScenery(game);
    // The camera goes just when both sides equal the screen. A level as wide as the screen but
    // taller still needs it.
    if (editor.LELevelWidthBlocks == kScreenWidthBlocks && editor.LELevelHeightBlocks == kScreenHeightBlocks)
      game.destroy(o_smoothcamera);
    else
      game.ensure(o_smoothcamera, game.viewCorner().x + kScreenWidth / 2, game.viewCorner().y + kScreenHeight / 2);
    showLevelText(game);
    playSound(game, snd_hitboss);
    // Runs after the stored objects are placed, so nothing of these kinds is left over from before
    // or from the load.
    for (Kind kind : {o_player, o_LETutorial, o_enemyplayer, o_boredomblock, o_redparticle, o_yellowparticle,
                      o_greenparticle, o_blueparticle, o_whiteparticle})
      game.destroy(kind);
    scr_leveleditormusic(game);
    for (Kind counter : {o_deathcounter, o_timecounter, o_time}) game.ensure(counter);
    editor.naminglevel = false;
    // A loaded level has to be completed again before the publish dialog accepts it.
    editor.LEVerified = false;
  }

  std::string folder_;
  LevelRecord record_;
  bool loaded_ = false;
};

}  // namespace

void showBanner(Game& game, Banner frame) {
  // Removing the old banner first keeps two from overlapping.
  game.destroy(o_savedandloaded);
  // The enum value is the frame number, so Banner must keep the order of the sprite's frames:
  // saved is 0, noLevel is 3.
  game.create(o_savedandloaded, game.viewCorner() + Vec2{kScreenWidth / 2, 1000}).image_index = static_cast<int>(frame);
}

bool scr_saveleveleditor(Game& game) {
  const std::string& name = game.editor.levelname;
  // The name is tested first and the test ends the expression, so a bad name never becomes a path
  // to write to.
  return validLevelName(name) &&
         writeLevelRecord(game.files(), levelFolderPath(name), currentHeader(game), currentObjects(game));
}

std::optional<LevelRecord> readEditorLevel(const Game& game, const std::string& name) {
  if (!validLevelName(name) || !game.files().folderExists(levelFolderPath(name))) return std::nullopt;
  auto record = readLevelRecord(game.files(), game.kinds(), levelFolder(name));
  // A record that decodes but holds nothing counts as no level, so callers need just one test.
  return record && !record->empty() ? record : std::nullopt;
}

void scr_loadleveleditor(Game& game, const std::string& folder, const LevelRecord& record) {
  EditorState& editor = game.editor;
  showBanner(game, Banner::loaded);
  editor.LEMode = EditorMode::play;
  // The folder's name comes first, because adopting the header may replace it by the stored one;
  // the presence text below then shows the final name.
  editor.levelname = folder;
  if (record.header) adoptHeader(game, *record.header);
  game.presence().presence_set_details("Playing a Level - " + editor.levelname);
  // A record without objects still passes an empty list, so the call that replaces the room's
  // contents is made either way. The version is read here, after the header was adopted.
  placeStoredObjects(game, record.objects.value_or(std::vector<StoredObject>{}), editor.leveleditorversion);
}

void reloadLevel(Game& game, const std::string& folder, LevelRecord record) {
  game.create<Reloader>(o_levelreloadagain).start(game, folder, std::move(record));
}

void sizeEditorRoom(Game& game) {
  // Works on the existing layout and changes nothing but the size, so the room's other settings
  // carry over. The toolbar's height is added to that of the level's cells.
  RoomLayout layout = game.layoutOf(r_leveleditor);
  layout.size = {kCell * game.editor.LELevelWidthBlocks, kToolbarHeight + kCell * game.editor.LELevelHeightBlocks};
  game.defineRoom(std::move(layout));
}

void resetLevel(Game& game, bool toScreenSize) {
  EditorState& editor = game.editor;
  if (toScreenSize) {
    editor.LELevelWidthBlocks = kScreenWidthBlocks;
    editor.LELevelHeightBlocks = kScreenHeightBlocks;
    // Must come before the restart, which is when the new size takes effect.
    sizeEditorRoom(game);
  }
  game.restartRoom();
  // Drops text typed before the reset, so that it cannot end up in the emptied level.
  game.input.typed.clear();
  clearLevelFields(game);
}

void clearLevelFields(Game& game) {
  EditorState& editor = game.editor;
  editor.levelname.clear();
  editor.previoustext.clear();
  editor.leveleditorstring.clear();
  editor.LEBuild = BuildPage::elements;
  editor.naminglevel = false;
  editor.defaultcolorLE = ColorCode::red;
  editor.LEMode = EditorMode::build;
  // Set together with the editor's default colour, so that both start out the same.
  game.run.color = ColorCode::red;
  editor.LEBackground = Scenery::none;
  editor.LEStarRotation = 0;
  editor.LEbuttonpage = 1;
}

void addRecordButtons(Kinds& kinds) {
  kinds.add<SaveButton>(o_LESave).sprite(s_LESave);
  kinds.add<LoadButton>(o_LELoad).sprite(s_LELoad);
  kinds.add<NameButton>(o_LEName).sprite(s_LEName);
  // Persistent, because the object must outlive the restart that it asks for itself; the record it
  // carries would otherwise be lost.
  kinds.add<Reloader>(o_levelreloadagain).sprite({}).persistent();
}

}  // namespace zephlin
