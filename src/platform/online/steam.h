#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephlin {

/// Names a request, so that a listener can tell its own reply from the others. Never 0.
using SteamRequest = int;
/// A Workshop item's published file id. Never 0.
using ItemId = std::uint64_t;
using ItemUpdateHandle = std::uint64_t;

enum class SteamEvent {
  create_leaderboard,
  leaderboard_upload,
  leaderboard_download,
  ugc_create_item,
  ugc_update_item,
  ugc_item_details,
};
enum class SteamResult { ok = 1, failed = 2 };
enum class BoardOrder { ascending, descending };
enum class BoardDisplay { numeric, milliseconds };
enum class BoardRange { global, aroundUser };
enum class ItemType { community = 0 };
enum class ItemVisibility { everyone = 0, friends = 1, owner = 2 };
enum class OverlayDialog { achievements };

/// The answer to one request. Members that do not belong to its event keep their defaults.
struct SteamReply {
  SteamRequest id = 0;
  SteamEvent event_type = SteamEvent::create_leaderboard;
  SteamResult result = SteamResult::failed;

  /// Of a leaderboard download, as JSON: {"entries":[{"name":"Ada","score":987,"rank":1}]}.
  std::string entries;

  ItemId published_file_id = 0;
  std::string title;
  std::string description;
  /// Separated by commas.
  std::string tags;
  int votes_up = 0;
  int votes_down = 0;
  bool banned = false;

  bool ok() const { return result == SteamResult::ok; }
};

struct ItemInstallInfo {
  /// A path in the writable folder, without a trailing slash.
  std::string folder;
};

/// Achievements, leaderboards and the Workshop. A call that returns a request is answered by a later `poll`.
class Steam {
 public:
  virtual ~Steam() = default;

  /// Whether Steam is available. When it is not, nothing is stored and every request fails.
  virtual bool SteamAPI_Init() const = 0;
  virtual bool BLoggedOn() const = 0;
  virtual std::uint32_t GetAppID() const = 0;

  virtual bool GetAchievement(std::string_view name) const = 0;
  virtual void SetAchievement(std::string_view name) = 0;
  virtual void ResetAllStats(bool achievementsToo) = 0;

  virtual SteamRequest FindOrCreateLeaderboard(std::string_view board, BoardOrder order, BoardDisplay display) = 0;
  /// The board keeps the user's best score.
  virtual SteamRequest UploadLeaderboardScore(std::string_view board, std::int64_t score) = 0;
  /// Ranks `first` to `last`, counted from 1, or counted from the user's own entry (-4 to 5, say).
  virtual SteamRequest DownloadLeaderboardEntries(std::string_view board, BoardRange range, int first, int last) = 0;

  virtual SteamRequest CreateItem(std::uint32_t appId, ItemType type) = 0;
  virtual ItemUpdateHandle StartItemUpdate(std::uint32_t appId, ItemId item) = 0;
  /// The setters return whether the handle is an open update. Paths lie in the writable folder.
  virtual bool SetItemTitle(ItemUpdateHandle update, std::string_view title) = 0;
  virtual bool SetItemDescription(ItemUpdateHandle update, std::string_view description) = 0;
  virtual bool SetItemVisibility(ItemUpdateHandle update, ItemVisibility visibility) = 0;
  virtual bool SetItemTags(ItemUpdateHandle update, const std::vector<std::string>& tags) = 0;
  virtual bool SetItemPreview(ItemUpdateHandle update, std::string_view file) = 0;
  virtual bool SetItemContent(ItemUpdateHandle update, std::string_view folder) = 0;
  virtual SteamRequest SubmitItemUpdate(ItemUpdateHandle update, std::string_view changeNote) = 0;

  virtual int GetNumSubscribedItems() const = 0;
  virtual std::vector<ItemId> GetSubscribedItems() const = 0;
  virtual std::optional<ItemInstallInfo> GetItemInstallInfo(ItemId item) const = 0;
  virtual SteamRequest RequestUGCDetails(ItemId item, int maxAgeSeconds) = 0;

  virtual void ActivateGameOverlay(OverlayDialog dialog) = 0;
  virtual void ActivateGameOverlayToWebPage(const std::string& url) = 0;

  /// The replies that are due, in the order of their requests. Called once at the start of each frame.
  virtual std::vector<SteamReply> poll() = 0;
};

}  // namespace zephlin
