#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <memory>

#include "platform/desktop/letterbox.h"
#include "platform/host.h"
#include "platform/input/input.h"

namespace zephlin {

/// Feeds SDL's events from keyboard, mouse, gamepad and touch screen to the game.
class InputDevices {
 public:
  InputDevices(Input& input, Machine& machine) : input_(&input), machine_(&machine) {}

  void handle(const SDL_Event& event, const Letterbox& letterbox);

 private:
  void onKey(const SDL_KeyboardEvent& event);
  void onMouseButton(const SDL_MouseButtonEvent& event);
  void onPadButton(const SDL_ControllerButtonEvent& event);
  void onPadsChanged();
  void onFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox);
  void onWindow(const SDL_WindowEvent& event);

  Input* input_;
  Machine* machine_;
  std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> pad_{nullptr, SDL_GameControllerClose};
  /// Which finger is on each of `Input::touches`.
  std::array<SDL_FingerID, std::tuple_size_v<decltype(Input::touches)>> fingers_{};
};

}  // namespace zephlin
