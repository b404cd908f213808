#pragma once

#include <memory>
#include <string>

namespace zephlin {

struct GameContent;

/// The built assets, found from where the executable stands.
std::string assetFolder();

/// Has every folder add what it brings to the game.
void addCatalogue(GameContent& content);

/// Loads the assets and the whole catalogue, sealed.
std::unique_ptr<GameContent> loadContent(const std::string& folder = assetFolder());

}  // namespace zephlin
