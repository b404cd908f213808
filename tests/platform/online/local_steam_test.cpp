#include "platform/online/local_steam.h"

#include <gtest/gtest.h>

#include "platform/files/disk_files.h"
#include "platform/files/json.h"
#include "platform/files/memory_files.h"
#include "support/mangler.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

// Needs a request made since the last poll, since back() on an empty list is undefined. Older
// replies are dropped with it.
SteamReply lastReply(Steam& steam) { return steam.poll().back(); }

/// A board's rows as "1 ada 900, 2 bob 950, ".
std::string rows(Steam& steam, const char* board, BoardRange range = BoardRange::global, int first = 1, int last = 50) {
  steam.DownloadLeaderboardEntries(board, range, first, last);
  const Json answer = parseJson(lastReply(steam).entries).value();
  std::string text;
  for (const Json& row : answer["entries"]) {
    text += row["rank"].dump() + " " + jsonString(row, "name") + " " + row["score"].dump() + ", ";
  }
  return text;
}

// Gathers the changes under a handle; the reply belongs to the submit at the end. The paths are
// relative to the same files that the Steam object works on.
SteamReply submit(Steam& steam, ItemId item) {
  const ItemUpdateHandle update = steam.StartItemUpdate(steam.GetAppID(), item);
  steam.SetItemTitle(update, "Tower");
  steam.SetItemTags(update, {"Levels", "Big Level"});
  steam.SetItemPreview(update, "Tower/thumb.jpg");
  steam.SetItemContent(update, "Tower/");
  steam.SubmitItemUpdate(update, "Version 1.0");
  return lastReply(steam);
}

// Gives 0 if the item could not be created.
ItemId create(Steam& steam) {
  steam.CreateItem(steam.GetAppID(), ItemType::community);
  return lastReply(steam).published_file_id;
}

void writeLevel(Files& files, const char* objects) {
  files.write("Tower/LevelEditor.sav", objects);
  files.write("Tower/thumb.jpg", "picture");
}

class LocalSteamTest : public testing::Test {
 protected:
  // Opens the same files as a later run of the game would, under any user's name.
  LocalSteam restarted(const char* user = "ada") { return {files, user, {}}; }

  MemoryFiles files;
  // Uses files, so it has to be declared after it.
  LocalSteam steam = restarted();
};

TEST_F(LocalSteamTest, AchievementsAreStoredAtOnceAndCanBeReset) {
  steam.SetAchievement("WORLD_1");
  EXPECT_TRUE(restarted().GetAchievement("WORLD_1"));
  EXPECT_FALSE(restarted().GetAchievement("WORLD_2"));
  // False leaves the achievements alone; true clears them too, in memory and in the stored file.
  steam.ResetAllStats(false);
  EXPECT_TRUE(steam.GetAchievement("WORLD_1"));
  steam.ResetAllStats(true);
  EXPECT_FALSE(steam.GetAchievement("WORLD_1") || restarted().GetAchievement("WORLD_1"));
}

TEST_F(LocalSteamTest, BoardsKeepEachUsersBestInTheirOwnOrder) {
  for (const char* board : {"Endless Run", "Old School Endless Run", "../Ladder Challenge Time"}) {
    // The best score is neither first nor last, so a board that kept either of those would fail:
    // 30 wins on the first two boards, 10 on the third.
    for (const int score : {20, 10, 30, 25}) steam.UploadLeaderboardScore(board, score);
    // Comes from another LocalSteam, so steam sees bob's score only if it looks at the stored
    // board again.
    restarted("bob").UploadLeaderboardScore(board, 15);
  }
  EXPECT_EQ(rows(steam, "Endless Run"), "1 ada 30, 2 bob 15, ");
  EXPECT_EQ(rows(steam, "Old School Endless Run"), "1 ada 30, 2 bob 15, ");
  // Asking for descending order does not turn round a board that already exists with the lowest
  // score first.
  steam.FindOrCreateLeaderboard("../Ladder Challenge Time", BoardOrder::descending, BoardDisplay::milliseconds);
  EXPECT_EQ(rows(steam, "../Ladder Challenge Time"), "1 ada 10, 2 bob 15, ");
  EXPECT_EQ(rows(steam, "Unplayed"), "");
}

TEST_F(LocalSteamTest, DownloadsARangeOfRanksOrTheUsersNeighbours) {
  // All scores are equal, so the ranks follow the order of upload.
  for (const char* user : {"a", "b", "c"}) restarted(user).UploadLeaderboardScore("CL_1", 5);
  // ada has no score yet, so there is no place to look around.
  EXPECT_EQ(rows(steam, "CL_1", BoardRange::aroundUser, -4, 5), "");
  steam.UploadLeaderboardScore("CL_1", 5);
  // Counted from ada's rank of 4: the range is 3 to 9, of which 3 and 4 exist.
  EXPECT_EQ(rows(steam, "CL_1", BoardRange::aroundUser, -1, 5), "3 c 5, 4 ada 5, ");
  // Ranks below 1 are skipped, not counted.
  EXPECT_EQ(rows(steam, "CL_1", BoardRange::global, -9, 2), "1 a 5, 2 b 5, ");
}

TEST_F(LocalSteamTest, RepliesComeOnceAndInOrder) {
  const SteamRequest upload = steam.UploadLeaderboardScore("CL_1", 5);
  // There is no item 0, but a request that fails gets its reply in turn like any other.
  const SteamRequest details = steam.RequestUGCDetails(0, 60);
  const auto replies = steam.poll();
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_TRUE(replies[0].id == upload && replies[0].ok());
  EXPECT_TRUE(replies[1].id == details && !replies[1].ok());
  EXPECT_TRUE(steam.poll().empty());
}

TEST_F(LocalSteamTest, RequestsFailWhenLoggedOffOrTheDiskIsFull) {
  for (const bool full : {false, true}) {
    // One cause at a time: first logged off with room on the disk, then logged on with a full one.
    steam.setLoggedOn(full);
    files.setFull(full);
    steam.UploadLeaderboardScore("CL_1", 5);
    EXPECT_FALSE(lastReply(steam).ok());
    EXPECT_EQ(create(steam), 0u);
  }
  files.setFull(false);
  steam.setInitialised(false);
  steam.SetAchievement("WORLD_1");
  EXPECT_FALSE(steam.BLoggedOn());
  // Neither the failed requests nor the achievement set while not initialised left a file.
  EXPECT_TRUE(files.list("").empty());
}

TEST(LocalSteam, PublishingInstallsACopyWhoseRecordCanBeEdited) {
  TempFolder temp;
  DiskFiles files(temp.path());
  writeLevel(files, "first");
  LocalSteam author(files, "ada", {});
  const ItemId item = create(author);
  ASSERT_TRUE(submit(author, item).ok());
  // Changes the author's folder after publishing; the installed copy must still say "first".
  writeLevel(files, "second");

  const std::string recordPath = "Steam/Workshop/" + std::to_string(item) + "/item.json";
  Json record = loadJson(files, recordPath).value();
  // Votes and a ban set by hand in the record have to show up in the details of the next run.
  record.update({{"votes_up", 3}, {"banned", true}});
  saveJson(files, recordPath, record);

  LocalSteam steam(files, "ada", {});
  EXPECT_EQ(steam.GetSubscribedItems(), std::vector{item});
  EXPECT_EQ(files.read(steam.GetItemInstallInfo(item).value().folder + "/LevelEditor.sav"), "first");
  steam.RequestUGCDetails(item, 30);
  const SteamReply details = lastReply(steam);
  EXPECT_EQ(std::tie(details.published_file_id, details.title, details.tags, details.votes_up, details.banned),
            std::make_tuple(item, "Tower", "Levels,Big Level", 3, true));
}

TEST_F(LocalSteamTest, AnItemFolderPutInByHandIsSubscribedOnceItHasContent) {
  const ItemId published = create(steam);
  writeLevel(files, "objects");
  ASSERT_TRUE(submit(steam, published).ok());
  // Item 7 has both a record and content. Item 8 lacks content, 9 lacks a record, and 010 is not
  // how the number 10 is written, so these three are passed over.
  files.write("Steam/Workshop/7/item.json", R"({"title": "Gift", "tags": ["Levels", "Easy"]})");
  files.write("Steam/Workshop/7/content-0/LevelEditor.sav", "given");
  files.write("Steam/Workshop/8/item.json", R"({"title": "No content"})");
  files.write("Steam/Workshop/9/content-0/LevelEditor.sav", "no record");
  files.write("Steam/Workshop/010/item.json", R"({"title": "Not its own name"})");
  files.write("Steam/Workshop/010/content-0/LevelEditor.sav", "stray");

  LocalSteam given = restarted();
  EXPECT_EQ(given.GetSubscribedItems(), (std::vector<ItemId>{published, 7}));
  EXPECT_EQ(files.read(given.GetItemInstallInfo(7).value().folder + "/LevelEditor.sav"), "given");
  given.RequestUGCDetails(7, 30);
  const SteamReply details = lastReply(given);
  EXPECT_EQ(std::tie(details.published_file_id, details.title, details.tags),
            std::make_tuple(ItemId{7}, "Gift", "Levels,Easy"));
}

TEST_F(LocalSteamTest, AFailedSubmitChangesNothing) {
  const ItemId item = create(steam);
  // Nothing has been written to Tower yet, so there is neither content nor a preview to publish.
  EXPECT_FALSE(submit(steam, item).ok());
  EXPECT_EQ(steam.GetNumSubscribedItems(), 0);
  writeLevel(files, "first");
  ASSERT_TRUE(submit(steam, item).ok());

  writeLevel(files, "second");
  // The new content is there, but the missing preview has to fail the submit as a whole and leave
  // the installed copy as it was.
  files.remove("Tower/thumb.jpg");
  EXPECT_FALSE(submit(steam, item).ok());
  EXPECT_EQ(files.read(steam.GetItemInstallInfo(item).value().folder + "/LevelEditor.sav"), "first");
}

TEST_F(LocalSteamTest, ItemIdsAreNeverReused) {
  const ItemId first = create(steam);
  // Takes the items away but leaves last_item.json, from which the next id must follow.
  files.removeFolder("Steam/Workshop");
  const ItemId second = create(steam);
  // Now the other way round: the stored number is gone and the ids must go on from what is left in
  // the workshop folder.
  ASSERT_TRUE(files.remove("Steam/last_item.json"));
  EXPECT_LT(first, second);
  EXPECT_LT(second, create(steam));
}

TEST_F(LocalSteamTest, SurvivesMangledFiles) {
  writeLevel(files, "objects");
  const ItemId item = create(steam);
  submit(steam, item);
  steam.SetAchievement("WORLD_1");
  steam.UploadLeaderboardScore("B", 5);

  Mangler mangle;
  for (int i = 0; i < 150; ++i) {
    // Damages a fresh copy each round, so the damage does not add up. The setup above has to have
    // produced all five files, since each is read from the undamaged set.
    MemoryFiles damaged = files;
    for (const std::string& name :
         std::vector<std::string>{"achievements", "last_item", "subscriptions", "Leaderboards/B",
                                  "Workshop/" + std::to_string(item) + "/item"}) {
      const std::string path = "Steam/" + name + ".json";
      damaged.write(path, mangle(files.read(path).value()));
    }
    LocalSteam survivor(damaged, "ada", {});
    // The results of these calls do not matter, as long as none of them crashes or throws.
    survivor.RequestUGCDetails(item, 30);
    survivor.GetItemInstallInfo(item);
    submit(survivor, item);
    create(survivor);
    survivor.UploadLeaderboardScore("B", 4);
    // Whether the old row with 5 was still readable or not, the upload of 4 must leave ada on the
    // board.
    ASSERT_NE(rows(survivor, "B").find("ada"), std::string::npos);
  }
}

}  // namespace
}  // namespace zephlin
