/*
 * Checks that a captured key becomes a stored string that polls the same key again and has a
 * caption, and that the controls setup can run twice.
 */
#include "core/keybindings.h"

#include "support/stage.h"

namespace zephlin {
namespace {

TEST(KeyBindings, EachPollsTheKeyThatWasCaptured) {
  struct Case {
    int key;
    std::string stored, shown;
  };
  // Stored strings mix characters with key codes. Backspace owns "8" and Tab "9", so the digits 8
  // and 9 are stored as their codes, 56 and 57, while 7 stays "7".
  const Case cases[] = {
      {'Q', "Q", "Q"},
      {'7', "7", "7"},
      {'8', "56", "8"},
      {'9', "57", "9"},
      {vk_backspace, "8", "Backspace"},
      {vk_tab, "9", "Tab"},
      {vk_left, "37", "Left Key"},
      {vk_escape, "27", "Um? Why?"},
      {vk_rshift, "16", "Shift"},
      {vk_slash, "191", "/"},
      {vk_comma, "188", ","},
      {vk_numpad0 + 5, "101", "Keypad 5"},
      {keyForCharacter('\''), "'", "'"},
      {keyForCharacter(U'ü'), "Ü", "Ü"},
      {keyForCharacter(U'€'), "€", "€"},
  };
  for (const auto& [key, stored, shown] : cases) {
    Input input;
    input.setKey(key, true);
    EXPECT_EQ(capturedBinding(input), stored);
    EXPECT_TRUE(input.held(keyOfBinding(stored))) << stored;
    EXPECT_EQ(controls_key_display(stored), shown);
  }
}

TEST(KeyBindings, AKeyThatCannotBeBoundLeavesABindingThatPollsNothing) {
  Input input;
  // With no key down there is nothing to store; F1, which cannot be bound, gives an empty string
  // instead.
  EXPECT_EQ(capturedBinding(input), std::nullopt);
  input.setKey(vk_f1, true);
  EXPECT_EQ(capturedBinding(input), "");
  EXPECT_FALSE(input.held(keyOfBinding("")));
}

TEST(KeyBindings, ATouchDeviceGetsEachButtonOnce) {
  Stage run;
  run.game.machine.touchDevice = true;
  run.enterLayout("");
  scr_playercontrolsconfig(run.game);
  EXPECT_EQ(scr_playercontrolsconfig(run.game).jump, vk_none);
  EXPECT_EQ(run.game.count(o_buttonjumpandroid), 1);
}

}  // namespace
}  // namespace zephlin
