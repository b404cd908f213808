/*
 * Turns the host's events into key, button and text state for one frame. A key without an entry in
 * `keys_` reads as up; track adds one when the key goes down, and endFrame drops it once it is up,
 * so a release or a short tap stays readable until then.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/graphics/utf8.h"

namespace zephlin {
namespace {

constexpr std::ptrdiff_t kMostTypedCharacters = 1024;

// Pops continuation bytes until the byte that starts the character is gone too.
void eraseLastCharacter(std::string& text) {
  while (!text.empty()) {
    const bool whole = startsCharacter(text.back());
    text.pop_back();
    if (whole) return;
  }
}

bool isSidedModifier(int key) { return key >= vk_lshift && key <= vk_ralt; }

}  // namespace

bool Input::anyKeyHeld() const {
  return std::ranges::any_of(keys_, [](const KeyState& entry) { return entry.button.held(); });
}

void Input::setKey(int key, bool down) {
  if (key == vk_none) return;
  if (key == vk_backspace && down) eraseLastCharacter(typed);
  if (isSidedModifier(key)) {
    track(key, down);
    // The codes pair up as even and odd, left and right, so flipping the lowest bit gives the
    // other side.
    const int otherSide = key ^ 1;
    // The shared code stays down until both sides are up. Right control, 163, maps to 16 + 3 / 2 =
    // 17.
    down = down || state(otherSide).down();
    key = vk_shift + (key - vk_lshift) / 2;
  }
  if (track(key, down)) (down ? keysPressed_ : keysReleased_).push_back(key);
}

bool Input::track(int key, bool down) {
  if (state(key).down() == down) return false;
  auto entry = std::ranges::find(keys_, key, &KeyState::key);
  if (entry == keys_.end()) entry = keys_.insert(entry, {key, {}});
  entry->button.set(down);
  return true;
}

void Input::type(std::string_view text) {
  typed += text;
  // Drops whole characters from the front, keeping the newest.
  for (auto excess = std::ranges::count_if(typed, startsCharacter) - kMostTypedCharacters; excess > 0; --excess)
    typed.erase(typed.begin(), std::find_if(typed.begin() + 1, typed.end(), startsCharacter));
}

void Input::releaseAll() {
  for (const KeyState& entry : std::vector(keys_)) setKey(entry.key, false);
  for (Button& button : mouse_) button.set(false);
  for (Button& button : pad_) button.set(false);
  for (Touch& touch : touches) touch.contact.set(false);
}

void Input::endFrame() {
  std::erase_if(keys_, [](const KeyState& entry) { return !entry.button.down(); });
  for (KeyState& entry : keys_) entry.button.endFrame();
  for (Button& button : mouse_) button.endFrame();
  for (Button& button : pad_) button.endFrame();
  for (Touch& touch : touches) touch.contact.endFrame();
  keysPressed_.clear();
  keysReleased_.clear();
  wheel = 0;
}

}  // namespace zephlin
