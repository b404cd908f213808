#pragma once

#include "platform/online/steam.h"

namespace zephlin {

class Files;

/// Changes to an item; what is not set stays as it is.
struct ItemUpdate {
  ItemId item = 0;
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::optional<ItemVisibility> visibility;
  std::optional<std::vector<std::string>> tags;
  std::optional<std::string> preview;
  std::optional<std::string> content;
};

/// The Workshop behind `LocalSteam`: a folder for each item, holding its record "item.json", preview and content.
/// An item whose folder was put in by hand, with a record and content, is subscribed to when this object is made.
class LocalWorkshop {
 public:
  explicit LocalWorkshop(Files& files);

  std::optional<ItemId> create(std::string_view owner);
  /// Applies the update, and subscribes to the item once it has content. Fails when the preview or content is missing.
  bool submit(const ItemUpdate& update, std::string_view changeNote);
  /// A reply with the item's members filled in.
  std::optional<SteamReply> details(ItemId item) const;

  /// Oldest first, then those put in by hand, in the order of their folders' names.
  const std::vector<ItemId>& subscribed() const { return subscribed_; }
  std::optional<ItemInstallInfo> installInfo(ItemId item) const;

 private:
  bool subscribe(ItemId item);

  Files* files_;
  std::vector<ItemId> subscribed_;
};

}  // namespace zephlin
