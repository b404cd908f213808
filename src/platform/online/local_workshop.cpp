/*
 * Keeps Workshop items as numbered folders, each with a JSON record, and the player's
 * subscriptions as a list of item numbers. `create` writes an empty record, `submit` adds the
 * details and content to it, and the content makes the item installed and subscribed. Records are
 * read from disk on each call; only the subscriptions stay in memory. The record's "revision"
 * names the content folder in use, so the two must change together.
 */
#include "platform/online/local_workshop.h"

#include <algorithm>
#include <limits>

#include "platform/files/files.h"
#include "platform/files/json.h"
#include "platform/parse_number.h"

namespace zephlin {
namespace {

constexpr char kItemsFolder[] = "Steam/Workshop/";
constexpr char kLastItemPath[] = "Steam/last_item.json";
constexpr char kSubscriptionsPath[] = "Steam/subscriptions.json";
constexpr std::int64_t kFirstItem = 5'000'000'001;
constexpr int kIndent = 2;

std::string folderOf(ItemId item) { return kItemsFolder + std::to_string(item); }
std::string recordPath(ItemId item) { return folderOf(item) + "/item.json"; }
std::string contentFolder(ItemId item, std::int64_t revision) {
  return folderOf(item) + "/content-" + std::to_string(revision);
}

std::optional<Json> loadRecord(const Files& files, ItemId item) {
  auto record = loadJson(files, recordPath(item));
  // Callers set and read members by name, so a record that is a list or a plain value counts as
  // missing.
  if (record && !record->is_object()) record.reset();
  return record;
}

/// The counter covers items whose folder was deleted, and the folders cover a lost counter.
std::int64_t lastItem(const Files& files) {
  // Starts one below `kFirstItem`, so the first item created gets exactly that number. With a
  // counter of 5000000003 and a folder 5000000007, the result is 5000000007 and the next item is
  // 5000000008.
  std::int64_t last = std::max(kFirstItem - 1, jsonInteger(loadJson(files, kLastItemPath).value_or(Json()), "id"));
  for (const std::string& name : files.list(kItemsFolder))
    last = std::max(last, parseNumber<std::int64_t>(name).value_or(0));
  return last;
}

int count(const Json& record, const char* key) {
  // The upper limit is one below the largest int, so that `revision + 1` cannot overflow.
  return static_cast<int>(std::clamp<std::int64_t>(jsonInteger(record, key), 0, std::numeric_limits<int>::max() - 1));
}

void applyFields(const ItemUpdate& update, Json& record) {
  if (update.title) record["title"] = *update.title;
  if (update.description) record["description"] = *update.description;
  if (update.visibility) record["visibility"] = static_cast<int>(*update.visibility);
  if (update.tags) record["tags"] = *update.tags;
}

bool copyPreview(Files& files, const ItemUpdate& update) {
  // `update.preview` must be set; `storeUpdate` checks it before calling.
  const std::string& source = *update.preview;
  return files.copy(source, folderOf(update.item) + "/preview" + (source.ends_with(".png") ? ".png" : ".jpg"));
}

/// New content goes into a folder of its own, so the item stays whole until its record points there.
bool storeUpdate(Files& files, const ItemUpdate& update, Json& record) {
  const int revision = count(record, "revision");
  const std::string next = contentFolder(update.item, revision + 1);
  // Clears what an interrupted update may have left, so that old files do not mix with the new
  // content.
  files.removeFolder(next);
  if (update.content) record["revision"] = revision + 1;
  // The record is saved last, once everything it refers to is in place. From revision 3, new
  // content is copied to "content-4" and then the record is written with 4; if either step fails,
  // the stored record still says 3.
  const bool stored = (!update.content || files.copyFolder(*update.content, next)) &&
                      (!update.preview || copyPreview(files, update)) &&
                      saveJson(files, recordPath(update.item), record, kIndent);
  // Drops whichever folder the stored record does not name: the old one after success, the new one
  // after a failure.
  if (update.content) files.removeFolder(stored ? contentFolder(update.item, revision) : next);
  return stored;
}

}  // namespace

LocalWorkshop::LocalWorkshop(Files& files) : files_(&files) {
  const Json subscriptions = loadJson(files, kSubscriptionsPath).value_or(Json());
  for (const Json& entry : jsonList(subscriptions, "items")) {
    if (!entry.is_number_unsigned()) continue;
    const auto item = entry.get<ItemId>();
    // A list that names an item twice would give the player two rows of one level.
    if (std::ranges::count(subscribed_, item) == 0 && files.exists(recordPath(item))) subscribed_.push_back(item);
  }
  // A level that someone gave the player is an item folder put here by hand, which no list names yet.
  for (const std::string& name : files.list(kItemsFolder)) {
    const ItemId item = parseNumber<ItemId>(name).value_or(0);
    // The name must be the number's plain spelling. "007" would parse as 7, but the item's paths
    // would then lead to folder "7".
    const bool unlisted = item != 0 && name == std::to_string(item) && std::ranges::count(subscribed_, item) == 0;
    // Requiring content leaves out items that were created but never filled. The item is added in
    // memory only, until the next `subscribe` writes the whole list.
    if (unlisted && files.exists(recordPath(item)) && installInfo(item)) subscribed_.push_back(item);
  }
}

std::optional<ItemId> LocalWorkshop::create(std::string_view owner) {
  const std::int64_t last = lastItem(*files_);
  // One more would overflow.
  if (last == std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  const auto item = static_cast<ItemId>(last + 1);
  const Json record = {{"owner", owner}, {"title", ""},     {"tags", Json::array()},
                       {"votes_up", 0},  {"votes_down", 0}, {"banned", false}};
  // The counter goes first: if the record then fails to save, a number is skipped rather than
  // given out twice.
  if (!saveJson(*files_, kLastItemPath, {{"id", item}})) return std::nullopt;
  if (!saveJson(*files_, recordPath(item), record, kIndent)) return std::nullopt;
  return item;
}

bool LocalWorkshop::submit(const ItemUpdate& update, std::string_view changeNote) {
  auto record = loadRecord(*files_, update.item);
  if (!record) return false;
  // Changes only the copy in memory; the file stays as it was until `storeUpdate` saves it.
  applyFields(update, *record);
  (*record)["change_note"] = changeNote;
  return storeUpdate(*files_, update, *record) && (!update.content || subscribe(update.item));
}

bool LocalWorkshop::subscribe(ItemId item) {
  if (std::ranges::count(subscribed_, item) > 0) return true;
  subscribed_.push_back(item);
  if (saveJson(*files_, kSubscriptionsPath, {{"items", subscribed_}}, kIndent)) return true;
  // Undoes the addition, so the list in memory matches the file and a later call tries again.
  subscribed_.pop_back();
  return false;
}

std::optional<SteamReply> LocalWorkshop::details(ItemId item) const {
  const auto record = loadRecord(*files_, item);
  if (!record) return std::nullopt;
  SteamReply reply;
  reply.published_file_id = item;
  reply.title = jsonString(*record, "title");
  reply.description = jsonString(*record, "description");
  // Joins the tags with commas, so "race" and "hard" become "race,hard".
  for (const std::string& tag : jsonStrings(*record, "tags")) reply.tags += (reply.tags.empty() ? "" : ",") + tag;
  reply.votes_up = count(*record, "votes_up");
  reply.votes_down = count(*record, "votes_down");
  reply.banned = jsonFlag(*record, "banned");
  return reply;
}

std::optional<ItemInstallInfo> LocalWorkshop::installInfo(ItemId item) const {
  const std::string folder = contentFolder(item, count(loadRecord(*files_, item).value_or(Json()), "revision"));
  // The record alone does not make an item installed; the folder of its current revision must
  // exist.
  if (!files_->folderExists(folder)) return std::nullopt;
  return ItemInstallInfo{folder};
}

}  // namespace zephlin
