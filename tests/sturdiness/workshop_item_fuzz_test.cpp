#include <fmt/format.h>

#include <algorithm>

#include "platform/files/memory_files.h"
#include "platform/online/local_workshop.h"
#include "sturdiness/fuzzing.h"
#include "support/printers.h"

namespace zephlin {
namespace {

constexpr int kMostInputs = 20'000;
constexpr auto kBudget = std::chrono::seconds(4);
constexpr ItemId kItem = 77;
const std::string kItemFolder = fmt::format("Steam/Workshop/{}/", kItem);
/// Where each file of an input goes.
const std::map<std::string, std::string> kPlaces{{"item.json", kItemFolder + "item.json"},
                                                 {"subscriptions.json", "Steam/subscriptions.json"},
                                                 {"last_item.json", "Steam/last_item.json"}};

/// An item's folder on disk, with the content of two revisions, whichever its record names.
void putItem(MemoryFiles& files, const FuzzInput& input) {
  for (const auto& [name, text] : input) files.write(kPlaces.at(name), text);
  for (const char* revision : {"content-0", "content-1"})
    files.write(kItemFolder + revision + "/LevelEditor.sav", "{}");
  files.write("Made/LevelEditor.sav", "{}");
}

/// What the stand-in promises of an item it lists. A record it cannot read gives no details, and the item's row waits
/// for them; details that it gives are of that item, with no count below zero, and content lies in the item's folder.
std::string faultOfListed(const LocalWorkshop& workshop, ItemId item) {
  if (const auto details = workshop.details(item)) {
    if (details->published_file_id != item) return "details of another item";
    if (details->votes_up < 0 || details->votes_down < 0) return "a count below zero";
  }
  const std::string inside = fmt::format("Steam/Workshop/{}/content-", item);
  if (const auto install = workshop.installInfo(item))
    if (!install->folder.starts_with(inside) || install->folder.find("..") != std::string::npos)
      return "content outside the item's folder";
  return "";
}

/// Lists, changes and adds items in a folder whose records are damaged; empty when the stand-in kept its word.
std::string fault(const FuzzInput& input) {
  MemoryFiles files;
  putItem(files, input);
  LocalWorkshop workshop(files);
  const std::vector<ItemId> listed = workshop.subscribed();
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (std::count(listed.begin(), listed.end(), listed[i]) > 1) return "an item listed twice";
    if (std::string wrong = faultOfListed(workshop, listed[i]); !wrong.empty()) return wrong;
  }
  if (workshop.submit({.item = kItem, .title = "Kept", .tags = {{"Easy"}}, .content = "Made"}, "again")) {
    const auto details = workshop.details(kItem);
    if (!details || details->title != "Kept" || details->tags != "Easy") return "an update taken that was not kept";
    if (std::ranges::count(workshop.subscribed(), kItem) != 1) return "an updated item not listed once";
  }
  if (const auto made = workshop.create("Ada")) {
    if (*made == kItem || std::ranges::count(listed, *made) > 0) return "a new item with a taken number";
    if (!workshop.details(*made)) return "a new item without a record";
  }
  return "";
}

TEST(WorkshopItemFuzz, NoItemRecordCrashesHangsOrListsWhatCannotBePlayed) {
  const FuzzTarget target{
      // Folders as the stand-in leaves them, and every input that once made it fail.
      .corpus = "sturdiness/items/corpus",
      .failed = "sturdiness/items/failed",
      .files = {"item.json", "subscriptions.json", "last_item.json"},
      .read = fault,
  };
  const int tried = fuzz(target, kBudget, kMostInputs);
  RecordProperty("inputs", tried);
  EXPECT_GT(tried, 100);
}

}  // namespace
}  // namespace zephlin
