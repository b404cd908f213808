// The endless rounds of a game: the next random room, and the HUDs that show the scores, count the race clock and start
// the next round.

#include "multiplayer/rounds.h"

#include <fmt/format.h>

#include "core/text.h"

namespace zephlin {
namespace {

constexpr int kRaceRooms = 20;
constexpr int kSurvivalRooms = 25;
// Frame counts that the HUD shows divided by 60: 100 is about 1.7 seconds, and 2400 below is 40
// seconds.
constexpr double kRestartFrames = 100;
constexpr double kRaceFrames = 2400;
constexpr Vec2 kScoreCorner{20, 20};
constexpr double kScoreGap = 25;
constexpr Vec2 kClockCorner{640, 20};

/// Shows the scores of the game being played, and starts the next round once one player or none is left.
class RoundHUD : public Instance {
 public:
  explicit RoundHUD(bool race) : race_(race) {}

  void create(Game& game) override {
    game.lobby.playersleft = game.lobby.multiplayerplayers;
    restarttimer = kRestartFrames;
    racetimer = kRaceFrames;
  }

  void drawOverlay(Game& game) override {
    drawScores(game);
    // The scores are drawn before this, so they stay up in a pause, while both clocks hide and
    // stand still.
    if (game.paused()) return;
    // Tested before the race clock, so a race with one player left stops that clock and runs the
    // restart clock instead.
    if (game.lobby.playersleft <= 1) {
      showClock(game, "Restarting round in: ", restarttimer);
      // At a factor of 1 the clock is 0 after 100 frames, and the 101st takes it below and changes
      // the room.
      if ((restarttimer -= game.fpsfactor()) < 0) randomlevelMU(game);
    } else if (race_) {
      racetimer -= game.fpsfactor();
      showClock(game, "Race ends in: ", racetimer);
      if (racetimer < 0) randomlevelMU(game);
    }
  }

  double racetimer = kRaceFrames;
  double restarttimer = kRestartFrames;

 private:
  void drawScores(Game& game) const {
    const Lobby& lobby = game.lobby;
    const auto& scores = race_ ? lobby.racescore : lobby.shootemupscore;
    useFont(game.draw, fnt_cool2);
    // At least two rows show, and no more than there are scores, which keeps the index below in
    // range.
    const int players = std::clamp(lobby.multiplayerplayers, 2, static_cast<int>(scores.size()));
    for (int player = 1; player <= players; ++player)
      game.draw.text(kScoreCorner.x, kScoreCorner.y + kScoreGap * (player - 1),
                     fmt::format("Player {} Score: {}", player, scores[static_cast<std::size_t>(player - 1)]));
  }

  static void showClock(Game& game, std::string_view caption, double frames) {
    useFont(game.draw, fnt_cool2);
    game.draw.text(kClockCorner.x, kClockCorner.y, std::string(caption) + timerText(game, frames / 60));
  }

  bool race_;
};

}  // namespace

// Builds names such as `r_MUrace1` and keeps those the game finds, so a gap in the numbers is
// skipped. `Minigame::none` gives an empty list.
std::vector<Room> roundRooms(const Game& game, Minigame minigame) {
  const bool race = minigame == Minigame::race;
  std::vector<Room> rooms;
  if (minigame == Minigame::none) return rooms;
  for (int number = 1; number <= (race ? kRaceRooms : kSurvivalRooms); ++number)
    if (const Room room = game.rooms().find(fmt::format("{}{}", race ? "r_MUrace" : "r_MUSurvival", number)))
      rooms.push_back(room);
  return rooms;
}

// With no rooms to pick from, the game stays where it is.
void randomlevelMU(Game& game) {
  const std::vector<Room> rooms = roundRooms(game, game.lobby.MinigameMU);
  if (!rooms.empty()) game.gotoRoom(game.random.pick(rooms));
}

void loadhudMU(Game& game) {
  game.ensure(o_fadecontroller);
  game.ensure(o_pausesystem);
}

void addRounds(Kinds& kinds) {
  kinds.add<RoundHUD>(o_raceHUD, true).field("racetimer", &RoundHUD::racetimer);
  kinds.add<RoundHUD>(o_survivalHUD, false);
}

}  // namespace zephlin
