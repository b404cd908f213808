#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "platform/name.h"

namespace zephlin {

ZEPHLIN_NAME(Kind, o_customlevelsbutton);
ZEPHLIN_NAME(Kind, o_customlevelsplay);
ZEPHLIN_NAME(Kind, o_customlevelworkshopbuttonplay);
ZEPHLIN_NAME(Kind, o_customviewworkshop);
ZEPHLIN_NAME(Kind, o_reloadlevelsworkshop);
ZEPHLIN_NAME(Kind, o_showsubscribedlevels);
ZEPHLIN_NAME(Kind, o_visitlevelbutton);

/// The difficulty that an item's tags rate it at, from 1 "Easy" to 6 "Impossible": the hardest word that the tags
/// hold exactly once. Nothing when none does.
std::optional<int> tagDifficulty(std::string_view tags);

void addCustomLevels(GameContent& content);

}  // namespace zephlin
