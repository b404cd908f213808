/*
 * Starts SDL subsystems for an object's lifetime; after a failed start no flags are kept, so none
 * are quit.
 */
#include "platform/desktop/sdl_subsystem.h"

#include <SDL2/SDL.h>

namespace zephlin {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : started_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(started_); }

}  // namespace zephlin
