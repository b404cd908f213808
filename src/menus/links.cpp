/*
 * Offers web pages from the menus. A button or icon passes its address to `offerLink`, which
 * checks the network and creates a yes/no prompt holding the address; only a confirmed prompt
 * opens the browser. Captions that depend on the language are filled in by `setUp`, with the scale
 * chosen to match.
 */
#include "menus/links.h"

#include "core/ui/button.h"
#include "core/ui/prompt.h"
#include "menus/parts.h"
#include "menus/picture_button.h"
#include "platform/build_settings.h"
#include "platform/online/web.h"

namespace zephlin {
namespace {

constexpr double kLinkDepth = -10000;
constexpr double kTranslatedLinkScale = 0.65;

class BrowserPrompt : public YesNoPrompt {
 public:
  BrowserPrompt() : YesNoPrompt("This will open your browser. Go to the page? (Y/N)") {}

  // Set by `offerLink` just after creation, so it is not there yet while the prompt is
  // constructed.
  std::string url;

 private:
  void confirm(Game& game) override {
    // Checked again because the connection may drop while the prompt is open. The prompt closes
    // either way.
    if (requireNetwork(game)) game.shell().openUrl(url);
    game.destroy(*this);
  }
};

class LinkButton : public MenuButton {
 public:
  explicit LinkButton(const char* url, std::string caption = {}) : url_(url) {
    text = std::move(caption);
    onTop = true;
    depth = kLinkDepth;
  }

 private:
  void click(Game& game) override { offerLink(game, url_); }

  // Only the pointer is kept, so the address must outlive the button, as a constant does.
  const char* url_;
};

class NewsButton : public LinkButton {
 public:
  NewsButton() : LinkButton(build_settings::kNewsUrl, "News!") {
    setTextScale(0.4);
    width = 3;
    onTop = false;
  }
};

class FeedbackButton : public LinkButton {
 public:
  FeedbackButton() : LinkButton(build_settings::kFeedbackUrl) {}

 private:
  void setUp(Game& game) override {
    text = menuText(game, "feedback");
    setTextScale(game.settings.language == Language::french ? 0.5 : kTranslatedLinkScale);
  }
};

class SoundtrackButton : public LinkButton {
 public:
  SoundtrackButton() : LinkButton(build_settings::kSoundtrackUrl) {}

 private:
  void setUp(Game& game) override {
    const Language language = game.settings.language;
    text = menuText(game, "soundtrack");
    // Italian and Spanish take the common 0.65 here and are adjusted further below.
    setTextScale(language == Language::german ? 0.52 : language == Language::french ? 0.55 : kTranslatedLinkScale);
    if (language == Language::italian || language == Language::spanish) {
      xMULTI = yMULTI = 0.7;
      wide = 500;
    }
  }
};

class LinkIcon : public HandClickable {
 public:
  explicit LinkIcon(const char* url) : url_(url) {}

 private:
  void click(Game& game) override {
    // Ignores clicks while the quit prompt is up, so the two prompts do not stack.
    if (!game.exists(o_quitask)) offerLink(game, url_);
  }

  const char* url_;
};

}  // namespace

bool requireNetwork(Game& game) {
  if (game.web().connected()) return true;
  game.shell().messageBox("You are disconnected, please turn on your internet connection.");
  return false;
}

void offerLink(Game& game, std::string url) {
  // Leaves before anything is created, so being offline yields the message box alone.
  if (!requireNetwork(game)) return;
  game.window.cursor = Cursor::arrow;
  game.create<BrowserPrompt>(o_webask).url = std::move(url);
}

void addLinks(Kinds& kinds) {
  using namespace build_settings;
  kinds.add<BrowserPrompt>(o_webask);
  addButton<LinkButton>(kinds, o_steambutton, kStoreUrl, "Steam");
  addButton<LinkButton>(kinds, o_speedruncom, kSpeedrunUrl, "ZPL\nSpeedruns");
  addButton<LinkButton>(kinds, o_subredditbutton, kForumUrl, "Subreddit");
  addButton<NewsButton>(kinds, o_news);
  addButton<FeedbackButton>(kinds, o_givefeedback);
  addButton<SoundtrackButton>(kinds, o_listenost);
  kinds.add<LinkIcon>(o_youtube, kVideoChannelUrl);
  kinds.add<LinkIcon>(o_discord, kChatUrl);
  kinds.add<LinkIcon>(o_twitter, kSocialUrl);
}

}  // namespace zephlin
