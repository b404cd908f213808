/*
 * Checks how SDL's keys, pointer and pads become the game's own input. Key codes are looked up
 * straight from a scancode and a symbol, while pointer and pad events pass through an InputDevices
 * that writes into the Input the tests read. The pad is SDL's virtual one, so its events have to
 * be polled from SDL's queue.
 */
#include "platform/desktop/input_devices.h"

#include <gtest/gtest.h>

#include "platform/desktop/gl_window.h"
#include "platform/desktop/key_codes.h"

namespace zephlin {
namespace {

TEST(KeyCodes, FollowTheLayoutOnlyForLettersAndSigns) {
  // The symbol decides where it is a plain letter or sign, so 'z' on the Y key gives 'Z'. A symbol
  // such as U'в' or U'é' leaves it to the place, giving 'D' and '2'.
  const struct {
    SDL_Scancode place;
    SDL_Keycode symbol;
    int code;
  } cases[] = {
      {SDL_SCANCODE_Y, 'z', 'Z'},
      {SDL_SCANCODE_D, U'в', 'D'},
      {SDL_SCANCODE_2, U'é', '2'},
      {SDL_SCANCODE_0, '0', '0'},
      {SDL_SCANCODE_KP_4, SDLK_LEFT, vk_numpad0 + 4},
      {SDL_SCANCODE_F12, SDLK_F12, vk_f12},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, vk_delete},
      {SDL_SCANCODE_APOSTROPHE, '\'', keyForCharacter('\'')},
      {SDL_SCANCODE_MUTE, SDLK_MUTE, vk_none},
  };
  for (const auto& [place, symbol, code] : cases) EXPECT_EQ(keyCodeOf({place, symbol}), code) << place;
}

class InputDevicesTest : public testing::Test {
 protected:
  void pump() {
    // The old frame ends before new events arrive; the other way round, a fresh press would be
    // gone before a test could see it.
    input.endFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) devices.handle(event, wideWindow);
  }

  const Letterbox wideWindow{{1920, 1080}};
  SdlSubsystem pads{SDL_INIT_GAMECONTROLLER};
  Input input;
  Machine machine;
  InputDevices devices{input, machine};
};

TEST_F(InputDevicesTest, ThePointerIsSeenThroughTheLetterbox) {
  const auto pointerAt = [this](int x, int y) {
    devices.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}, wideWindow);
    return input.pointer;
  };
  // The scale is 1080 / 768 = 1.40625, so the picture is 1440 wide between bars of 240. At 1679
  // the pointer is at 1439 / 1.40625 = 1023.3, seen as 1023; at 239 it is at -0.7, which must not
  // be cut to 0.
  EXPECT_EQ(pointerAt(240, 0), (Vec2{0, 0}));
  EXPECT_EQ(pointerAt(1679, 1079), (Vec2{1023, 767}));
  EXPECT_LT(pointerAt(239, 500).x, 0);
}

TEST_F(InputDevicesTest, APadMayComeAndGoAndLeavesNoButtonHeld) {
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad is plugged in";
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, SDL_CONTROLLER_BUTTON_MAX, 0);
  pump();
  ASSERT_TRUE(input.padConnected);

  SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)),
                               SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
  pump();
  EXPECT_TRUE(input.pressed(PadButton::right));

  SDL_JoystickDetachVirtual(index);
  pump();
  EXPECT_FALSE(input.padConnected);
  EXPECT_FALSE(input.held(PadButton::right));
}

}  // namespace
}  // namespace zephlin
