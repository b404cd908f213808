#pragma once

#include "core/state/numbered.h"
#include "core/state/run.h"

namespace zephlin {

/// Lifetime counters and the player's purse, kept in Stats.sav.
struct Statistics {
  int totaldeaths = 0;
  double totaltime = 0;  ///< Seconds of play.
  int totaljumps = 0;
  int totalcoins = 0;
  int totalskips = 0;
  int totalpickups = 0;
  int totalnormalpickups = 0;  ///< Colour items.
  int totalgravitypickups = 0;
  int totalspeedpickups = 0;
  int totalusepickups = 0;  ///< Colour changes at a spiral.
  int totalkeypickups = 0;
  int totalportal = 0;
  int totaltorchpickups = 0;
  int totallevelcompleted = 0;
  int customlevelcompleted = 0;
  int totalgunshots = 0;
  int totalgunpickups = 0;
  int totalammopickups = 0;
  int totaldestroyedboxes = 0;
  int totalenemykills = 0;
  int total1ups = 0;
  int totalrocketkills = 0;
  int totaloxygenpickups = 0;
  int cookies = 0;
  double creditscurrency = 0;  ///< Always a whole number.
  double wheeltimeleft = 0;    ///< Seconds of play until the prize wheel is ready; 0 or less when it is.
  bool customERunlock = false;
  bool oldERunlock = false;
  int totaldjumppickups = 0;
  int totalblocksbroken = 0;
  int totalblockdeaths = 0;
  int totalrestartdeaths = 0;
  int totalspikedeaths = 0;
  int totalinvisiblespikedeaths = 0;
  int totalverticalspikedeaths = 0;
  int totalhorizontalspikedeaths = 0;
  int totalgoldspikedeaths = 0;
  int totalweirdspikedeaths = 0;
  int totalvoiddeaths = 0;
  int totalfiredeaths = 0;
  int totallavadeaths = 0;
  int totalbulletdeaths = 0;
  int totalrocketdeaths = 0;
  int totaltroopdeaths = 0;
  int totalwaterdeaths = 0;

  bool operator==(const Statistics&) const = default;
};

enum class HatState { notOffered = -1, forSale, owned };

inline constexpr int kSkinCount = 47;
inline constexpr int kHatCount = 45;
inline constexpr int kItemCount = 3;

/// What the player owns and wears, kept in Skins.sav (with the world flags), Hats.sav and Items.sav.
struct Cosmetics {
  /// The multiplayer lobby offers one slot past the last hat, which nothing ever unlocks.
  using Hats = Numbered<HatState, kHatCount + 1>;

  static constexpr Hats startingHats() {
    Hats hats = Hats::filled(HatState::forSale);
    for (int openedByEvent : {1, 3, 8, 9, 10, 35}) hats[openedByEvent] = HatState::notOffered;
    return hats;
  }

  Numbered<bool, kWorldCount> world;  ///< Ever completed.
  int skinselected = 0;               ///< The worn skin's number minus 1.
  Numbered<bool, kSkinCount> skin{{true}};
  int hatselected = 0;  ///< The worn hat's number, 0 for none.
  Hats hat = startingHats();
  int itemselected = 0;  ///< The held item's number, 0 for none.
  Numbered<bool, kItemCount> item;

  bool operator==(const Cosmetics&) const = default;
};

inline constexpr int kChallengeCount = 18;
inline constexpr double kNoChallengeTime = 9999;
inline constexpr int kNoChallengeDeaths = 999999;

/// The side modes' records, kept in Hardmode.sav, Endless.sav, ChallengeTime.sav and ChallengeDeaths.sav.
struct Records {
  int hardmodeunlock = 0;            ///< Difficulties 1 to this are open; 8 once all seven are beaten.
  int endlesslevelhighscore = 0;     ///< Of the old-school endless run.
  int newendlesslevelhighscore = 0;  ///< Of the endless run.

  /// Best times and least deaths, by challenge id.
  Numbered<double, kChallengeCount> challengetime = Numbered<double, kChallengeCount>::filled(kNoChallengeTime);
  Numbered<int, kChallengeCount> challengedeaths = Numbered<int, kChallengeCount>::filled(kNoChallengeDeaths);

  bool operator==(const Records&) const = default;
};

}  // namespace zephlin
