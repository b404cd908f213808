#include "platform/desktop/key_codes.h"

#include <SDL2/SDL.h>

#include <utility>

#include "platform/input/keys.h"

namespace zephlin {
namespace {

constexpr SDL_Keycode kLastLatinCharacter = 0x24F;

constexpr std::pair<SDL_Keycode, int> kNamedKeys[] = {
    {SDLK_BACKSPACE, vk_backspace},
    {SDLK_TAB, vk_tab},
    {SDLK_RETURN, vk_enter},
    {SDLK_KP_ENTER, vk_enter},
    {SDLK_ESCAPE, vk_escape},
    {SDLK_PAGEUP, vk_pageup},
    {SDLK_PAGEDOWN, vk_pagedown},
    {SDLK_END, vk_end},
    {SDLK_HOME, vk_home},
    {SDLK_LEFT, vk_left},
    {SDLK_UP, vk_up},
    {SDLK_RIGHT, vk_right},
    {SDLK_DOWN, vk_down},
    {SDLK_INSERT, vk_insert},
    {SDLK_DELETE, vk_delete},
    {SDLK_KP_MULTIPLY, vk_multiply},
    {SDLK_KP_PLUS, vk_add},
    {SDLK_KP_MINUS, vk_subtract},
    {SDLK_KP_PERIOD, vk_decimal},
    {SDLK_KP_DIVIDE, vk_divide},
    {SDLK_LSHIFT, vk_lshift},
    {SDLK_RSHIFT, vk_rshift},
    {SDLK_LCTRL, vk_lcontrol},
    {SDLK_RCTRL, vk_rcontrol},
    {SDLK_LALT, vk_lalt},
    {SDLK_RALT, vk_ralt},
    {SDLK_MODE, vk_ralt},
};

/// Keys that are the same whatever the layout and Num Lock say. SDL's rows of digits run from 1 to 0.
int codeByPlace(int place) {
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) return '0' + (place - SDL_SCANCODE_1 + 1) % 10;
  if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_0)
    return vk_numpad0 + (place - SDL_SCANCODE_KP_1 + 1) % 10;
  if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12) return vk_f1 + (place - SDL_SCANCODE_F1);
  return vk_none;
}

}  // namespace

int keyCodeOf(const SDL_Keysym& key) {
  if (const int code = codeByPlace(key.scancode)) return code;
  for (const auto& [symbol, code] : kNamedKeys)
    if (symbol == key.sym) return code;
  if (key.sym >= SDLK_SPACE && key.sym <= kLastLatinCharacter) return keyForCharacter(key.sym);
  // With a layout of another alphabet, letters lie where they do on an English keyboard.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) return 'A' + (key.scancode - SDL_SCANCODE_A);
  return vk_none;
}

}  // namespace zephlin
