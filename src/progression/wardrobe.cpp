/*
 * Runs the customisation screen: its three tabs, their pages, the skins' two views and the frame
 * around what is worn. The state lives in game.menu, where the buttons write the tab, page and
 * view, and the arrows and the frame read them at every step. kTabs ties a tab to its button, its
 * group of buttons and its page field, so the shared code needs no case for each tab. EntryButton
 * resets the pages before the room opens, and the room's entry handler shows the skins first.
 */
#include "progression/wardrobe.h"

#include "core/text.h"
#include "menus/headline.h"
#include "menus/picture_button.h"
#include "platform/online/presence.h"
#include "progression/cosmetics.h"
#include "progression/progression.h"
#include "progression/screens.h"

namespace zephlin {
namespace {

// One row of kTabs. The page is a pointer to a member of MenuState, so the same code can read and
// turn the page of whichever tab is current.
struct Tab {
  CosmeticTab tab;
  Kind button;
  Kind group;
  int MenuState::*page;
  int lastPage;
};

// Looked up by the number of the CosmeticTab, so the rows must keep the order of that enum.
constexpr Numbered<Tab, 3> kTabs{{{
    {CosmeticTab::skins, o_skinsselectbutton, o_allskinbuttons, &MenuState::skinpage, 3},
    {CosmeticTab::hats, o_hatsselectbutton, o_allhatbuttons, &MenuState::hatpage, 4},
    {CosmeticTab::items, o_itemsselectbutton, o_allitembuttons, &MenuState::itempage, 1},
}}};

const Tab& currentTab(const Game& game) { return kTabs[static_cast<int>(game.menu.customizeselect)]; }

/// Only the buttons of the tab that is shown stay active.
void showTab(Game& game, CosmeticTab shown) {
  // Also decides which page the arrows turn and which button the frame looks for.
  game.menu.customizeselect = shown;
  for (const Tab& tab : kTabs) {
    if (tab.tab == shown)
      game.activate(tab.group);
    else
      game.deactivate(tab.group);
  }
}

/// The way in, on the fun-mode hub.
class EntryButton : public PictureButton {
  static constexpr int kYellowTopHat = 6;
  static constexpr int kMonocleSkin = 29;

  void click(Game& game) override {
    // Whoever owns this hat receives the skin on the way in, before the skin buttons are shown.
    if (game.cosmetics.hat[kYellowTopHat] == HatState::owned) game.cosmetics.skin[kMonocleSkin] = true;
    // Otherwise a tab would open on the page where it was left on the last visit.
    for (const Tab& tab : kTabs) game.menu.*tab.page = 1;
    game.gotoRoom(r_skinmenu);
  }
};

/// A picture whose second frame is its look under the pointer.
class Plate : public ClickablePicture {
 public:
  // Stops the animation, so the frame changes when the pointer enters or leaves and not by itself.
  Plate() { image_speed = 0; }

  void mouseEnter(Game&) override { image_index = 1; }
  void mouseLeave(Game&) override { image_index = 0; }
};

class TabButton : public Plate {
 public:
  explicit TabButton(CosmeticTab tab) : tab_(tab) {}

  void step(Game& game) override {
    const bool current = game.menu.customizeselect == tab_;
    image_alpha = current ? kDimmed : 1;
    // Undoes the pointer's frame on the tab already shown, which stays dimmed and plain.
    if (current) image_index = 0;
  }

 private:
  void click(Game& game) override { showTab(game, tab_); }

  CosmeticTab tab_;
};

/// Switches the skins tab between its normal and its legendary view.
class ViewToggle : public Plate {
 public:
  // Starts in the normal view, which matches the sprite given at registration.
  void create(Game& game) override { game.menu.skinschange = false; }

 private:
  void click(Game& game) override {
    game.menu.skinschange = !game.menu.skinschange;
    // The legendary view cannot be paged, so a page left at 3 would stay there until the view
    // changed back.
    game.menu.skinpage = 1;
    // The picture names the view that the next click leads to, not the current one.
    sprite_index = game.menu.skinschange ? s_normalskinbuttonchange : s_legendaryskinbutton;
  }
};

/// Turns the current tab's page, and hides beyond the screen's edge when there is none to turn to.
class PageArrow : public ClickablePicture {
 public:
  // What sets the two arrows apart: the step of -1 or 1, the key, and the resting places on and
  // off the screen.
  struct Side {
    int turn;
    int key;
    double shownX;
    double hiddenX;
  };

  explicit PageArrow(Side side) : side_(side) {}

  void step(Game& game) override {
    // The key takes the same path as the mouse, so click() has to check the limits itself.
    if (game.input.pressed(side_.key)) click(game);
    ease(x, canTurn(game) ? side_.shownX : side_.hiddenX, kWeight);
  }

 private:
  static constexpr double kWeight = 0.2;

  // The page after turning must lie from 1 to the tab's last. On page 4 of the hats the right
  // arrow hides and the left one shows; the items have a single page, so both hide.
  bool canTurn(const Game& game) const {
    const Tab& tab = currentTab(game);
    if (tab.tab == CosmeticTab::skins && game.menu.skinschange) return false;
    const int next = game.menu.*tab.page + side_.turn;
    return next >= 1 && next <= tab.lastPage;
  }

  void click(Game& game) override {
    if (canTurn(game)) game.menu.*currentTab(game).page += side_.turn;
  }

  Side side_;
};

/// Follows the button of what is being worn, wherever that slides.
class Highlight : public Instance {
 public:
  // Without this the frame would set off towards the default target before it has found a button.
  void create(Game&) override { target_ = position(); }

  void step(Game& game) override {
    const bool legendary = game.menu.skinschange && game.menu.customizeselect != CosmeticTab::hats;
    sprite_index = legendary ? s_skinselectlegendary : s_skinselect;
    // When the worn item has no button, or no instance of it is found, the frame keeps its last
    // target.
    if (const Kind worn = wornButton(game))
      if (const Instance* button = game.first(worn)) target_ = button->position();
    ease(x, target_.x, kWeight * game.fpsfactor());
    ease(y, target_.y, kWeight * game.fpsfactor());
  }

 private:
  static constexpr double kWeight = 0.1;

  /// Empty for an item without a button.
  static Kind wornButton(const Game& game) {
    const auto among = [](int number, int count) { return number >= 1 && number <= count; };
    // Skins are stored from 0 but their buttons are numbered from 1, so a stored 4 means button 5.
    const int skin = game.cosmetics.skinselected + 1;
    const int hat = game.cosmetics.hatselected;
    const int item = game.cosmetics.itemselected;
    // An unknown skin falls back to the first button, an unknown hat to the one for no hat, and an
    // unknown item to no button at all.
    if (game.menu.customizeselect == CosmeticTab::skins) return kSkinButtons[among(skin, kSkinCount) ? skin : 1];
    if (game.menu.customizeselect == CosmeticTab::hats)
      return among(hat, kHatCount) ? kHatTable[hat].button : o_unequipedhatbutton;
    if (item == 0) return o_unequipeditembutton;
    return among(item, kItemButtons.size()) ? kItemButtons[item] : Kind();
  }

  Vec2 target_;
};

}  // namespace

int pageOf(const Game& game, CosmeticTab tab) { return game.menu.*kTabs[static_cast<int>(tab)].page; }

void addCustomisationScreen(GameContent& content) {
  Kinds& kinds = content.kinds;
  kinds.add<EntryButton>(o_skinbutton);
  for (const Tab& tab : kTabs) kinds.add<TabButton>(tab.button, tab.tab);
  kinds.add<ViewToggle>(o_skinschange).in(o_allskinbuttons).sprite(s_legendaryskinbutton);
  kinds.add<PageArrow>(o_skinpagebuttonleft, PageArrow::Side{-1, vk_left, 10, -32});
  kinds.add<PageArrow>(o_skinpagebuttonright, PageArrow::Side{1, vk_right, 1000, 1100});
  kinds.add<Highlight>(o_skinselectbox).sprite(s_skinselect).depth(-10);
  content.rooms.onEnter(r_skinmenu, [](Game& game) {
    // Also deactivates the buttons of the other two tabs, which would otherwise start out active.
    showTab(game, CosmeticTab::skins);
    game.presence().presence_set_details("In Customization Menu");
    setHeadline(game, translatedText(game, "customisation", "headline"));
  });
}

}  // namespace zephlin
