#pragma once

#include <string>
#include <vector>

#include "solve/search.h"
#include "solve/trial.h"

namespace zephlin {

/// Saves the whole room as it starts, with the route drawn over it in the player's colours, and a ruler of cells. For
/// a failed search it shows the best try and everywhere the player got to.
void savePicture(Room room, const Variant& variant, const SearchResult& result, const std::string& path);

}  // namespace zephlin
