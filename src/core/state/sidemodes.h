#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/state/numbered.h"
#include "core/state/run.h"
#include "core/state/screens.h"
#include "platform/name.h"

namespace zephlin {

struct ChallengeState {
  int currentchallenge = 0;  ///< Id of the challenge being played, 0 for none.
  double DiamondMedalTimeChallenge = 0;
  double challengescroll = 0;
  int diamondmedalcount = 0;
  int perfectscorecount = 0;
};

/// Levels between two bonus lives, and between two changes of music.
inline constexpr int kEndlessCountdown = 10;

struct EndlessRun {
  int endlesslevel = 0;  ///< The score: levels cleared.
  int difficultyER = 0;
  int difficultyincreaseER = 0;
  int chooserandomlevel = 0;  ///< The pool of the level being entered, 1 to 26.
  Room chosenlevelER;
  int chooserandommusic = 0;  ///< The track playing, 1 to 29.
  Sound chosenmusicER;
  int endless1upchange = kEndlessCountdown;
  int endlessmusicchange = kEndlessCountdown;
  bool settled = false;    ///< The run has had its records and credits (see core/rewards.h).
  int previousrecord = 0;  ///< The mode's record as it stood before the settlement.
};

enum class CustomEndlessPage { closed, root, levels, music, counters };

struct CustomEndless {
  using Switches = Numbered<bool, 30>;

  CustomEndlessPage CESConfigure = CustomEndlessPage::closed;
  int CERLives = 5;
  int CERMusicChange = kEndlessCountdown;
  int CER1upChange = kEndlessCountdown;
  double CERyscroll = 0;
  Switches CERL = Switches::filled(true);  ///< By level pool.
  Switches CERM = Switches::filled(true);  ///< By track.
  bool CERM30 = false;                     ///< Whether Toggle Music last turned every track on.
};

inline constexpr int kDaysInCalendarWeek = 7;
inline constexpr int kWeeksInCalendarMonth = 4;
inline constexpr int kDaysInCalendarMonth = kDaysInCalendarWeek * kWeeksInCalendarMonth;

/// One week of the calendar as its file keeps it: the days completed, and whether its reward was granted.
struct CalendarWeek {
  Numbered<bool, kDaysInCalendarWeek> days;
  bool rewarded = false;

  bool complete() const {
    return std::ranges::all_of(days, [](bool done) { return done; });
  }
  bool operator==(const CalendarWeek&) const = default;
};

struct CalendarState {
  bool calendar2022unlock = false;

  // The day being played, and its week's record.
  int calendaryear = 2022;
  int calendarmonth = 1;
  int calendarweek = 1;
  int calendarday = 1;
  Numbered<bool, kDaysInCalendarWeek> calendardayrequired;  ///< Of the week named by the three fields above.
  bool calendarrewarded = false;

  CalendarWeek currentWeek() const { return {calendardayrequired, calendarrewarded}; }
  void setCurrentWeek(const CalendarWeek& week) {
    calendardayrequired = week.days;
    calendarrewarded = week.rewarded;
  }

  // Today, as the time service tells it; year 1 until it is known.
  int calendarcurrentyear = 1;
  int calendarcurrentmonth = 1;
  int calendarcurrentday = 1;
};

enum class EditorMode { build = 1, play };
enum class BuildPage { elements = 1, background, liquids };
enum class Scenery { none, lightBeams, tower };

/// The size of a level that fills one screen, in blocks.
inline constexpr int kScreenWidthBlocks = 32;
inline constexpr int kScreenHeightBlocks = 22;

/// The level editor and the Workshop browser.
struct EditorState {
  EditorMode LEMode = EditorMode::build;
  BuildPage LEBuild = BuildPage::elements;
  int LES = 0;  ///< The selected catalogue number.
  int LEbuttonpage = 1;
  bool LEVerified = false;
  bool writingmode = false;  ///< The level's text is being typed.
  double LESavedWinTime = 0;
  int LEBlockBackgroundRotation = 0;
  double xplayerLEpos = 0;
  double yplayerLEpos = 0;
  bool canchange = false;  ///< The left button on the cell under the pointer would change what stands there.
  /// The left button went down on a prompt, dialog, menu or the tutorial, and edits nothing until it is released.
  bool LEpressSpent = false;
  // The corners of the liquid being drawn.
  double x1liquid = 0;
  double y1liquid = 0;
  double x2liquid = 0;
  double y2liquid = 0;

  std::string levelname;  ///< Also the name of the level's folder.
  std::string previoustext;
  bool naminglevel = false;
  std::string leveleditorstring;
  int leveleditormusic = 1;
  int leveleditorversion = 1;
  ColorCode defaultcolorLE = ColorCode::red;
  Scenery LEBackground = Scenery::none;
  double LEStarRotation = 0;
  double LEDiamondMedalTime = 35;
  int LELevelWidthBlocks = kScreenWidthBlocks;
  int LELevelHeightBlocks = kScreenHeightBlocks;

  std::uint64_t Publish_ID = 0;
  std::string workshopfolder;
  double customlevelsscroll = 0;
  double customlevelsscrollmax = 0;
};

enum class Minigame { none, survival, race };

/// The local multiplayer lobby. Entry p - 1 of each array belongs to player p.
struct Lobby {
  int multiplayerplayers = 1;  ///< 1 until a count is chosen.
  int multiplayerplayerconfigchoose = 1;
  std::array<int, 4> multiplayerplayerskin{};
  std::array<int, 4> multiplayerplayerhat{};
  std::array<int, 4> multiplayerplayeritem{};
  std::array<int, 4> multiplayerplayercontrols{0, -1, -2, -3};  ///< Negative while the player has no key scheme.
  CosmeticTab customizeselectMU = CosmeticTab::skins;
  bool skinMUlocked = false;
  bool hatMUlocked = false;
  bool itemMUlocked = false;
  bool chooseminigameMU = false;
  Minigame MinigameMU = Minigame::none;
  int playersleft = 0;  ///< Still in the current round.
  std::array<int, 4> racescore{};
  std::array<int, 4> shootemupscore{};
};

}  // namespace zephlin
