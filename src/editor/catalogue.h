#pragma once

#include <span>
#include <string_view>

#include "core/game.h"

namespace zephlin {

/// How an icon differs from its sprite's plain first frame.
enum class IconLook { plain, faded, greenTint, yellowTint, cannon, crumbling, spinning, gravityOrSpeed, slope };

/// One thing the editor can put into a level: what it creates, what it shows, and the key of its caption.
struct CatalogueEntry {
  Kind kind;
  Sprite icon;
  IconLook look = IconLook::plain;
  std::string_view caption;  ///< A section of assets/texts/editor.txt.
  Sprite oldIcon = {};       ///< For gravity and speed, while the old look is chosen.
};

/// The entries of a build page, numbered from 0.
std::span<const CatalogueEntry> cataloguePage(BuildPage page);
/// Null for a number without an entry.
const CatalogueEntry* catalogueEntry(BuildPage page, int number);
/// The highest number on a page: 93, 18 or 1.
int lastEntry(BuildPage page);

/// Gives `caller` the icon of entry `number` of the current build page. It sets the sprite and only the parts of the
/// look that the entry names, so each caller sets its own defaults first; a number without an entry changes nothing.
void scr_leveleditorsprites(const Game& game, Instance& caller, int number);

/// The caption of a catalogue entry in a language; Hungarian and unknown codes give English.
const std::string& catalogueCaption(const Game& game, std::string_view key, Language language);

}  // namespace zephlin
