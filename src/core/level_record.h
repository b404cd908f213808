#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace zephlin {

// A level made in the editor is a record of two files: the header `OtherLevelEditor.sav` (INI, section "Other LE")
// and the object list `LevelEditor.sav` (JSON, then one NUL byte). The editor, Workshop play and the calendar read
// them through `readLevelRecord`, so that a stranger's file meets the same bounds wherever it is opened.

inline constexpr std::string_view kLevelsFolder = "LevelEditor Files";
inline constexpr std::string_view kHeaderFile = "OtherLevelEditor.sav";
inline constexpr std::string_view kObjectListFile = "LevelEditor.sav";
inline constexpr int kLongestLevelName = 40;
/// `leveleditormusic` when the header names no track that can be played.
inline constexpr int kNoTrack = -1;

/// Where a record's two files lie: their names follow this prefix, which is a folder ending in "/", or for the
/// calendar's shipped levels a folder and a room's name.
struct RecordPlace {
  std::string prefix;

  std::string header() const { return prefix + std::string(kHeaderFile); }
  std::string objects() const { return prefix + std::string(kObjectListFile); }
};

/// 1 to 40 characters of UTF-8 that name one folder inside `LevelEditor Files/`: no control character, no slash or
/// backslash, and no dot in front, which would hide the folder and is where files in the making live.
bool validLevelName(std::string_view name);
/// "LevelEditor Files/" and the name; meant for valid names only.
std::string levelFolderPath(std::string_view name);
inline RecordPlace levelFolder(std::string_view name) { return {levelFolderPath(name) + '/'}; }

/// The header's settings, each held to its range.
struct LevelHeader {
  std::string text;
  int music = kNoTrack;
  int version = 1;
  std::string name;  ///< Empty when the stored one is not a valid level name.
  ColorCode startColor = ColorCode::red;
  Scenery scenery = Scenery::none;
  double starRotation = 0;
  double diamondTime = 35;
  int widthBlocks = kScreenWidthBlocks;
  int heightBlocks = kScreenHeightBlocks;
};

/// One record of the object list. The frame and the scales are stored from version 2 on.
struct StoredObject {
  Kind kind;
  Vec2 at;
  double frame = 0;
  double xscale = 1;
  double yscale = 1;
  std::uint32_t id = 0;
};

/// What a folder holds; a missing file is left empty.
struct LevelRecord {
  std::optional<LevelHeader> header;
  std::optional<std::vector<StoredObject>> objects;

  bool empty() const { return !header && !objects; }
};

/// Nothing when a file is there but is too large or cannot be decoded. Records naming a kind that is not stored, or
/// without a finite "x" and "y", are skipped.
std::optional<LevelRecord> readLevelRecord(const Files& files, const Kinds& kinds, const RecordPlace& place);
/// Writes both files of the folder together. False, with the old record left as it was, when that fails.
bool writeLevelRecord(Files& files, std::string_view folder, const LevelHeader& header,
                      const std::vector<StoredObject>& objects);

std::string headerText(const LevelHeader& header);
std::string objectListText(const std::vector<StoredObject>& objects, int version);

/// The editor's level as it stands: its settings, and every stored instance, deactivated ones woken first.
LevelHeader currentHeader(const Game& game);
std::vector<StoredObject> currentObjects(Game& game);
/// Takes the header's settings into the editor state; the stored name only if it is valid.
void adoptHeader(Game& game, const LevelHeader& header);
/// `base` made the room of the editor state's level for play outside the editor: sized for it, with the camera that a
/// level larger than the screen needs, and the star heading and scenery of its header in place of any it had.
RoomLayout levelRoomLayout(RoomLayout base, const EditorState& level);
/// Replaces the room's stored instances by these. Each is made at (0, 0) and then placed, and from version 2 on given
/// its frame and scales.
void placeStoredObjects(Game& game, const std::vector<StoredObject>& objects, int version);

}  // namespace zephlin
