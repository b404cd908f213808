#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/body.h"
#include "playtest/harness.h"
#include "solve/route.h"

namespace zephlin {

/// One way in which a room must be shown to be beatable.
struct Variant {
  std::string name;
  int rate = 60;
  int hardmodedifficulty = 0;
  bool endless = false;
  int deaths = 0;
  bool coin = false;    ///< The coin must be taken on the way.
  bool secret = false;  ///< The room is left by its teleporter.
  int flag = 0;         ///< The route restarts once, from the checkpoint flag that it touched as this one in turn.
  int racer = 0;        ///< In a race room, the player whose route it is, while the other three stand still.
};

/// What a route steers: the single player, or one of the racers of a race room.
struct Steered {
  Body* body = nullptr;
  Vec2 centre;
  ColorCode color = ColorCode::none;
  double walksp = 0;
  double realwalk = 0;
  int facing = 0;
  bool onice = false;
  bool zerogrv = false;
  bool doublejump = false;
  bool armed = false;  ///< A shot could change something.

  explicit operator bool() const { return body != nullptr; }
};

/// Nothing when the one it steers is dead or gone.
Steered steered(Game& game, int racer);

/// The story is proven at every rate that the settings offer; hard mode at the slowest and at a fast one.
inline constexpr std::array kHardModeRates{60, 144};

/// A variant's name at a frame rate: "story" at 60 frames a second, "story144" at 144.
std::string atRate(std::string_view name, int rate);

/// The rooms that have to be proven: those of the story with a player, and the secret ones that it leads to.
std::vector<Room> provableRooms();
inline constexpr int kRaceRoomCount = 20;
/// The race rooms that stand, each proven from every start.
std::vector<Room> raceRooms();
std::vector<Variant> variantsOf(Room room);

/// The fewest frames that a route may hold its keys: 100 ms in the first two worlds and 66 ms later.
int shortestFairHold(Room room, int rate);

/// A calendar day is played as the calendar plays it, so that its door takes the player on to the next day. Other
/// rooms are left alone.
void enterCalendarDay(Game& game, Room room);

/// Starts `room` cold, the way the variant has it.
void begin(Harness& run, Room room, const Variant& variant);

enum class Outcome { playing, won, lost };

/// Tells whether a game that goes on from the one it was made with has won its room, and won it as asked.
class Judge {
 public:
  Judge(const Game& start, const Variant& variant);

  Outcome operator()(const Game& game) const;
  int racer() const { return racer_; }

 private:
  Outcome judgeRace(const Game& game) const;

  Room room_;
  int racer_;
  int raceScore_ = 0;
  bool secret_;
  bool calendar_;
  int deathsAllowed_;
  int coinsWanted_;
  int endlessScore_;
};

struct Playback {
  Outcome outcome = Outcome::playing;
  int frames = 0;
};

/// Plays `route` until it is decided or runs out, and calls `watch` after each frame spent in the room.
Playback play(Game& game, const Route& route, const Judge& judge, const std::function<void(Game&)>& watch = {});

/// `route` cut off where it wins the room from where `game` stands, or nothing when it does not win.
std::optional<Route> winningPart(Game game, const Variant& variant, const Route& route);

}  // namespace zephlin
