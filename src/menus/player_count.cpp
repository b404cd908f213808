/*
 * Asks a web service for two player counts and files the replies under `game.online`. `send` keeps
 * the id of each request, and `read` compares every reply with those ids, so `send` has to come
 * first.
 */
#include "menus/player_count.h"

#include "core/game.h"
#include "platform/build_settings.h"
#include "platform/online/web_services.h"

namespace zephlin {
namespace {

/// The digits in the stretch of the body where the service puts the count.
std::optional<double> countIn(std::string_view body) {
  constexpr std::size_t kStart = 24, kLength = 13;
  std::optional<double> count;
  // `substr` throws if it starts beyond the end, so the start is capped at the body's size; a
  // short body then gives no count.
  for (char c : body.substr(std::min(kStart, body.size()), kLength)) {
    if (c >= '0' && c <= '9') count = count.value_or(0) * 10 + (c - '0');
  }
  return count;
}

}  // namespace

void PlayerCountRequests::send(Game& game) {
  get = game.web().web_get(playerCountUrl(build_settings::kSteamAppId));
  getdemo = game.web().web_get(playerCountUrl(build_settings::kSteamDemoAppId));
}

void PlayerCountRequests::read(Game& game, const WebReply& reply) const {
  if ((reply.id != get && reply.id != getdemo) || reply.status != 0 || !game.web().connected()) return;
  double& count = reply.id == get ? game.online.playercount : game.online.playercountdemo;
  count = countIn(reply.body).value_or(count);
}

}  // namespace zephlin
