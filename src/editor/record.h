#pragma once

#include <optional>
#include <string>

#include "core/level_record.h"

namespace zephlin {

/// The frames of the status banner.
enum class Banner { saved, loaded, verified, noLevel };

/// Replaces the banner that is showing by a new one, which rises from below the screen.
void showBanner(Game& game, Banner frame);

/// Writes the editor's level to the folder of its name. False, with nothing changed on the disk, when the level has
/// no valid name or the files cannot be written.
bool scr_saveleveleditor(Game& game);

/// The level in the folder of that name, decoded: nothing when the name is not valid, there is no such folder, it
/// holds neither file, or what it holds cannot be read.
std::optional<LevelRecord> readEditorLevel(const Game& game, const std::string& name);

/// Loads a decoded level into the editor room, replacing the stored things in it, and opens it in Play Mode. The
/// level takes the folder's name, then the stored name if that is a valid one.
void scr_loadleveleditor(Game& game, const std::string& folder, const LevelRecord& record);

/// Rebuilds the editor room around a decoded level: sizes the room, restarts it, and loads the level into it.
void reloadLevel(Game& game, const std::string& folder, LevelRecord record);

/// The fields of an empty, unnamed level in Build Mode. Its size in blocks, diamond time and format version stay.
void clearLevelFields(Game& game);

/// An empty level of the editor's room as it stands. Its size in blocks stays unless `toScreenSize`.
void resetLevel(Game& game, bool toScreenSize);

/// The editor's room for a level of its size in blocks, from the room's next start.
void sizeEditorRoom(Game& game);

}  // namespace zephlin
