/*
 * Runs the wardrobe's buttons for skins, hats and items. `CosmeticButton` holds what they share:
 * the look for owned or locked, the slide between pages and the click, which reaches `wear` only
 * for something owned. The subclasses say what owning and wearing mean for their kind and save the
 * choice at once. Skins can also be granted here, either by a feat when the button is created or
 * by a typed word. Numbers count from 1, and 0 stands for wearing no hat or item.
 */
#include "core/saves.h"
#include "core/text.h"
#include "menus/picture_button.h"
#include "platform/graphics/utf8.h"
#include "progression/cosmetics.h"
#include "progression/progression.h"
#include "progression/screens.h"
#include "progression/wardrobe.h"

namespace zephlin {
namespace {

constexpr int kButtonsPerPage = 16;
constexpr double kSlideWeight = 0.2;
// Later pages wait at the right and earlier ones leave to the left, so turning a page slides its
// buttons across.
constexpr Vec2 kWaitingSpot{1164, 416};
constexpr Vec2 kLeavingSpot{-140, 416};
constexpr Vec2 kDropSpot{480, 800};

/// A skin, a hat or an item on its page of a tab. Number 0 is the button that takes the hat or the item off.
class CosmeticButton : public PictureButton {
 public:
  CosmeticButton(CosmeticTab tab, int number, Sprite lockedLook)
      : number_(number), tab_(tab), lockedLook_(lockedLook) {}

  void create(Game& game) override {
    // Keeps the sprite that the kind came with. This must happen before `dress`, which may replace
    // it with the locked look.
    ownedLook_ = sprite_index;
    dress(game);
    // Buttons of later pages start at the side and slide in when their page is shown; those of
    // page 1 are already in place.
    if (page() > 1) moveTo(kWaitingSpot);
  }

  void step(Game& game) override {
    // Repeated in each step, so a button changes its look as soon as its cosmetic is unlocked.
    dress(game);
    const Vec2 goal = target(game);
    ease(x, goal.x, kSlideWeight * game.fpsfactor());
    ease(y, goal.y, kSlideWeight * game.fpsfactor());
  }

  void mouseEnter(Game& game) override {
    game.menu.skininfo = place();
    PictureButton::mouseEnter(game);
  }

  void mouseLeave(Game& game) override {
    // Place 0 means that no button is under the pointer, as places start at 1.
    game.menu.skininfo = 0;
    PictureButton::mouseLeave(game);
  }

 protected:
  virtual bool owned(const Cosmetics& cosmetics) const = 0;
  virtual void wear(Game& game) const = 0;

  virtual Vec2 target(Game& game) const {
    const int shown = pageOf(game, tab_);
    // With page 3 shown, a button of page 2 goes to the left; with page 1 shown, it waits at the
    // right.
    return shown < page() ? kWaitingSpot : shown > page() ? kLeavingSpot : Vec2{xstart, ystart};
  }

  // Places 1 to 16 are page 1 and 17 starts page 2. Skin 16 is thus on page 1, but hat 16 is on
  // page 2, because the button for no hat takes place 1.
  int page() const { return (place() - 1) / kButtonsPerPage + 1; }

  int number_;

 private:
  /// Among the buttons of its tab, from 1.
  int place() const { return tab_ == CosmeticTab::skins ? number_ : number_ + 1; }

  void dress(const Game& game) { sprite_index = owned(game.cosmetics) ? ownedLook_ : lockedLook_; }

  void click(Game& game) override {
    if (owned(game.cosmetics)) wear(game);
  }

  CosmeticTab tab_;
  Sprite ownedLook_;
  Sprite lockedLook_;
};

class HatButton : public CosmeticButton {
 public:
  explicit HatButton(int number) : CosmeticButton(CosmeticTab::hats, number, s_lockedhaticon) {}

 private:
  bool owned(const Cosmetics& cosmetics) const override {
    // Number 0 is settled first, so taking the hat off is possible at any time.
    return number_ == 0 || cosmetics.hat[number_] == HatState::owned;
  }
  void wear(Game& game) const override {
    game.cosmetics.hatselected = number_;
    scr_savehats(game);
  }
};

class ItemButton : public CosmeticButton {
 public:
  explicit ItemButton(int number) : CosmeticButton(CosmeticTab::items, number, s_lockeditemicon) {}

 private:
  bool owned(const Cosmetics& cosmetics) const override { return number_ == 0 || cosmetics.item[number_]; }
  void wear(Game& game) const override {
    game.cosmetics.itemselected = number_;
    scr_saveitems(game);
  }
};

/// A skin that is granted when the screen opens.
struct Feat {
  int skin;
  // Whether `create` saves the skins right after the grant. Without it the grant is only set in
  // memory there, and the feat is tested again when the button is next created.
  bool savedAtOnce;
  bool (*done)(const Game&);
};

constexpr Feat kFeats[] = {
    {13, false, [](const Game& game) { return game.stats.totalcoins >= 2500; }},
    {22, false, [](const Game& game) { return game.records.endlesslevelhighscore >= 50; }},
    {30, true, [](const Game& game) { return game.stats.totaljumps >= 60000; }},
    {38, true,
     [](const Game& game) {
       const Statistics& stats = game.stats;
       // All three kinds of spikes are needed, each with its own count.
       return stats.totalspikedeaths >= 100 && stats.totalgoldspikedeaths >= 10 && stats.totalweirdspikedeaths >= 1;
     }},
    {39, true, [](const Game& game) { return !game.cosmetics.skin[39] && game.stats.creditscurrency >= 500; }},
    {44, false, [](const Game& game) { return game.stats.customlevelcompleted >= 50; }},
};

class SkinButton : public CosmeticButton {
 public:
  // The first skin's button never looks locked.
  explicit SkinButton(int number)
      : CosmeticButton(CosmeticTab::skins, number, number == 1 ? s_normalskinbutton : s_lockedskinbutton) {}

  void create(Game& game) override {
    // For a skin without a feat `find` returns the end, and the check there must come before
    // `done` is called.
    if (const auto feat = std::ranges::find(kFeats, number_, &Feat::skin);
        feat != std::end(kFeats) && feat->done(game)) {
      game.cosmetics.skin[number_] = true;
      if (feat->savedAtOnce) scr_saveskins(game);
    }
    // Runs after the grant, so the button is dressed as owned from the start.
    CosmeticButton::create(game);
  }

  void draw(Game& game) override {
    drawSelf(game.draw);
    if (std::ranges::count(kLegendarySkins, number_) > 0) game.draw.sprite(s_featuredstar, 0, x + 3, y + 3);
  }

 protected:
  bool owned(const Cosmetics& cosmetics) const override { return cosmetics.skin[number_]; }

 private:
  static constexpr int kLastToSink = 31;

  void wear(Game& game) const override {
    // Wearing counts from 0 and owning from 1: button 13 selects 12, the gold skin.
    game.cosmetics.skinselected = number_ - 1;
    scr_saveskins(game);
  }

  Vec2 target(Game& game) const override {
    // While `skinschange` is set, skins 1 to 31 all head for one spot below, whatever page is
    // shown; the others keep to their pages.
    return game.menu.skinschange && number_ <= kLastToSink ? kDropSpot : CosmeticButton::target(game);
  }
};

/// The skin that is unlocked by typing a word on its page.
class CodeWordButton : public SkinButton {
 public:
  static constexpr int kSkin = 24;

  // The frame is chosen in `step`, so the sprite must not animate by itself.
  CodeWordButton() : SkinButton(kSkin) { image_speed = 0; }

  void create(Game& game) override {
    SkinButton::create(game);
    // Drops what was typed earlier, so the word has to be typed on this screen.
    game.input.typed.clear();
  }

  void step(Game& game) override {
    // Listening comes first, so an unlock shows in the same step, when `SkinButton::step` dresses
    // the button.
    listen(game);
    SkinButton::step(game);
    image_index = owned(game.cosmetics) && (game.cheat.easy || game.cheat.infinitelivessettings);
  }

  void draw(Game& game) override {
    SkinButton::draw(game);
    useFont(game.draw, fnt_death);
    game.draw.text(x, y - 20, game.input.typed);
  }

 private:
  // All spellings have seven letters, which lets `listen` take its limit from the first. Other
  // mixtures of capitals do not count.
  static constexpr std::string_view kSpellings[] = {"Quibtor", "QuibtoR", "quibtoR", "quibtor", "QUIBTOR"};

  static std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    // `takeCharacter` shortens the view by one character, so a letter of several bytes counts
    // once.
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
  }

  void listen(Game& game) const {
    std::string& typed = game.input.typed;
    const bool unlocked = owned(game.cosmetics);
    // An eighth character wipes the whole text, not just itself, and so does any page but this
    // one. Once the skin is owned, the finished word stays on view until the next key is pressed.
    if (game.menu.skinpage != page() || characters(typed) > kSpellings[0].size() ||
        (unlocked && !game.input.keysPressed().empty()))
      typed.clear();
    if (unlocked || std::ranges::count(kSpellings, typed) == 0) return;
    game.cosmetics.skin[kSkin] = true;
    scr_saveskins(game);
  }
};

void addSkinButtons(Kinds& kinds) {
  for (int skin = 1; skin <= kSkinCount; ++skin) {
    // This skin's kind is registered below with a class of its own.
    if (skin == CodeWordButton::kSkin) continue;
    auto button = kinds.add<SkinButton>(kSkinButtons[skin], skin).in(o_allskinbuttons).pureDraw();
    // These two kinds are given their owned look here; `create` later picks it up from the
    // instance.
    if (kSkinButtons[skin] == o_goldskinbutton) button.sprite(s_goldplayerskinbutton);
    if (kSkinButtons[skin] == o_animatedskinbutton) button.sprite(s_normalskinbutton);
  }
  kinds.add<CodeWordButton>(o_goblineskinbutton).in(o_allskinbuttons).sprite(s_goblinEskinbutton).pureDraw();
}

}  // namespace

void addCosmeticButtons(GameContent& content) {
  Kinds& kinds = content.kinds;
  addSkinButtons(kinds);
  // Number 0 is owned without a lookup, so these two buttons are never locked.
  kinds.add<HatButton>(o_unequipedhatbutton, 0).in(o_allhatbuttons);
  for (int hat = 1; hat <= kHatCount; ++hat)
    kinds.add<HatButton>(kHatTable[hat].button, hat).in(o_allhatbuttons).sprite(kHatTable[hat].icon);
  kinds.add<ItemButton>(o_unequipeditembutton, 0).in(o_allitembuttons);
  for (int item = 1; item <= kItemButtons.size(); ++item)
    kinds.add<ItemButton>(kItemButtons[item], item).in(o_allitembuttons);
}

}  // namespace zephlin
