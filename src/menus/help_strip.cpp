/*
 * Keeps a strip at the foot of the screen that explains what the pointer is on. Texts are
 * translated once, on creation, into a map keyed by section name. Other menu objects leave a
 * number in `game.menu`, and each draw turns it into a key such as `SETTING3` or `HAT4_1`
 * according to the screen, the tab and whether the cosmetic is owned.
 */
#include <fmt/format.h>

#include <map>

#include "menus/parts.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_helpstrip);

constexpr Vec2 kStripCorner{32, 704};
constexpr double kLineHeight = 20;
constexpr double kSettingsWrap = 960;
constexpr double kSkinWrap = 820;
constexpr double kSecondsPerHour = 3600;

constexpr std::string_view kIdleKey = "SETTING0";
constexpr int kNoneButton = 1;  // On the hats and items tabs, where each cosmetic is its number plus one.
constexpr int kForbiddenSkin = 24;
constexpr int kFirstCalendarSkin = 46;
constexpr int kDescribedItems = 2;

constexpr bool isCalendarHat(int hat) { return hat == 39 || hat == 45; }

/// Explains the option or cosmetic under the pointer, in the language in which its screen was opened.
class HelpStrip : public Instance {
 public:
  void create(Game& game) override {
    game.menu.infosettings = game.menu.skininfo = 0;
    for (std::string_view file : {"help", "cosmetics"}) {
      // Both files share one map, so a section name found in both keeps the text from cosmetics.
      for (const std::string& key : game.texts(file).sectionNames()) texts_[key] = translatedText(game, file, key);
    }
    // `at` throws if this section is missing, so one of the two files must define it.
    std::string& playTime = texts_.at("SKIN44_1");
    const double hours = nearestWhole(game.stats.totaltime / kSecondsPerHour);
    // Fills the `{hours}` placeholder; 9360 seconds are 2.6 hours and show as 3.
    playTime = fmt::format(fmt::runtime(playTime), fmt::arg("hours", numberText(hours)));
  }

  void drawOverlay(Game& game) override {
    game.draw.sprite(s_helpstrip, 0, 0, kScreenHeight);
    useFont(game.draw, fnt_death);
    if (game.room() == r_settings || game.exists(o_settingspausemenu)) {
      show(game, settingKey(game.menu.infosettings), kSettingsWrap);
    } else if (game.room() == r_skinmenu) {
      showCosmetic(game, game.menu.skininfo);
    }
  }

 private:
  /// A key without a text shows nothing.
  void show(Game& game, std::string_view key, double wrap = 0) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return;
    game.draw.text(kStripCorner.x, kStripCorner.y, found->second, {.lineHeight = kLineHeight, .wrap = wrap});
  }

  void showCosmetic(Game& game, int hovered) const {
    switch (game.menu.customizeselect) {
      case CosmeticTab::skins: return show(game, skinKey(game, hovered), kSkinWrap);
      // Button 1 is the empty choice, so button 5 stands for hat 4.
      case CosmeticTab::hats: return show(game, hovered == kNoneButton ? "NOHAT" : hatKey(game, hovered - 1));
      case CosmeticTab::items: return show(game, hovered == kNoneButton ? "NOITEM" : itemKey(game, hovered - 1));
    }
  }

  // Prefers a cosmetic's own hint and falls back to a shared one when no such section was loaded.
  std::string keyOr(std::string key, std::string_view fallback) const {
    return texts_.contains(key) ? key : std::string(fallback);
  }

  // The return button reports -1, which maps to a key of its own.
  static std::string settingKey(int index) { return index == -1 ? "SETTINGM1" : fmt::format("SETTING{}", index); }

  std::string skinKey(Game& game, int skin) const {
    if (skin == 0) return std::string(kIdleKey);
    // Must come before the array access below, since the hovered number is used as its index.
    if (skin < 0 || skin > kSkinCount) return {};
    if (!game.cosmetics.skin[skin]) {
      // Without a hint of its own, a locked skin 46 shows the calendar text and a locked skin 45
      // the secret one.
      return keyOr(fmt::format("SKIN{}_0", skin), skin >= kFirstCalendarSkin ? "CALENDARSKINUNLOCK" : "SECRETSKIN");
    }
    return skin == kForbiddenSkin ? forbiddenSkinKey(game) : fmt::format("SKIN{}_1", skin);
  }

  /// It has a description for each frame of its button.
  static std::string forbiddenSkinKey(Game& game) {
    const Instance* button = game.first(o_goblineskinbutton);
    // Frame 0 gives `SKIN24_1`, any other frame `SKIN24_2`; without the button there is no text.
    return button ? fmt::format("SKIN{}_{}", kForbiddenSkin, button->image_index == 0 ? 1 : 2) : "";
  }

  std::string hatKey(const Game& game, int hat) const {
    if (hat < 1 || hat > kHatCount) return {};
    const HatState state = game.cosmetics.hat[hat];
    if (state == HatState::notOffered) return fmt::format("HAT{}_M1", hat);
    if (state == HatState::owned) return fmt::format("HAT{}_1", hat);
    return keyOr(fmt::format("HAT{}_0", hat), isCalendarHat(hat) ? "CALENDARHATUNLOCK" : "HATAVAILABLE");
  }

  static std::string itemKey(const Game& game, int item) {
    if (item < 1 || item > kDescribedItems) return {};
    return game.cosmetics.item[item] ? fmt::format("ITEM{}_1", item) : "CALENDARITEMUNLOCK";
  }

  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace

void addHelpStrip(Kinds& kinds) { kinds.add<HelpStrip>(o_info).pureDraw(); }

}  // namespace zephlin
