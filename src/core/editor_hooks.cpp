#include "core/editor_hooks.h"

namespace zephlin {
namespace {

/// The colour tools are the catalogue's five colour items, in the order of their codes.
constexpr int kFirstColorTool = 6;

}  // namespace

void Placeable::create(Game& game) {
  if (game.inEditor() && position() == Vec2{} && editorHooks(game).liveCopy)
    game.destroy(*this);
  else
    placed(game);
}

void Placeable::destroy(Game& game) {
  if (game.inEditor() && editorHooks(game).eraseEffect) game.create(o_deleteblockanimation, position());
}

void Placeable::mouseHeld(Game& game, MouseButton button) {
  if (button != MouseButton::left || !onOwnPage(game)) return;
  const auto& recolored = editorHooks(game).recolored;
  const int color = game.editor.LES - kFirstColorTool;
  if (color >= 0 && color < std::ssize(recolored) && recolored[color] && recolored[color] != kind())
    game.change(*this, recolored[color]);
}

void Placeable::mousePressed(Game& game, MouseButton button) {
  if (button == MouseButton::middle && onOwnPage(game) && editorHooks(game).pick != EditorHooks::kNotPicked)
    game.editor.LES = editorHooks(game).pick;
}

void Placeable::touchedByEraser(Game& game) {
  const EditorHooks& hooks = editorHooks(game);
  if (!hooks.erasable || !(hooks.erasedOnAnyPage || game.editor.LEBuild == hooks.page)) return;
  erased(game);
  if (hooks.eraseSound) game.audio.play(hooks.eraseSound);
  game.destroy(*this);
}

}  // namespace zephlin
