// Preloaded into a program, this prints "done" and ends it as soon as it has shown a picture.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(void* window) {
  reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  std::puts("done");
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}
