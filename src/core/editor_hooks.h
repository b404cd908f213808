#pragma once

#include <array>

#include "core/game.h"

namespace zephlin {

/// What the level editor's tools do to the instances of a kind. It is given to the kind as its traits.
struct EditorHooks {
  static constexpr int kNotPicked = -1;

  BuildPage page = BuildPage::elements;
  int pick = kNotPicked;  ///< The catalogue number that a middle click selects.
  bool erasedOnAnyPage = false;
  Sound eraseSound = snd_shooter;
  bool eraseEffect = false;  ///< Leaves `o_deleteblockanimation` when it is destroyed.
  /// A placeholder creates this kind, and does so at (0, 0) while a level loads; that copy removes itself.
  bool liveCopy = false;
  std::array<Kind, 5> recolored = {};  ///< What the colour tools turn it into, by colour code.
};

/// The colour that a catalogue number paints with, if it is one of the five colour items.
ColorCode colorToolOf(int catalogueNumber);

/// Whether the left button may change what it is held on: in Build Mode, with no prompt, dialog, menu or tutorial in
/// the way, and not with a press that one of them took.
bool handEditing(const Game& game);

/// An instance that obeys its kind's `EditorHooks`. Register it with `placeable`.
class Placeable : public Instance {
 public:
  /// Drops a stray live copy, and otherwise calls `placed`.
  void create(Game& game) final;
  void destroy(Game& game) override;
  void mouseHeld(Game& game, MouseButton button) override;
  void mousePressed(Game& game, MouseButton button) override;
  void touchedByEraser(Game& game);

 protected:
  /// The kind's own create handler.
  virtual void placed(Game&) {}
  /// Runs just before the eraser destroys it.
  virtual void erased(Game&) {}

  const EditorHooks& editorHooks(const Game& game) const { return *game.kinds().traits<EditorHooks>(kind()); }
  /// Whether the editor is open on this kind's page.
  bool onOwnPage(const Game& game) const { return game.inEditor() && game.editor.LEBuild == editorHooks(game).page; }
};

/// Gives a kind derived from `Placeable` its hooks: `placeable(kinds.add<Gun>(o_gun), {.pick = 56}).in(o_anyitem)`.
template <class T>
KindBuilder<T> placeable(KindBuilder<T> kind, const EditorHooks& hooks) {
  return kind.traits(hooks).collides(o_deleteblock, &Placeable::touchedByEraser);
}

}  // namespace zephlin
