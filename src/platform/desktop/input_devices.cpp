/*
 * Turns SDL events into changes to the shared Input and Machine. Positions go through the
 * letterbox first, so they are stored in picture coordinates. Between events it remembers the open
 * pad and which finger holds which touch slot, so that later events reach the right one.
 */
#include "platform/desktop/input_devices.h"

#include "platform/desktop/key_codes.h"

namespace zephlin {
namespace {

constexpr Vec2 kNowhere{-1, -1};

constexpr std::pair<int, MouseButton> kSdlMouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::left},
    {SDL_BUTTON_RIGHT, MouseButton::right},
    {SDL_BUTTON_MIDDLE, MouseButton::middle},
};

constexpr std::pair<int, PadButton> kSdlPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::face1},
    {SDL_CONTROLLER_BUTTON_B, PadButton::face2},
    {SDL_CONTROLLER_BUTTON_X, PadButton::face3},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::face4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::shoulderLeft},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::shoulderRight},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::select},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
};

Vec2 pointOf(double x, double y) { return {x, y}; }

}  // namespace

void InputDevices::handle(const SDL_Event& event, const Letterbox& letterbox) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event.key);
    case SDL_TEXTINPUT: return input_->type(event.text.text);
    case SDL_MOUSEMOTION: input_->pointer = letterbox.toPicture(pointOf(event.motion.x, event.motion.y)); return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A click brings its own position, so it lands correctly even if no motion event came before
      // it.
      input_->pointer = letterbox.toPicture(pointOf(event.button.x, event.button.y));
      return onMouseButton(event.button);
    // Adds up, so that several wheel events in a row all count.
    case SDL_MOUSEWHEEL: input_->wheel += event.wheel.y; return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return onPadButton(event.cbutton);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: return onPadsChanged();
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return onFinger(event.tfinger, letterbox);
    case SDL_WINDOWEVENT: return onWindow(event.window);
    default: return;
  }
}

void InputDevices::onKey(const SDL_KeyboardEvent& event) {
  machine_->touchDevice = false;
  input_->setKey(keyCodeOf(event.keysym), event.state == SDL_PRESSED);
}

void InputDevices::onMouseButton(const SDL_MouseButtonEvent& event) {
  // A button that is not in the table changes nothing.
  for (const auto& [number, button] : kSdlMouseButtons)
    if (number == event.button) input_->set(button, event.state == SDL_PRESSED);
}

void InputDevices::onPadButton(const SDL_ControllerButtonEvent& event) {
  for (const auto& [number, button] : kSdlPadButtons)
    if (number == event.button) input_->set(button, event.state == SDL_PRESSED);
}

/// Only one pad is open, and only an open pad sends events. It stays the one until it is unplugged.
void InputDevices::onPadsChanged() {
  if (pad_ && SDL_GameControllerGetAttached(pad_.get())) return;
  pad_.reset();
  // A pad that is gone cannot report releases, so buttons held on it would otherwise stay down.
  for (const auto& [number, button] : kSdlPadButtons) input_->set(button, false);
  // Stops at the first pad that opens; if opening one fails, pad_ stays null and the next is
  // tried.
  for (int index = 0; !pad_ && index < SDL_NumJoysticks(); ++index)
    if (SDL_IsGameController(index)) pad_.reset(SDL_GameControllerOpen(index));
  input_->padConnected = pad_ != nullptr;
}

/// A computer counts as a touch device from a touch of its screen until its keyboard is used.
void InputDevices::onFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
  // Touchpads and other indirect devices are ignored, since their fingers do not point at places
  // on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  machine_->touchDevice = true;
  for (std::size_t slot = 0; slot < fingers_.size(); ++slot) {
    Touch& touch = input_->touches[slot];
    // A new finger takes the first slot that is not held; a move or lift needs the slot with its
    // id. The id outlasts the touch, hence the check that the contact is down. If fingers 7 and 8
    // have slots 0 and 1 and 7 has gone, finger 9 can take slot 0 while 8 keeps slot 1. With no
    // slot free, a finger is ignored.
    const bool ours =
        event.type == SDL_FINGERDOWN ? !touch.contact.held() : touch.contact.down() && fingers_[slot] == event.fingerId;
    if (!ours) continue;
    fingers_[slot] = event.fingerId;
    // SDL gives finger positions as fractions of the window: 0.5 across a window 1280 wide is 640,
    // which the letterbox then maps.
    touch.position = letterbox.toPicture({event.x * letterbox.window.x, event.y * letterbox.window.y});
    touch.contact.set(event.type != SDL_FINGERUP);
    return;
  }
}

void InputDevices::onWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_LEAVE) input_->pointer = kNowhere;
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) machine_->focused = true;
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    machine_->focused = false;
    // Releases made while another window has the focus may not arrive here, so nothing is left
    // held.
    input_->releaseAll();
  }
}

}  // namespace zephlin
