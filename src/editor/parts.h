#pragma once

#include "core/game.h"
#include "elements/elements.h"

namespace zephlin {

// What `addEditor` is made of.
void addEditorEntry(GameContent& content);
void addToolbar(Kinds& kinds);
void addCursor(Kinds& kinds);
void addSelector(Kinds& kinds);
void addMarkers(Kinds& kinds);
void addLiquidTool(Kinds& kinds);
void addEditorTutorial(GameContent& content);
void addSceneryButtons(Kinds& kinds);
void addRecordButtons(Kinds& kinds);
void addRecordDialogs(Kinds& kinds);
void addLevelMusicAndText(Kinds& kinds);
void addLevelSize(Kinds& kinds);
void addDiamondTimeAndThumbnail(Kinds& kinds);
void addPublishing(Kinds& kinds);

/// Saves the screen, as the frame ends, as the thumbnail of the named level. False when the level has no folder.
bool takeThumbnail(Game& game);

/// The band under the view's top edge that the toolbar covers, where nothing is placed.
inline constexpr double kToolbarHeight = 64;
/// The editor's tools draw in front of the level and behind the toolbar; the toolbar's items in front of its strip.
inline constexpr double kToolDepth = -9000;
inline constexpr double kStripDepth = -10000;
inline constexpr double kToolbarItemDepth = -10001;

inline bool quitPromptOpen(const Game& game) { return game.exists(o_leveleditorleaveask); }
/// A naming dialog, or any other dialog of the editor that takes the keyboard.
inline bool dialogOpen(const Game& game) { return game.exists(o_leveleditordialog); }
inline bool itemMenuOpen(const Game& game) { return game.exists(o_itemmenuLE); }
inline bool tutorialShown(const Game& game) { return game.exists(o_LETutorial); }

/// Dims `area` by half, and leaves the canvas drawing opaque white.
inline void darken(Canvas& canvas, const Rect& area) {
  canvas.color = c_black;
  canvas.alpha = 0.5;
  canvas.rectangle(area);
  canvas.alpha = 1;
  canvas.color = c_white;
}
/// The whole screen under a dialog, from the overlay.
inline void darkenScreen(Canvas& canvas) { darken(canvas, {0, 0, kScreenWidth, kScreenHeight}); }
/// The same in the room's own pass, over everything drawn at greater depths: a dialog whose buttons stand in the room
/// dims what lies under them and leaves the buttons bright.
inline void darkenView(Game& game) { darken(game.draw, game.view()); }

/// Where an item that keeps its place on the screen stands in the room.
inline Vec2 onScreen(const Game& game, Vec2 at) { return game.viewCorner() + at; }
/// Whether a point of the room lies in the placing area: inside the room and below the toolbar.
inline bool inPlacingArea(const Game& game, Vec2 at, double below = kToolbarHeight) {
  return at.x >= 0 && at.x < game.roomSize().x && at.y >= game.viewCorner().y + below && at.y < game.roomSize().y;
}

}  // namespace zephlin
