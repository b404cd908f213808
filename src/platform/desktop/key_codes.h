#pragma once

struct SDL_Keysym;

namespace zephlin {

/// The game's code for a key, or `vk_none`. Letters follow the keyboard's layout.
int keyCodeOf(const SDL_Keysym& key);

}  // namespace zephlin
