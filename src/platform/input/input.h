#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/input/keys.h"

namespace zephlin {

/// A button over one frame. A tap shorter than the frame is pressed, held and released at once.
class Button {
 public:
  bool held() const { return down_ || pressed_; }
  bool pressed() const { return pressed_; }
  bool released() const { return released_; }
  bool down() const { return down_; }

  void set(bool down) {
    if (down != down_) (down ? pressed_ : released_) = true;
    down_ = down;
  }
  void endFrame() { pressed_ = released_ = false; }

 private:
  bool down_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

enum class MouseButton { left, right, middle };
inline constexpr MouseButton kMouseButtons[] = {MouseButton::left, MouseButton::right, MouseButton::middle};

/// Of the first gamepad, the only one that is read.
enum class PadButton { face1, face2, face3, face4, shoulderLeft, shoulderRight, select, start, up, down, left, right };

struct Touch {
  Button contact;
  Vec2 position;  ///< In the picture's coordinates.
};

/// The state of every input device for the coming frame. The host feeds it events between frames.
class Input {
 public:
  bool held(int key) const { return state(key).held(); }
  bool pressed(int key) const { return state(key).pressed(); }
  bool released(int key) const { return state(key).released(); }
  bool anyKeyHeld() const;
  /// In the order in which it happened; a modifier appears under its shared code.
  std::span<const int> keysPressed() const { return keysPressed_; }
  std::span<const int> keysReleased() const { return keysReleased_; }

  bool held(MouseButton button) const { return mouse_[static_cast<int>(button)].held(); }
  bool pressed(MouseButton button) const { return mouse_[static_cast<int>(button)].pressed(); }
  bool released(MouseButton button) const { return mouse_[static_cast<int>(button)].released(); }

  bool held(PadButton button) const { return pad_[static_cast<int>(button)].held(); }
  bool pressed(PadButton button) const { return pad_[static_cast<int>(button)].pressed(); }
  bool released(PadButton button) const { return pad_[static_cast<int>(button)].released(); }

  Vec2 pointer{-1, -1};  ///< In the picture's coordinates; `Engine::mouse` gives the room's.
  int wheel = 0;         ///< Notches in this frame, up positive.
  bool padConnected = false;
  std::array<Touch, 10> touches;
  std::string typed;  ///< UTF-8 typed since a reader last cleared it.

  /// Setting a key that is already down, as auto-repeat does, is no press; Backspace still erases.
  void setKey(int key, bool down);
  void set(MouseButton button, bool down) { mouse_[static_cast<int>(button)].set(down); }
  void set(PadButton button, bool down) { pad_[static_cast<int>(button)].set(down); }
  void type(std::string_view text);
  /// For when the window loses focus.
  void releaseAll();
  /// For the engine: forgets this frame's presses, releases and wheel notches.
  void endFrame();

 private:
  struct KeyState {
    int key;
    Button button;
  };

  Button state(int key) const {
    for (const KeyState& entry : keys_)
      if (entry.key == key) return entry.button;
    return {};
  }
  bool track(int key, bool down);

  std::vector<KeyState> keys_;
  std::vector<int> keysPressed_;
  std::vector<int> keysReleased_;
  std::array<Button, 3> mouse_;
  std::array<Button, 12> pad_;
};

}  // namespace zephlin
