#pragma once

#include <memory>
#include <string>

namespace zephlin {

struct GameContent;

/// The built assets, found from where the executable stands.
std::string assetFolder();

/// Loads the assets and has every folder add what it brings to the game.
std::unique_ptr<GameContent> loadContent(const std::string& folder = assetFolder());

}  // namespace zephlin
