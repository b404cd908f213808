#pragma once

#include <cstdint>

namespace zephlin {

enum class SettingsPage { main, visuals, audio, controls, cheats, languages };
enum class VolumeHandle { none, music, sound, master };
enum class CosmeticTab { skins = 1, hats, items };

/// What the menu screens remember while the game runs.
struct MenuState {
  SettingsPage choosesettings = SettingsPage::main;
  int infosettings = 0;   ///< Help index of the hovered control: 0 none, -1 the Return button.
  int editcontrols = -1;  ///< Index of the binding that waits for a key, or -1.
  VolumeHandle soundchange = VolumeHandle::none;

  CosmeticTab customizeselect = CosmeticTab::skins;
  int skinpage = 1;
  int hatpage = 1;
  int itempage = 1;
  bool skinschange = false;  ///< The skins tab shows its legendary view.
  int skininfo = 0;          ///< Help index of the hovered cosmetic, 0 for none.

  double achievementsscroll = 0;
  int leaderboardselect = 0;
  bool nostalgia = false;  ///< Some things wear their old look.
};

/// What the game knows of Steam and of the other players.
struct OnlineState {
  bool steam_api = false;
  std::uint32_t appid = 0;
  double playercount = 0;
  double playercountdemo = 0;
  double creditsmultiplier = 0;  ///< 1 to 3 once the player-count checker runs.
};

}  // namespace zephlin
