// The lobby's three cosmetic carousels, and the arrows that move the current player's choice along them.

#include "core/ui/key_repeat.h"
#include "multiplayer/lobby.h"
#include "multiplayer/sliding.h"
#include "progression/cosmetics.h"

namespace zephlin {

ZEPHLIN_NAME(Sprite, s_paintbrushitembutton);
ZEPHLIN_NAME(Sprite, s_floweritembutton);

namespace {

// The last slots are inclusive. Skin slots start at 0 but skins at 1, hence one less than the
// count.
constexpr int kLastSkinSlot = kSkinCount - 1;
constexpr int kLastHatSlot = kHatCount + 1;
constexpr int kLastItemSlot = 2;

struct CarouselModel {
  Kind kind;
  CosmeticTab tab;
  Sprite lockIcon;
};

constexpr CarouselModel kCarousels[] = {{o_playerskinselectionMU, CosmeticTab::skins, s_lockedskinbutton},
                                        {o_playerhatselectionMU, CosmeticTab::hats, s_lockedhaticon},
                                        {o_playeritemselectionMU, CosmeticTab::items, s_lockedhaticon}};

// Indexed by item slot, so it needs an entry for each slot from 0 to kLastItemSlot.
constexpr Sprite kItemIcons[] = {s_nohaticon, s_paintbrushitembutton, s_floweritembutton};

/// The picture that the customisation screen's button of this skin wears.
Sprite skinIcon(const Game& game, int skin) {
  const Kinds& kinds = game.kinds();
  return kinds[kinds.indexOf(kSkinButtons[skin])].prototype->sprite_index;
}

Sprite iconOf(const Game& game, CosmeticTab tab, int slot) {
  switch (tab) {
    case CosmeticTab::skins: return skinIcon(game, skinOfSlot(slot));
    case CosmeticTab::hats: return slot == 0 ? s_nohaticon : kHatTable[slot].icon;
    case CosmeticTab::items: return kItemIcons[slot];
  }
  return {};
}

/// A row of the tab's slots, drawn in a window with the current player's choice over a pulsing pointer. Only the
/// carousel of the current tab is shown; the others stand still where their row was.
class Carousel : public Instance {
 public:
  explicit Carousel(const CarouselModel& model) : model_(model) {}

  void draw(Game& game) override {
    if (game.lobby.chooseminigameMU || game.lobby.customizeselectMU != model_.tab) return;
    if (const auto player = configuredIndex(game.lobby))
      spritedistance = -kPitch * choiceOn(game.lobby, model_.tab, *player);
    // Slot n is drawn at 455 + 120n plus this offset, so the chosen one comes to rest at 455. With
    // choice 2 the target is -240: slot 2 settles at 455 and slot 3 at 575. When no player is
    // being configured, the last target stays.
    ease(realspritedistance, spritedistance, 0.2 * game.fpsfactor());
    Canvas& canvas = game.draw;
    canvas.sprite(s_liquidarrow, 0, kPointer.x, kPointer.y, {.yscale = arrowyscale});
    canvas.color = c_black;
    canvas.rectangle({0, kTop, kScreenWidth, kPointer.y});
    pulse(game.fpsfactor());
    for (int slot = 0; slot <= lastSlotOf(model_.tab); ++slot) drawSlot(game, slot);
    // These side panels have to follow the icons: they cover whatever of the row sticks out left
    // of 170 or right of 822, and the outline then goes over their edges.
    canvas.color = c_black;
    canvas.rectangle({kWindow.right, kTop, kScreenWidth, kWindow.bottom});
    canvas.rectangle({0, kTop, kWindow.left, kWindow.bottom});
    canvas.color = c_white;
    canvas.rectangleOutline(kWindow, 4);
  }

  double spritedistance = 0;
  double realspritedistance = 0;
  double arrowyscale = 1;
  bool change = false;  ///< The pointer is growing.

 private:
  static constexpr double kPitch = 120;
  static constexpr double kTop = 205;
  static constexpr double kChosenX = 455;
  static constexpr Vec2 kPointer{490, 320};
  static constexpr Rect kWindow{170, kTop, 822, 310};

  // Each target lies a little past the bound at which the direction flips, so that the easing
  // scale does cross it instead of slowing down just short of it.
  void pulse(double fpsfactor) {
    if (arrowyscale > 1) change = false;
    if (arrowyscale < 0.9) change = true;
    ease(arrowyscale, change ? 1.01 : 0.89, 0.1 * fpsfactor);
  }

  void drawSlot(Game& game, int slot) {
    const Sprite icon = ownsSlot(game.cosmetics, model_.tab, slot) ? iconOf(game, model_.tab, slot) : model_.lockIcon;
    game.draw.sprite(icon, 0, kChosenX + kPitch * slot + realspritedistance, kTop);
  }

  CarouselModel model_;
};

/// Left or right along the current tab's carousel, by a click, or by its arrow key: once at once, then after a pause
/// again and again while the key stays held.
class CarouselArrow : public StepArrow {
 public:
  CarouselArrow(Targets targets, int step, int key, int otherKey)
      : StepArrow(targets, step), key_(key), otherKey_(otherKey) {}

 private:
  // Gives a reference into the lobby, so a step changes the player's stored choice itself; the
  // carousel picks it up on its next draw.
  int& value(Game& game, std::size_t player) override {
    return choiceOn(game.lobby, game.lobby.customizeselectMU, player);
  }
  // Asked anew each time, since the right end depends on the tab that is open.
  int limit(const Game& game) const override { return step_ < 0 ? 0 : lastSlotOf(game.lobby.customizeselectMU); }

  void react(Game& game) override {
    const Input& input = game.input;
    const bool pushed = input.held(key_) && !input.held(otherKey_);
    // A fresh press gets through even at the end of the row, while repeats need room to move. The
    // timer is asked last, so it isn't consulted while both arrow keys are held or a repeat is
    // stuck at the end.
    if (pushed && (repeat_.fresh() || canMove(game)) && repeat_.due(game.fpsfactor())) move(game);
    if (input.released(key_)) repeat_.release();
  }

  int key_;
  int otherKey_;
  KeyRepeat repeat_;
};

}  // namespace

// Swaps the second and third skins in the row: slots 0, 1, 2, 3 show skins 1, 3, 2, 4. Each skin
// still has one slot.
int skinOfSlot(int slot) { return slot == 1 ? 3 : slot == 2 ? 2 : slot + 1; }

// Slot 0 holds the first skin, no hat or no item, and is owned whatever the profile says. A hat
// counts only in the state owned; any other state shows the lock and keeps the turn from ending.
bool ownsSlot(const Cosmetics& cosmetics, CosmeticTab tab, int slot) {
  if (slot == 0) return true;
  switch (tab) {
    case CosmeticTab::skins: return cosmetics.skin[skinOfSlot(slot)];
    case CosmeticTab::hats: return cosmetics.hat[slot] == HatState::owned;
    case CosmeticTab::items: return cosmetics.item[slot];
  }
  return false;
}

// The number behind the reference is a slot, not a skin number, so skins must go through
// skinOfSlot before use. The player counts from 0. Skins are handled after the switch, which
// leaves no path without a reference to return.
int& choiceOn(Lobby& lobby, CosmeticTab tab, std::size_t player) {
  switch (tab) {
    case CosmeticTab::hats: return lobby.multiplayerplayerhat.at(player);
    case CosmeticTab::items: return lobby.multiplayerplayeritem.at(player);
    case CosmeticTab::skins: break;
  }
  return lobby.multiplayerplayerskin.at(player);
}

int lastSlotOf(CosmeticTab tab) {
  switch (tab) {
    case CosmeticTab::hats: return kLastHatSlot;
    case CosmeticTab::items: return kLastItemSlot;
    case CosmeticTab::skins: break;
  }
  return kLastSkinSlot;
}

// May be called again: a carousel that already exists is left alone, along with its scroll
// position. The place given doesn't matter, as drawing uses fixed coordinates.
void createCarousels(Game& game) {
  for (const CarouselModel& model : kCarousels)
    if (!game.exists(model.kind)) game.create(model.kind, {0, 0});
}

void addCarousels(Kinds& kinds) {
  for (const CarouselModel& model : kCarousels) kinds.add<Carousel>(model.kind, model).depth(-10);
  // Each arrow takes its own key first and the opposing one second; the step's sign must agree
  // with the first key, because limit reads the direction from it.
  kinds.add<CarouselArrow>(o_skinleftarrowMU, SlidingControl::Targets{{}, 140, -300}, -1, vk_left, vk_right).depth(-20);
  kinds.add<CarouselArrow>(o_skinrightarrowMU, SlidingControl::Targets{{}, 842, -300}, 1, vk_right, vk_left).depth(-20);
}

}  // namespace zephlin
