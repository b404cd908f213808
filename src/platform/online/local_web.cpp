/*
 * Builds each reply at once and holds it for the next `poll`, under the number that `web_get`
 * returned.
 */
#include "platform/online/local_web.h"

#include <utility>

namespace zephlin {

LocalWeb::LocalWeb(std::function<WebDate()> today) : today_(std::move(today)) {}

WebRequest LocalWeb::web_get(const std::string& url) {
  replies_.push_back(replyTo(url));
  // Overwrites the 0 that replies are built with.
  return replies_.back().id = ++sent_;
}

std::vector<WebReply> LocalWeb::poll() { return std::exchange(replies_, {}); }

void LocalWeb::script(std::string urlPart, std::string body, int status) {
  // The search takes the first match, so the newest script goes in front.
  scripts_.insert(scripts_.begin(), {std::move(urlPart), {0, status, std::move(body)}});
}

WebReply LocalWeb::replyTo(const std::string& url) const {
  if (!connected_) return {};
  for (const Script& script : scripts_) {
    if (url.find(script.urlPart) != std::string::npos) return script.reply;
  }
  // Reached only when no script matches.
  const auto body = localWebAnswer(url, today_());
  return body ? WebReply{0, 0, *body} : WebReply{};
}

}  // namespace zephlin
