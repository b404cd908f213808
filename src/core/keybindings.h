#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/input/input.h"

namespace zephlin {

class Game;

// A binding is stored as text: the upper-case character on its key, or the decimal code of a special key.

/// The key to poll for each action.
struct ActionKeys {
  int left = vk_none;
  int right = vk_none;
  int jump = vk_none;
  int interact = vk_none;
  int skip = vk_none;
  int restart = vk_none;
};

/// Resolves the six bindings. A touch device gets no keys, but the touch buttons that are missing, at `caller`.
ActionKeys scr_playercontrolsconfig(Game& game, Vec2 caller = {});

/// `vk_none`, which is never down, for an empty binding.
int keyOfBinding(std::string_view binding);

/// How hints and the controls page name a binding.
std::string controls_key_display(std::string_view binding);

/// The stored form of the key pressed in this frame, which is empty for a key that cannot be bound; nothing when no
/// key was pressed. `keyOfBinding` turns it back into that very key.
std::optional<std::string> capturedBinding(const Input& input);

void upperCaseBinding(std::string& binding);

}  // namespace zephlin
