#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/online/local_workshop.h"
#include "platform/online/steam.h"

namespace zephlin {

class Files;

/// Steam for one computer: everything is kept under "Steam/" in the writable folder.
/// Requests are served at once and answered by the next `poll`.
class LocalSteam final : public Steam {
 public:
  /// `files` must outlive this object. `openUrl` shows a page in the system browser, and may be empty.
  LocalSteam(Files& files, std::string user, std::function<void(const std::string& url)> openUrl);

  void setInitialised(bool initialised) { initialised_ = initialised; }
  /// Logged off, achievements and installed items still work, but every request fails.
  void setLoggedOn(bool loggedOn) { loggedOn_ = loggedOn; }

  bool SteamAPI_Init() const override { return initialised_; }
  bool BLoggedOn() const override { return initialised_ && loggedOn_; }
  std::uint32_t GetAppID() const override;

  bool GetAchievement(std::string_view name) const override;
  void SetAchievement(std::string_view name) override;
  void ResetAllStats(bool achievementsToo) override;

  SteamRequest FindOrCreateLeaderboard(std::string_view board, BoardOrder order, BoardDisplay display) override;
  SteamRequest UploadLeaderboardScore(std::string_view board, std::int64_t score) override;
  SteamRequest DownloadLeaderboardEntries(std::string_view board, BoardRange range, int first, int last) override;

  SteamRequest CreateItem(std::uint32_t appId, ItemType type) override;
  ItemUpdateHandle StartItemUpdate(std::uint32_t appId, ItemId item) override;
  bool SetItemTitle(ItemUpdateHandle update, std::string_view title) override;
  bool SetItemDescription(ItemUpdateHandle update, std::string_view description) override;
  bool SetItemVisibility(ItemUpdateHandle update, ItemVisibility visibility) override;
  bool SetItemTags(ItemUpdateHandle update, const std::vector<std::string>& tags) override;
  bool SetItemPreview(ItemUpdateHandle update, std::string_view file) override;
  bool SetItemContent(ItemUpdateHandle update, std::string_view folder) override;
  SteamRequest SubmitItemUpdate(ItemUpdateHandle update, std::string_view changeNote) override;

  int GetNumSubscribedItems() const override;
  std::vector<ItemId> GetSubscribedItems() const override;
  std::optional<ItemInstallInfo> GetItemInstallInfo(ItemId item) const override;
  SteamRequest RequestUGCDetails(ItemId item, int maxAgeSeconds) override;

  void ActivateGameOverlay(OverlayDialog dialog) override;
  void ActivateGameOverlayToWebPage(const std::string& url) override;

  std::vector<SteamReply> poll() override;

 private:
  void storeAchievements();
  template <class Field, class Value>
  bool setItemField(ItemUpdateHandle update, Field ItemUpdate::*field, const Value& value);
  SteamRequest answer(SteamEvent event, bool succeeded, SteamReply reply = {});

  Files* files_;
  std::string user_;
  std::function<void(const std::string& url)> openUrl_;
  bool initialised_ = true;
  bool loggedOn_ = true;
  std::set<std::string, std::less<>> achievements_;
  bool achievementsStored_ = true;
  LocalWorkshop workshop_;
  std::map<ItemUpdateHandle, ItemUpdate> updates_;
  ItemUpdateHandle lastUpdate_ = 0;
  SteamRequest lastRequest_ = 0;
  std::vector<SteamReply> replies_;
};

/// The login name of whoever runs the game.
std::string systemUserName();

}  // namespace zephlin
