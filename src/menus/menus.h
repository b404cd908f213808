#pragma once

namespace zephlin {

struct GameContent;

/// The title screen, the screens behind it, the settings pages and what all menu screens share.
void addMenus(GameContent& content);

}  // namespace zephlin
