#pragma once

#include <array>

#include "core/state/numbered.h"

namespace zephlin {

enum class ColorCode { none = -1, red, yellow, green, blue, white };

inline constexpr int kWorldCount = 5;
inline constexpr int kHammerHealth = 6;

/// The lives a run started with plus those it earned; the run's deaths are counted against them.
struct Lives {
  int count = 0;
  bool infinite = false;

  constexpr bool usedUpBy(int deaths) const { return !infinite && deaths >= count; }
};

/// The run in progress, in any mode.
struct RunState {
  bool pause = false;
  double delta = 1;  ///< Length of the last frame in frames of the chosen rate: about 1.
  double time = 0;   ///< Seconds, pauses excluded.
  int deaths = 0;
  int special = 0;            ///< Coins held.
  bool pickup = false;        ///< A coin was taken in this attempt; a death takes it back.
  bool checkdeposit = false;  ///< This run's coins were deposited at the converter.
  Lives hardmodelives;
  double timeleftHM = 0;  ///< The hard-mode time limit, in seconds of run time.

  ColorCode color = ColorCode::red;
  int playermove = 0;  ///< Last facing: 1 right, -1 left, 0 none yet.
  int gunammo = 0;
  bool gunammoinfinite = false;
  double gameoverplayerX = 0;
  double gameoverplayerY = 0;

  Numbered<bool, kWorldCount> boss;         ///< Beaten in this run.
  Numbered<double, kWorldCount> worldtime;  ///< Split times in seconds; 0 until measured.
  bool level100trap = false;                ///< The trap has been sprung.
  bool talelistened = false;
};

enum class EndlessMode { none, normal, oldSchool, custom };

/// Which kind of run is being played; the plain story has every flag off.
struct ModeFlags {
  bool challenges = false;
  bool hardmode = false;
  bool levelselect = false;
  bool endless = false;
  bool workshop = false;
  bool calendar = false;
  int hardmodedifficulty = 0;  ///< 1 to 7 in a hard-mode run, else 0; 6 and 7 have a time limit.
  EndlessMode endlessrunmode = EndlessMode::normal;
};

/// Where and how the next player starts. A field at its start value leaves that part of the player alone.
struct Checkpoint {
  double checkpointX = 0;
  double checkpointY = 0;
  ColorCode checkpointCOLOR = ColorCode::none;
  double checkpointGRV = 0;
  int checkpointAMMO = 0;
  bool checkpointGUN = false;

  bool operator==(const Checkpoint&) const = default;
};

/// What the pieces of a boss fight share.
struct BossFights {
  bool boss1finalattack = false;
  int boss2health = kHammerHealth;
  bool boss2button = false;
  Numbered<int, 6> pianobutton;         ///< The hidden tune, notes 1 to 6.
  Numbered<int, 6> pianobuttonconfirm;  ///< The notes entered so far, 0 for none.
  int pianohealth = 0;
  int pianotries = 0;
  double boss3spikespeed = 0;
  std::array<bool, 4> lavabuttonconfirm{};  ///< By button 1 to 3; entry 0 belongs to an unnumbered button.
};

/// Conditions that have held since the story run began, kept in Achievements.sav.
struct HiddenRuns {
  bool isgrayscale = false;
  bool isinvisible = false;
  bool isreversed = false;

  bool operator==(const HiddenRuns&) const = default;
};

}  // namespace zephlin
