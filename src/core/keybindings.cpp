/*
 * Translates between the stored text of a binding, the key code to poll and the name to show. Both
 * lookups try `kSpecialKeys` first and treat what is not in it as plain text. Capturing goes the
 * other way and also asks the table first, so that what it stores is read back as the same key.
 */
#include "core/keybindings.h"

#include <algorithm>
#include <ranges>

#include "core/game.h"
#include "platform/graphics/utf8.h"

namespace zephlin {
namespace {

// `stored` is matched as text, so it has to stay exactly as it is in bindings already saved.
struct SpecialKey {
  std::string_view stored;
  int key;
  std::string_view shown;
};

/// Of several keys pressed at once, the last in this table is captured.
constexpr SpecialKey kSpecialKeys[] = {
    // As characters, these two would be read back as Backspace and Tab.
    {"56", '8', "8"},
    {"57", '9', "9"},
    // As characters, the keypad's keys would be read back as those of the main keyboard.
    {"96", vk_numpad0, "Keypad 0"},
    {"97", vk_numpad0 + 1, "Keypad 1"},
    {"98", vk_numpad0 + 2, "Keypad 2"},
    {"99", vk_numpad0 + 3, "Keypad 3"},
    {"100", vk_numpad0 + 4, "Keypad 4"},
    {"101", vk_numpad0 + 5, "Keypad 5"},
    {"102", vk_numpad0 + 6, "Keypad 6"},
    {"103", vk_numpad0 + 7, "Keypad 7"},
    {"104", vk_numpad0 + 8, "Keypad 8"},
    {"105", vk_numpad0 + 9, "Keypad 9"},
    {"106", vk_multiply, "Keypad *"},
    {"107", vk_add, "Keypad +"},
    {"109", vk_subtract, "Keypad -"},
    {"110", vk_decimal, "Keypad ."},
    {"111", vk_divide, "Keypad /"},

    {"40", vk_down, "Down Key"},
    {"39", vk_right, "Right Key"},
    {"38", vk_up, "Up Key"},
    {"37", vk_left, "Left Key"},
    {"32", vk_space, "Spacebar"},
    {"17", vk_control, "Control"},
    {"13", vk_enter, "Enter"},
    {"16", vk_shift, "Shift"},
    {"9", vk_tab, "Tab"},
    {"18", vk_alt, "Alt"},
    {"188", vk_comma, ","},
    {"190", vk_period, "."},
    {"191", vk_slash, "/"},
    {"27", vk_escape, "Um? Why?"},
    {"8", vk_backspace, "Backspace"},
};

constexpr Kind kTouchButtons[] = {o_buttonleftandroid, o_buttonrightandroid, o_buttonjumpandroid,
                                  o_buttoninteractandroid, o_buttonrestartandroid};

const SpecialKey* findSpecial(std::string_view binding) {
  // The table's codes all begin with a digit, so other bindings need no search. A code has to
  // match as a whole: "9" is Tab, while "5" is not listed and stays a character.
  if (binding.empty() || binding[0] < '0' || binding[0] > '9') return nullptr;
  const auto* found = std::ranges::find(kSpecialKeys, binding, &SpecialKey::stored);
  return found == std::end(kSpecialKeys) ? nullptr : found;
}

std::string utf8Of(char32_t character) {
  constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Counts the bytes after the first. U+00E9 is below 0x800 and gets one: 0xC0 | 3 makes 0xC3,
  // then 0x80 | 0x29 makes 0xA9.
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  std::string bytes(1, static_cast<char>(kLeads[following] | character >> 6 * following));
  for (int left = following - 1; left >= 0; --left) bytes += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
  return bytes;
}

}  // namespace

ActionKeys scr_playercontrolsconfig(Game& game, Vec2 caller) {
  if (game.machine.touchDevice) {
    for (Kind button : kTouchButtons) game.ensure(button, caller.x, caller.y);
    return {};
  }
  const Controls& controls = game.controls;
  return {
      .left = keyOfBinding(controls.controlsmoveleft),
      .right = keyOfBinding(controls.controlsmoveright),
      .jump = keyOfBinding(controls.controlsjump),
      .interact = keyOfBinding(controls.controlsinteract),
      .skip = keyOfBinding(controls.controlsskiplevel),
      .restart = keyOfBinding(controls.controlsrestart),
  };
}

int keyOfBinding(std::string_view binding) {
  if (const SpecialKey* special = findSpecial(binding)) return special->key;
  // Only the first character counts. The view is a copy, so taking from it leaves the caller's
  // text whole.
  return binding.empty() ? vk_none : keyForCharacter(takeCharacter(binding));
}

std::string controls_key_display(std::string_view binding) {
  const SpecialKey* special = findSpecial(binding);
  return std::string(special ? special->shown : binding);
}

std::optional<std::string> capturedBinding(const Input& input) {
  if (input.keysPressed().empty()) return std::nullopt;
  // A special key wins over a character: Shift and A pressed in the same frame give "16".
  for (const SpecialKey& special : kSpecialKeys | std::views::reverse) {
    if (input.pressed(special.key)) return std::string(special.stored);
  }
  // Among ordinary keys, the last one in the list is taken.
  const char32_t character = characterOfKey(input.keysPressed().back());
  return character == 0 ? std::string() : utf8Of(character);
}

void upperCaseBinding(std::string& binding) {
  for (char& c : binding) {
    // Only ASCII letters change. The bytes of longer UTF-8 characters lie outside this range and
    // pass through intact, as do the digits of a code.
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
}

}  // namespace zephlin
