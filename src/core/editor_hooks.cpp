/*
 * Applies the editor's tools to placed instances: the left button recolours, the middle button
 * picks and the eraser destroys. Each handler looks up the `EditorHooks` of the instance's kind,
 * so behaviour differs by data and not by subclass.
 */
#include "core/editor_hooks.h"

namespace zephlin {
namespace {

/// The colour tools are the catalogue's five colour items, in the order of their codes.
constexpr int kFirstColorTool = 6;

}  // namespace

ColorCode colorToolOf(int catalogueNumber) {
  // Number 6 gives code 0 and number 10 gives code 4; whatever falls outside red to white becomes
  // `none`.
  const auto color = static_cast<ColorCode>(catalogueNumber - kFirstColorTool);
  return color >= ColorCode::red && color <= ColorCode::white ? color : ColorCode::none;
}

bool handEditing(const Game& game) {
  if (!game.inEditor() || game.editor.LEMode != EditorMode::build || game.editor.LEpressSpent) return false;
  for (Kind cover : {o_leveleditorleaveask, o_leveleditordialog, o_itemmenuLE, o_LETutorial})
    if (game.exists(cover)) return false;
  return true;
}

void Placeable::create(Game& game) {
  if (game.inEditor() && position() == Vec2{} && editorHooks(game).liveCopy)
    game.destroySilently(*this);
  else
    placed(game);
}

void Placeable::destroy(Game& game) {
  if (game.inEditor() && editorHooks(game).eraseEffect) game.create(o_deleteblockanimation, position());
}

void Placeable::mouseHeld(Game& game, MouseButton button) {
  if (button != MouseButton::left || !onOwnPage(game) || !handEditing(game)) return;
  const ColorCode color = colorToolOf(game.editor.LES);
  const Kind painted = color == ColorCode::none ? Kind() : editorHooks(game).recolored[static_cast<int>(color)];
  // An empty `painted` means that no colour tool is chosen or that the kind has no such variant.
  // The second test keeps a held button from changing the instance again on every call once it has
  // the colour.
  if (painted && painted != kind()) game.change(*this, painted);
}

void Placeable::mousePressed(Game& game, MouseButton button) {
  if (button == MouseButton::middle && onOwnPage(game) && editorHooks(game).pick != EditorHooks::kNotPicked)
    game.editor.LES = editorHooks(game).pick;
}

void Placeable::touchedByEraser(Game& game) {
  const EditorHooks& hooks = editorHooks(game);
  // The eraser passes over instances of other pages unless their kind opts out of this.
  if (!hooks.erasedOnAnyPage && game.editor.LEBuild != hooks.page) return;
  erased(game);
  if (hooks.eraseSound) game.audio.play(hooks.eraseSound);
  game.destroy(*this);
}

}  // namespace zephlin
