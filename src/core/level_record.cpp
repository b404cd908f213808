/*
 * Reads and writes an editor level as an ini header and a JSON object list, and carries the same
 * data to and from the running game. Reading checks sizes first, brings numbers into range and
 * drops records that lack a usable kind or position. For saving, `currentHeader` and
 * `currentObjects` supply what `writeLevelRecord` writes. For loading, `adoptHeader` fills the
 * editor state that `levelRoomLayout` builds the room from, and `placeStoredObjects` then replaces
 * the objects. The version decides whether frames and scales are written and applied.
 */
#include "core/level_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/files/files.h"
#include "platform/files/ini.h"
#include "platform/files/json.h"
#include "platform/graphics/utf8.h"

namespace zephlin {
namespace {

constexpr std::string_view kSection = "Other LE";
constexpr std::string_view kRootKey = "ROOT";

// What a file may hold. A level of 100 x 100 cells, filled on both pages and with every one-way block's marker, has
// some 30,000 records in about 3 MiB; the bounds leave room above that and keep a stranger's file from costing more.
constexpr std::size_t kLargestHeader = 64 << 10;
constexpr std::size_t kLargestObjectList = 24 << 20;
// Only records that are kept count toward this.
constexpr std::size_t kMostRecords = 100'000;
/// A record is three levels deep; anything deeper is skipped, and a file nested beyond this is refused.
constexpr int kDeepestNesting = 32;

constexpr int kLastTrack = 30;
constexpr int kLastVersion = 2;
constexpr int kWidestLevel = 100;
constexpr int kHighestLevel = 100;
constexpr double kLongestDiamondTime = 999;
constexpr double kFullCircle = 360;
constexpr double kBlock = 32;
// Where a stored thing may stand: the largest level's room, and a screen around it.
constexpr double kLeftmost = -kScreenWidth;
constexpr double kRightmost = kBlock * kWidestLevel + kScreenWidth;
constexpr double kTopmost = -kScreenHeight;
// The largest room is 64 + 32 * 100 = 3264 high; the 64 is the strip that `levelRoomLayout` adds
// to the rows of blocks.
constexpr double kBottommost = 64 + kBlock * kHighestLevel + kScreenHeight;
/// Enough for a liquid across the largest room.
constexpr double kLargestScale = 16;
constexpr double kLastFrame = 1000;

double clamped(double value, double low, double high) { return std::clamp(value, low, high); }

// Clamping comes before rounding, so a huge number never reaches the conversion to `int`. As both
// ends are whole, rounding cannot leave the range.
int wholeWithin(double value, int low, int high) { return static_cast<int>(std::lround(clamped(value, low, high))); }

/// The music of the header: a track 0 to 30, anything above 30 as 31 (which plays the editor's own), or none.
int trackOf(const Ini& ini) {
  // The fallback makes a missing entry end up as no track. Of the numbers, 7 stays 7, while 7.5
  // and -1 give none and 45 gives 31.
  const double number = ini.real(kSection, "Music", std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(number) || number < 0 || number != std::floor(number)) return kNoTrack;
  return number > kLastTrack ? kLastTrack + 1 : static_cast<int>(number);
}

LevelHeader parseHeader(const Ini& ini) {
  const auto number = [&](std::string_view key, double fallback, double low, double high) {
    return clamped(ini.real(kSection, key, fallback), low, high);
  };
  LevelHeader header;
  header.text = ini.text(kSection, "Text");
  header.music = trackOf(ini);
  // There are just two formats to tell apart: 1.5 or 7 is read as 2, and 0 as 1.
  header.version = ini.real(kSection, "Version", 1) > 1 ? kLastVersion : 1;
  // A name that fails the check is left out. `adoptHeader` keeps the editor's present name when it
  // gets an empty one.
  if (std::string name = ini.text(kSection, "Name"); validLevelName(name)) header.name = std::move(name);
  // The number is clamped before the cast, so the colour's code is 0 to 4 whatever the file says;
  // the scenery below is held to 0 to 2.
  header.startColor = static_cast<ColorCode>(wholeWithin(ini.real(kSection, "Default Starting Color", 0), 0, 4));
  header.scenery = static_cast<Scenery>(wholeWithin(ini.real(kSection, "Background", 0), 0, 2));
  header.starRotation = number("Star Rotation", 0, 0, kFullCircle);
  header.diamondTime = number("Diamond Medal Time", 35, 0, kLongestDiamondTime);
  header.widthBlocks =
      wholeWithin(ini.real(kSection, "Level Width Blocks", kScreenWidthBlocks), kScreenWidthBlocks, kWidestLevel);
  header.heightBlocks =
      wholeWithin(ini.real(kSection, "Level Height Blocks", kScreenHeightBlocks), kScreenHeightBlocks, kHighestLevel);
  return header;
}

/// Reads the object list as it streams past, so that no document of a stranger's size is ever built.
class ObjectListReader {
 public:
  using Json = nlohmann::json;

  // The kinds are held by reference and must outlive the reader.
  explicit ObjectListReader(const Kinds& kinds) : kinds_(kinds) {}

  // Values without a number still pass through `value`, which ignores them and returns true to let
  // the parser go on.
  bool null() { return value(); }
  bool boolean(bool) { return value(); }
  bool number_integer(Json::number_integer_t number) { return value(static_cast<double>(number)); }
  bool number_unsigned(Json::number_unsigned_t number) { return value(static_cast<double>(number)); }
  bool number_float(Json::number_float_t number, const Json::string_t&) { return value(number); }
  bool binary(Json::binary_t&) { return value(); }

  bool string(Json::string_t& text) {
    if (inRecord() && key_ == "obj") {
      const Kind kind = kinds_.find(text);
      // An unknown name, or a kind that a level may not place, leaves the kind empty, and
      // `finishRecord` then drops the record. If "obj" is repeated, the last one holds.
      record_.kind = kind && kinds_.countsAs(kind, o_leveleditorloadplacement) ? kind : Kind();
    }
    return value();
  }

  // `depth_` counts the containers already open: 0 before the root, 1 inside it, 2 inside the
  // "ROOT" list. An object opening at 2 is therefore a record, and its own fields are at depth 3.
  bool start_object(std::size_t) {
    if (depth_ == 0) rootIsObject_ = true;
    // Everything is cleared for each record, or one without an "x" would take over its
    // predecessor's.
    if (inList_ && depth_ == 2) record_ = {}, recordOpen_ = true, hasX_ = hasY_ = false;
    return enter();
  }

  bool end_object() {
    --depth_;
    // The depth has just been lowered, so only the record's own closing brace arrives here at 2.
    // An object nested in a record comes back to 3 and finishes nothing.
    if (recordOpen_ && depth_ == 2) finishRecord();
    // Returning false ends the parse, so a list with too many records is refused as a whole, not
    // cut short.
    return objects_.size() <= kMostRecords;
  }

  bool start_array(std::size_t) {
    if (depth_ == 1 && key_ == kRootKey) {
      inList_ = sawList_ = true;
      // If the root has a second "ROOT" list, it replaces the first.
      objects_.clear();
    }
    return enter();
  }

  bool end_array() {
    --depth_;
    // Arrays nested within the list close at a greater depth and leave it open.
    if (depth_ == 1) inList_ = false;
    return true;
  }

  bool key(Json::string_t& name) {
    // Keys inside nested containers are passed over, so they cannot replace the name of the field
    // being read.
    if (depth_ == 1 || inRecord()) key_ = name;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  /// Nothing unless the text was an object with a "ROOT" list.
  std::optional<std::vector<StoredObject>> result() {
    if (!rootIsObject_ || !sawList_) return std::nullopt;
    // The list is moved out, so a reader can give its result only once.
    return std::move(objects_);
  }

 private:
  bool inRecord() const { return recordOpen_ && depth_ == 3; }
  bool enter() { return ++depth_ <= kDeepestNesting; }

  // The default NaN stands for a value that is no number and changes nothing. Numbers deeper than
  // the record itself are skipped too: "x":[5] sets no position. Scales are limited at once, so 40
  // becomes 16, while coordinates wait for `finishRecord`.
  bool value(double number = std::numeric_limits<double>::quiet_NaN()) {
    if (!inRecord() || !std::isfinite(number)) return true;
    if (key_ == "x") record_.at.x = number, hasX_ = true;
    if (key_ == "y") record_.at.y = number, hasY_ = true;
    if (key_ == "imageindex") record_.frame = clamped(number, 0, kLastFrame);
    if (key_ == "xscale") record_.xscale = clamped(number, -kLargestScale, kLargestScale);
    if (key_ == "yscale") record_.yscale = clamped(number, -kLargestScale, kLargestScale);
    return true;
  }

  void finishRecord() {
    recordOpen_ = false;
    // Such a record is dropped by itself, and the rest of the list is still used.
    if (!record_.kind || !hasX_ || !hasY_) return;
    record_.at = {clamped(record_.at.x, kLeftmost, kRightmost), clamped(record_.at.y, kTopmost, kBottommost)};
    objects_.push_back(record_);
  }

  const Kinds& kinds_;
  std::vector<StoredObject> objects_;
  StoredObject record_;
  std::string key_;
  int depth_ = 0;
  bool inList_ = false;
  bool recordOpen_ = false;
  bool rootIsObject_ = false;
  bool sawList_ = false;
  bool hasX_ = false;
  bool hasY_ = false;
};

std::optional<std::vector<StoredObject>> parseObjectList(std::string_view text, const Kinds& kinds) {
  // `objectListText` ends its text with a zero byte, which is not JSON, so the text is cut there.
  // Without one, `find` gives `npos` and `substr` keeps everything.
  text = text.substr(0, text.find('\0'));
  ObjectListReader reader(kinds);
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) return std::nullopt;
  return reader.result();
}

/// JSON has no other numbers.
double finite(double number) { return std::isfinite(number) ? number : 0; }

/// The number of characters, or nothing when the text is not UTF-8.
std::optional<std::size_t> charactersIn(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::size_t count = 0;
  while (!text.empty()) {
    // This shortens `text`, which is what moves the loop forward. The character's bytes are kept
    // for the comparison below.
    const std::string_view bytes = takeCharacterBytes(text);
    std::string_view again = bytes;
    // 0xFFFD stands for bytes that could not be decoded, but a text may also contain that very
    // character. Only its proper three bytes are accepted.
    if (takeCharacter(again) == 0xFFFD && bytes != kReplacement) return std::nullopt;
    ++count;
  }
  return count;
}

/// The camera of large levels puts these to sleep outside the view; asleep, they would be neither stored nor removed.
void wakeStoredKinds(Game& game) {
  for (Kind group : {o_anyblock, o_anyitem, o_anybackgroundblock}) game.activate(group);
}

}  // namespace

bool validLevelName(std::string_view name) {
  // The name becomes a folder in `levelFolderPath`, so it may hold no separator. Refusing a
  // leading dot also rules out "." and "..".
  if (name.empty() || name.starts_with('.') || name.find_first_of("/\\") != std::string_view::npos) return false;
  // Without the cast, the bytes of non-ASCII characters would be negative where `char` is signed,
  // and would pass for control characters.
  if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) return false;
  const auto characters = charactersIn(name);
  // The limit is in characters, not bytes, so an accented letter of two bytes counts once.
  return characters && *characters <= kLongestLevelName;
}

std::string levelFolderPath(std::string_view name) { return fmt::format("{}/{}", kLevelsFolder, name); }

std::optional<LevelRecord> readLevelRecord(const Files& files, const Kinds& kinds, const RecordPlace& place) {
  // Sizes are looked at first, so that a huge file is never read in.
  const auto headerSize = files.size(place.header()), listSize = files.size(place.objects());
  if (headerSize > kLargestHeader || listSize > kLargestObjectList) return std::nullopt;
  LevelRecord record;
  if (const auto text = headerSize ? files.read(place.header()) : std::nullopt)
    record.header = parseHeader(Ini::parse(*text));
  // A list that is not there leaves `objects` unset and the record still counts. One that is there
  // but cannot be parsed fails the whole record.
  if (const auto text = listSize ? files.read(place.objects()) : std::nullopt) {
    record.objects = parseObjectList(*text, kinds);
    if (!record.objects) return std::nullopt;
  }
  return record;
}

// The section and keys must match those in `parseHeader` and `trackOf`, or a saved setting would
// come back as its fallback.
std::string headerText(const LevelHeader& header) {
  Ini ini;
  ini.setText(kSection, "Text", header.text);
  ini.setText(kSection, "Music", header.music == kNoTrack ? "" : std::to_string(header.music));
  ini.setText(kSection, "Version", std::to_string(header.version));
  ini.setText(kSection, "Name", header.name);
  ini.setReal(kSection, "Default Starting Color", static_cast<int>(header.startColor));
  ini.setReal(kSection, "Background", static_cast<int>(header.scenery));
  ini.setReal(kSection, "Star Rotation", header.starRotation);
  ini.setReal(kSection, "Diamond Medal Time", header.diamondTime);
  ini.setReal(kSection, "Level Width Blocks", header.widthBlocks);
  ini.setReal(kSection, "Level Height Blocks", header.heightBlocks);
  return ini.toText();
}

std::string objectListText(const std::vector<StoredObject>& objects, int version) {
  // This is only an estimate that spares the string from growing again and again; longer records
  // still fit.
  constexpr std::size_t kRecordBytes = 96;
  std::string text;
  text.reserve(16 + objects.size() * kRecordBytes);
  auto out = std::back_inserter(text);
  fmt::format_to(out, "{{\"{}\":[", kRootKey);
  for (const StoredObject& object : objects) {
    // The first object is known by its address, and each later one gets a comma in front.
    if (&object != objects.data()) text += ',';
    fmt::format_to(out, "{{\"obj\":\"{}\",\"x\":{},\"y\":{}", object.kind.text(), finite(object.at.x),
                   finite(object.at.y));
    // The "id" is written for version 2, but `ObjectListReader` does not take it back in.
    if (version > 1)
      fmt::format_to(out, ",\"imageindex\":{},\"xscale\":{},\"yscale\":{},\"id\":{}", finite(object.frame),
                     finite(object.xscale), finite(object.yscale), object.id);
    text += '}';
  }
  text += "]}";
  text += '\0';
  return text;
}

bool writeLevelRecord(Files& files, std::string_view folder, const LevelHeader& header,
                      const std::vector<StoredObject>& objects) {
  // The list follows the version in the header written beside it, since `placeStoredObjects` is
  // told by version whether frames and scales apply.
  return files.writeTogether(folder, {{std::string(kHeaderFile), headerText(header)},
                                      {std::string(kObjectListFile), objectListText(objects, header.version)}});
}

LevelHeader currentHeader(const Game& game) {
  const EditorState& editor = game.editor;
  return {
      .text = editor.leveleditorstring,
      .music = editor.leveleditormusic,
      .version = editor.leveleditorversion,
      .name = editor.levelname,
      .startColor = editor.defaultcolorLE,
      .scenery = editor.LEBackground,
      .starRotation = editor.LEStarRotation,
      .diamondTime = editor.LEDiamondMedalTime,
      .widthBlocks = editor.LELevelWidthBlocks,
      .heightBlocks = editor.LELevelHeightBlocks,
  };
}

std::vector<StoredObject> currentObjects(Game& game) {
  wakeStoredKinds(game);
  std::vector<StoredObject> objects;
  // The values are given by position, so their order must follow the members of `StoredObject`.
  for (const Instance* instance : game.all(o_leveleditorloadplacement))
    objects.push_back({instance->kind(), instance->position(), instance->image_index, instance->image_xscale,
                       instance->image_yscale, instance->id().serial});
  return objects;
}

void adoptHeader(Game& game, const LevelHeader& header) {
  EditorState& editor = game.editor;
  editor.leveleditorstring = header.text;
  editor.leveleditormusic = header.music;
  editor.leveleditorversion = header.version;
  if (!header.name.empty()) editor.levelname = header.name;
  editor.defaultcolorLE = header.startColor;
  editor.LEBackground = header.scenery;
  editor.LEStarRotation = header.starRotation;
  editor.LEDiamondMedalTime = header.diamondTime;
  editor.LELevelWidthBlocks = header.widthBlocks;
  editor.LELevelHeightBlocks = header.heightBlocks;
}

RoomLayout levelRoomLayout(RoomLayout base, const EditorState& level) {
  constexpr double kStrip = 64;
  // `base` is a copy and may be edited. Its own helpers are removed first, so that those added
  // below appear once, and only if this level calls for them.
  std::erase_if(base.placements, [](const Placement& placement) {
    return placement.kind.isAnyOf(o_smoothcamera, o_customstarbackground, o_lightbeamspawner, o_towerbackground);
  });
  // A level of 40 x 20 blocks gives a room of 1280 x 704, as 20 * 32 = 640 and the strip adds 64.
  base.size = {kBlock * level.LELevelWidthBlocks, kStrip + kBlock * level.LELevelHeightBlocks};
  const auto set = [](std::string_view field, double value) {
    return std::vector<SetupStep>{{.action = SetupStep::Action::set, .field = std::string(field), .value = {value}}};
  };
  // One direction beyond the screen is enough to need the camera.
  if (level.LELevelHeightBlocks > kScreenHeightBlocks || level.LELevelWidthBlocks > kScreenWidthBlocks)
    base.placements.push_back({.kind = o_smoothcamera});
  if (level.LEStarRotation != 0)
    base.placements.push_back({.kind = o_customstarbackground, .setup = set("customdirection", level.LEStarRotation)});
  // The first beam comes at once.
  if (level.LEBackground == Scenery::lightBeams)
    base.placements.push_back({.kind = o_lightbeamspawner, .setup = set("timer", 1)});
  if (level.LEBackground == Scenery::tower)
    base.placements.push_back({.kind = o_towerbackground, .position = {-230, 0}});
  return base;
}

void placeStoredObjects(Game& game, const std::vector<StoredObject>& objects, int version) {
  wakeStoredKinds(game);
  // The old objects must go before the first new one is created, because this loop would find the
  // new ones as well.
  for (Instance* old : game.all(o_leveleditorloadplacement)) game.destroySilently(*old);
  for (const StoredObject& object : objects) {
    Instance& instance = game.create(object.kind);
    // An instance can be gone as soon as it is created, as `WorldSplit` shows, and then there is
    // nothing to place.
    if (!instance.alive()) continue;
    instance.moveTo(object.at);
    // Version 1 lists are written without frames and scales, so the instance keeps the values it
    // was created with.
    if (version <= 1) continue;
    instance.image_index = object.frame;
    instance.image_xscale = object.xscale;
    instance.image_yscale = object.yscale;
  }
}

}  // namespace zephlin
