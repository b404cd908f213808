/*
 * Lets the player rebind six actions or return them all to their defaults. A click on a key button
 * puts its number into `game.menu.editcontrols`, which all key buttons share, and the next key
 * press goes to the button whose number stands there. Either way of changing the keys ends with a
 * check whether a reversed run still meets its condition.
 */
#include "core/keybindings.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/ui/button.h"
#include "menus/settings/layout.h"

namespace zephlin {
namespace {

constexpr int kNoneWaiting = -1;

struct Action {
  std::string Controls::*binding;
  std::string_view label;
};

// In the order of the buttons from the top, since a button's number in its stack is the index
// here. The count of 6 in layout.cpp has to match.
constexpr std::array<Action, 6> kActions{{
    {&Controls::controlsmoveright, "moveright"},
    {&Controls::controlsmoveleft, "moveleft"},
    {&Controls::controlsjump, "jump"},
    {&Controls::controlsinteract, "interact"},
    {&Controls::controlsskiplevel, "skiplevel"},
    {&Controls::controlsrestart, "restart"},
}};

void forfeitReversedRunIfBroken(Game& game) {
  // Only a flag that is still set, in a story run whose condition has failed, gets past this line,
  // so the achievements are not saved without need.
  if (!game.hiddenrun.isreversed || !duringStoryRun(game) || hiddenRunConditions(game).isreversed) return;
  game.hiddenrun.isreversed = false;
  scr_saveachievements(game);
}

/// Shows the key of one action. After a click it waits, in yellow, for the key to bind.
class KeyButton : public Option {
 public:
  KeyButton() : Option(26) {}

  void create(Game& game) override {
    controls = numberInStack(game, *this);
    game.menu.editcontrols = kNoneWaiting;
  }

  // Key events come before the step in which Esc leaves the page, so Esc can be bound too.
  void keyPressed(Game& game, int) override {
    if (!pageIsShown(game, *this)) return;
    ischanging = false;
    game.input.typed.clear();
    // Every key button gets the event. If button 2 and then button 4 are clicked before a key is
    // pressed, `editcontrols` holds 4: both lose their yellow above, but only 4 takes the key.
    if (game.menu.editcontrols != controls) return;
    // If no binding can be captured, the action is left with an empty one.
    game.controls.*kActions[controls].binding = capturedBinding(game.input).value_or("");
    game.menu.editcontrols = kNoneWaiting;
    forfeitReversedRunIfBroken(game);
  }

  void drawEnd(Game& game) override {
    const Action& action = kActions[controls];
    Canvas& canvas = game.draw;
    drawSelf(canvas);
    useFont(canvas, fnt_cool2);
    if (ischanging) canvas.color = c_yellow;
    canvas.text(x, y + kLabelDrop, menuText(game, action.label));
    canvas.font = fnt_death;
    canvas.align(HAlign::center);
    canvas.text(x + kKeyName.x, y + kKeyName.y, controls_key_display(game.controls.*action.binding));
    useFont(canvas, fnt_death);
  }

 private:
  static constexpr double kLabelDrop = 50;
  static constexpr Vec2 kKeyName{60, 12};

  void update(Game& game) override {
    // Leaving the page ends the wait, so a key pressed after coming back binds nothing.
    if (!pageIsShown(game, *this)) game.menu.editcontrols = kNoneWaiting;
  }

  void click(Game& game) override {
    for (const Action& action : kActions) upperCaseBinding(game.controls.*action.binding);
    ischanging = true;
    game.menu.editcontrols = controls;
  }

  int controls = 0;
  bool ischanging = false;
};

class DefaultKeysButton : public MenuButton {
 public:
  void mouseEnter(Game& game) override {
    MenuButton::mouseEnter(game);
    game.menu.infosettings = kHelp;
  }

  void mouseLeave(Game& game) override {
    MenuButton::mouseLeave(game);
    game.menu.infosettings = 0;
  }

  // Caption, scale and box are set at each step, so a new language shows without creating the
  // button again.
  void step(Game& game) override {
    const Language language = game.settings.language;
    text = menuText(game, "defaultkeys");
    setTextScale(language == Language::english ? 0.4 : language == Language::german ? 0.3 : 0.35);
    // These two say it in one long word, which the usual box would shrink out of reading.
    image_xscale = language == Language::german || language == Language::hungarian ? 42 : 24.2;
    slideIntoPlace(game, *this);
  }

 private:
  static constexpr int kHelp = 31;

  void setUp(Game&) override {
    image_yscale = 10.78844;
    width = 2;
    onTop = true;
    showsHand = false;
  }

  void click(Game& game) override {
    if (!pageIsShown(game, *this)) return;
    // Resets the whole of `Controls`, so an action added there needs no line here.
    game.controls = {};
    forfeitReversedRunIfBroken(game);
  }
};

}  // namespace

void addKeyBindingButtons(Kinds& kinds) {
  onSettingsPages(kinds.add<KeyButton>(o_controlsbuttonsetings));
  onSettingsPages(addButton<DefaultKeysButton>(kinds, o_defaultkeysbuttonsetings));
}

}  // namespace zephlin
