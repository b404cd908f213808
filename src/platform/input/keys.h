#pragma once

namespace zephlin {

/// Upper-case letters and digits are their own codes; for signs see `keyForCharacter`.
enum Key : int {
  vk_none = 0,
  vk_backspace = 8,
  vk_tab = 9,
  vk_enter = 13,
  vk_shift = 16,
  vk_control = 17,
  vk_alt = 18,
  vk_escape = 27,
  vk_space = 32,
  vk_pageup = 33,
  vk_pagedown = 34,
  vk_end = 35,
  vk_home = 36,
  vk_left = 37,
  vk_up = 38,
  vk_right = 39,
  vk_down = 40,
  vk_insert = 45,
  vk_delete = 46,
  vk_numpad0 = 96,  // to 105
  vk_multiply = 106,
  vk_add = 107,
  vk_subtract = 109,
  vk_decimal = 110,
  vk_divide = 111,
  vk_f1 = 112,  // to vk_f12
  vk_f4 = 115,
  vk_f12 = 123,
  // Each of these six also answers as `vk_shift`, `vk_control` or `vk_alt`.
  vk_lshift = 160,
  vk_rshift = 161,
  vk_lcontrol = 162,
  vk_rcontrol = 163,
  vk_lalt = 164,
  vk_ralt = 165,
  vk_comma = 188,
  vk_period = 190,
  vk_slash = 191,
};

/// The code of the key that types a character unshifted, in either case. Signs and accented letters get codes of
/// their own, so an apostrophe (39) is never mistaken for the right arrow.
int keyForCharacter(char32_t character);

/// The upper-case character that `keyForCharacter` maps to `key`, or 0 for a key that types none.
char32_t characterOfKey(int key);

}  // namespace zephlin
