#pragma once

#include <string_view>

namespace zephlin {

class Game;
class Instance;

/// A function pointer that may be called while it is null; the call then does nothing and gives `Result()`.
template <class Result, class... Arguments>
class Hook {
 public:
  Hook& operator=(Result (*routine)(Arguments...)) {
    routine_ = routine;
    return *this;
  }
  Result operator()(Arguments... arguments) const { return routine_ ? routine_(arguments...) : Result(); }

 private:
  Result (*routine_)(Arguments...) = nullptr;
};

/// The few routines that an earlier folder calls in a later one. The folder that owns one fills it in.
struct Hooks {
  // Of player/.
  /// The `walksp` of the living player.
  Hook<double, Game&> playerWalkSpeed;

  // Of menus/.
  /// Sets the text of the headline, if there is one.
  Hook<void, Game&, std::string_view> setHeadline;
  /// Sets `ingame` on a Return button that the pause has just created.
  Hook<void, Game&, Instance&> markReturnButtonInGame;

  // Of story/.
  /// Makes the narrator, if there is one, type its line again.
  Hook<void, Game&> retypeNarrator;

  // Of modes/.
  /// What the door does in the calendar, after what it does in every level.
  Hook<void, Game&> finishCalendarDay;
  /// Ends an endless run whose lives are used up, as a player is created.
  Hook<void, Game&> scr_endlessruncheck;
  /// Sends an endless run on to its next level.
  Hook<void, Game&> randomlevel;

  // Of progression/.
  Hook<void, Game&> scr_checkachievements;
  /// Whether a prize wheel exists and spins.
  Hook<bool, Game&> wheelIsSpinning;

  // Of multiplayer/.
  /// Makes each of the lobby's cosmetic controls that is missing.
  Hook<void, Game&> rebuildLobbySetUp;
};

}  // namespace zephlin
