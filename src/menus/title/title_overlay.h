#pragma once

#include "menus/player_count.h"
#include "menus/title/splash.h"
#include "platform/engine/instance.h"

namespace zephlin {

/// `o_version`: the small print of the title screen: the version, the live player count and the splash.
class TitleOverlay : public Instance {
 public:
  void create(Game& game) override;
  void webReply(Game& game, const WebReply& reply) override { requests_.read(game, reply); }
  void beginStep(Game& game) override;
  void draw(Game& game) override;

  Splash splash;

 private:
  PlayerCountRequests requests_;
};

}  // namespace zephlin
