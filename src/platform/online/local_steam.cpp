/*
 * Stands in for Steam with files on this computer. A request does its work at once; `answer` then
 * files the outcome under a new number, and the next `poll` hands it over, so the caller holds the
 * number before it sees the reply. Requests need `BLoggedOn`, while achievements and installed
 * items need only `initialised_`. Boards are read afresh for each request, but achievements and
 * open item updates are held in memory.
 */
#include "platform/online/local_steam.h"

#include <pwd.h>
#include <unistd.h>

#include <utility>

#include "platform/build_settings.h"
#include "platform/files/json.h"
#include "platform/online/local_leaderboard.h"

namespace zephlin {
namespace {

constexpr char kAchievementsPath[] = "Steam/achievements.json";

/// The name as it reads back from a board's file, so that a user whose name is not UTF-8 finds their own entry.
std::string storableName(const std::string& user) { return parseJson(jsonText(user))->get<std::string>(); }

}  // namespace

LocalSteam::LocalSteam(Files& files, std::string user, std::function<void(const std::string& url)> openUrl)
    : files_(&files), user_(std::move(user)), openUrl_(std::move(openUrl)), workshop_(files) {
  user_ = storableName(user_);
  const auto achieved = jsonStrings(loadJson(files, kAchievementsPath).value_or(Json()), "achieved");
  achievements_.insert(achieved.begin(), achieved.end());
}

std::uint32_t LocalSteam::GetAppID() const { return initialised_ ? build_settings::kSteamAppId : 0; }

bool LocalSteam::GetAchievement(std::string_view name) const { return initialised_ && achievements_.contains(name); }

void LocalSteam::SetAchievement(std::string_view name) {
  // Writes only for a new name or after a failed write, so setting the same achievement over and
  // over costs no disk access. `emplace` comes first, so a retry stores the new name as well.
  if (initialised_ && (achievements_.emplace(name).second || !achievementsStored_)) storeAchievements();
}

void LocalSteam::ResetAllStats(bool achievementsToo) {
  // Achievements are all that is kept here, so without `achievementsToo` there is nothing to
  // clear.
  if (!initialised_ || !achievementsToo) return;
  achievements_.clear();
  storeAchievements();
}

void LocalSteam::storeAchievements() {
  // Writes the whole set and remembers a failure, which the next `SetAchievement` makes good.
  achievementsStored_ = saveJson(*files_, kAchievementsPath, {{"achieved", achievements_}}, /*indent=*/2);
}

SteamRequest LocalSteam::FindOrCreateLeaderboard(std::string_view board, BoardOrder order, BoardDisplay /*display*/) {
  // For a board that already has a file, this writes back its own order and entries; `order`
  // counts only for a new one. Logged off, no file is touched.
  return answer(SteamEvent::create_leaderboard, BLoggedOn() && LocalLeaderboard(*files_, board, order).save());
}

SteamRequest LocalSteam::UploadLeaderboardScore(std::string_view board, std::int64_t score) {
  // A board without a file is created by its first score, with the default order for its name.
  return answer(SteamEvent::leaderboard_upload, BLoggedOn() && LocalLeaderboard(*files_, board).upload(user_, score));
}

SteamRequest LocalSteam::DownloadLeaderboardEntries(std::string_view board, BoardRange range, int first, int last) {
  SteamReply reply;
  if (BLoggedOn()) reply.entries = LocalLeaderboard(*files_, board).download(user_, range, first, last);
  return answer(SteamEvent::leaderboard_download, BLoggedOn(), std::move(reply));
}

SteamRequest LocalSteam::CreateItem(std::uint32_t /*appId*/, ItemType /*type*/) {
  SteamReply reply;
  // Item 0 stands for failure here, and the next line takes the result from it.
  if (BLoggedOn()) reply.published_file_id = workshop_.create(user_).value_or(0);
  return answer(SteamEvent::ugc_create_item, reply.published_file_id != 0, reply);
}

ItemUpdateHandle LocalSteam::StartItemUpdate(std::uint32_t /*appId*/, ItemId item) {
  // Counting up before use makes 1 the first handle. The item is not looked up until the update is
  // submitted.
  updates_[++lastUpdate_].item = item;
  return lastUpdate_;
}

// The member pointer picks which optional of the open update to fill; setting it again replaces
// the value. False means that the handle was never given out or has been submitted. Nothing
// reaches the disk before `SubmitItemUpdate`.
template <class Field, class Value>
bool LocalSteam::setItemField(ItemUpdateHandle update, Field ItemUpdate::*field, const Value& value) {
  const auto open = updates_.find(update);
  if (open == updates_.end()) return false;
  (open->second.*field).emplace(value);
  return true;
}

bool LocalSteam::SetItemTitle(ItemUpdateHandle update, std::string_view title) {
  return setItemField(update, &ItemUpdate::title, title);
}

bool LocalSteam::SetItemDescription(ItemUpdateHandle update, std::string_view description) {
  return setItemField(update, &ItemUpdate::description, description);
}

bool LocalSteam::SetItemVisibility(ItemUpdateHandle update, ItemVisibility visibility) {
  return setItemField(update, &ItemUpdate::visibility, visibility);
}

bool LocalSteam::SetItemTags(ItemUpdateHandle update, const std::vector<std::string>& tags) {
  return setItemField(update, &ItemUpdate::tags, tags);
}

bool LocalSteam::SetItemPreview(ItemUpdateHandle update, std::string_view file) {
  return setItemField(update, &ItemUpdate::preview, file);
}

bool LocalSteam::SetItemContent(ItemUpdateHandle update, std::string_view folder) {
  return setItemField(update, &ItemUpdate::content, folder);
}

SteamRequest LocalSteam::SubmitItemUpdate(ItemUpdateHandle update, std::string_view changeNote) {
  // Takes the update out of the map, so its handle is spent even if the submission fails.
  const auto open = updates_.extract(update);
  SteamReply reply;
  if (open) reply.published_file_id = open.mapped().item;
  // `open` is tested first because an empty node has no `mapped()`.
  return answer(SteamEvent::ugc_update_item, open && BLoggedOn() && workshop_.submit(open.mapped(), changeNote), reply);
}

int LocalSteam::GetNumSubscribedItems() const { return static_cast<int>(GetSubscribedItems().size()); }

std::vector<ItemId> LocalSteam::GetSubscribedItems() const {
  return initialised_ ? workshop_.subscribed() : std::vector<ItemId>();
}

std::optional<ItemInstallInfo> LocalSteam::GetItemInstallInfo(ItemId item) const {
  return initialised_ ? workshop_.installInfo(item) : std::nullopt;
}

SteamRequest LocalSteam::RequestUGCDetails(ItemId item, int /*maxAgeSeconds*/) {
  const auto details = BLoggedOn() ? workshop_.details(item) : std::nullopt;
  // `answer` sets the number, event and result itself, so the reply from the workshop needs only
  // the item's members.
  return answer(SteamEvent::ugc_item_details, details.has_value(), details.value_or(SteamReply()));
}

// Without the client there is no overlay to show a dialog in.
void LocalSteam::ActivateGameOverlay(OverlayDialog /*dialog*/) {}

void LocalSteam::ActivateGameOverlayToWebPage(const std::string& url) {
  // Calling an empty `std::function` would throw.
  if (initialised_ && openUrl_) openUrl_(url);
}

// Numbers start at 1 and rise by one with each request, whether it succeeded or not.
SteamRequest LocalSteam::answer(SteamEvent event, bool succeeded, SteamReply reply) {
  reply.id = ++lastRequest_;
  reply.event_type = event;
  reply.result = succeeded ? SteamResult::ok : SteamResult::failed;
  replies_.push_back(std::move(reply));
  return lastRequest_;
}

// Leaves an empty list behind, so each reply is handed over once, in the order of the requests.
std::vector<SteamReply> LocalSteam::poll() { return std::exchange(replies_, {}); }

std::string systemUserName() {
  const passwd* account = ::getpwuid(::getuid());
  // A user id without an account entry gives null, and an account may have an empty name; both
  // become "Player".
  return account && account->pw_name[0] != '\0' ? account->pw_name : "Player";
}

}  // namespace zephlin
