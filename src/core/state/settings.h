#pragma once

#include <array>
#include <string>

namespace zephlin {

enum class Language { english, german, french, italian, spanish, hungarian };
inline constexpr int kLanguageCount = 6;

enum class ColorFilter { none, deuteranopia, protanopia, tritanopia, grayscale };

inline constexpr std::array kFrameRates{60, 75, 100, 120, 144, 150};

/// The options of the settings pages, kept in Settings.sav.
struct Settings {
  int stars = 2;       ///< 0 none, 1 flat, 2 at random depths.
  int whiteblock = 1;  ///< Block particles: 0 off, 1 on, 2 more.
  bool itempar = true;
  int playerpar = 1;  ///< Player and troop particles: 0 off, 1 on, 2 more.
  bool backround = true;
  int fpssettings = 0;  ///< 0 hidden, 1 the uncapped rate, 2 also the achieved rate.
  double musicvolume = 0.5;
  double soundvolume = 0.5;
  double mastervolume = 0.5;
  bool autopausesettings = false;
  bool musicdistortionsettings = true;
  bool vignettesettings = true;
  bool decimalsettings = false;  ///< Timers show one decimal instead of two.
  bool visual3dsettings = false;
  ColorFilter colorblindsettings = ColorFilter::none;
  bool blockbackgroundsettings = true;
  bool leveleditortutorialsettings = true;
  bool troopvoicelinesettings = true;
  bool texturefilter = false;
  bool watershadersettings = true;
  bool gunvisibilitysettings = true;
  int maxfps = 60;  ///< One of kFrameRates.
  bool skiplevelholdsettings = true;
  bool oldGSsettings = false;  ///< The older, numbered look of gravity and speed items.
  bool objcountersettings = false;
  Language language = Language::english;
  bool casualmode = false;  ///< Levels keep their checkpoints.
  bool autothumbnailsettings = true;
  bool skipintroscreensettings = false;
  int antialiasingsettings = 0;  ///< Samples: 0, 2, 4 or 8.
  bool vsyncsettings = false;
  int biglevelperfsettings = 0;  ///< Off-screen deactivation: 0 none, 1 background blocks, 2 also blocks and items.

  bool operator==(const Settings&) const = default;
};

/// The six key bindings in their stored form (see core/keybindings.h), kept in Settings.sav.
struct Controls {
  std::string controlsmoveright = "39";
  std::string controlsmoveleft = "37";
  std::string controlsjump = "Z";
  std::string controlsinteract = "X";
  std::string controlsskiplevel = "C";
  std::string controlsrestart = "R";

  bool operator==(const Controls&) const = default;
};

/// Never saved. Once `cheats` is set, no progress is read or written until the next start.
struct CheatSwitches {
  bool cheats = false;
  bool easy = false;
  bool noclip = false;
  bool berserk = false;
  bool infinitelivessettings = false;
};

}  // namespace zephlin
