#include "platform/desktop/offscreen_renderer.h"

#include <SDL2/SDL.h>

#include "platform/desktop/gl_window.h"
#include "platform/desktop/render/renderer.h"

namespace zephlin {
namespace {

GlWindow windowWithoutDisplay() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL would otherwise turn Ctrl+C into an event, which nothing here reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The driver stays loaded for good: the next renderer starts sooner, and unloading it leaks its memory.
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  return {"", 1, 1, SDL_WINDOW_HIDDEN};
}

}  // namespace

struct OffscreenRenderer::Parts {
  explicit Parts(const Assets& assets) : renderer(assets) {}

  GlWindow window = windowWithoutDisplay();
  Renderer renderer;
};

OffscreenRenderer::OffscreenRenderer(const Assets& assets) : parts_(std::make_unique<Parts>(assets)) {}

OffscreenRenderer::~OffscreenRenderer() { parts_->window.makeCurrent(); }

Image OffscreenRenderer::render(const DrawList& list, const RenderOptions& options) {
  parts_->window.makeCurrent();
  return parts_->renderer.render(list, options).read();
}

int OffscreenRenderer::drawCalls() const { return parts_->renderer.drawCalls(); }

}  // namespace zephlin
