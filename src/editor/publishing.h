#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/name.h"
#include "platform/online/steam.h"

namespace zephlin {

ZEPHLIN_NAME(Kind, o_LEPublish);
ZEPHLIN_NAME(Kind, o_publishinghappenshere);
ZEPHLIN_NAME(Kind, o_publishlevelLE);
ZEPHLIN_NAME(Kind, o_publishlevelbuttonLE);
ZEPHLIN_NAME(Kind, o_readworkshoprulesLE);

/// "Levels", then the tag of each kind of element the room holds, in a fixed order.
std::vector<std::string> workshopTags(const Game& game);

/// Creates a new Workshop item for the saved level and gives it the level folder as content; it shows how that went
/// for two seconds. Esc gives up waiting, but the requests already sent still count.
class UploadScreen : public Instance {
 public:
  enum class Status { waiting = 0, published = 1, failed = 4 };

  UploadScreen();

  /// Sends the first request. A screen that is never started shows the failure at once.
  void start(Game& game);

  void steamReply(Game& game, const SteamReply& reply) override;
  void step(Game& game) override;
  void drawOverlayEnd(Game& game) override;

  Status result = Status::failed;
  double timer = 120;
  std::string image;
  SteamRequest new_item = 0;
  SteamRequest requestId = 0;

 private:
  std::string folder_;
};

}  // namespace zephlin
