#include <fmt/format.h>

#include "multiplayer/player.h"
#include "multiplayer/rounds.h"
#include "support/stage.h"

namespace zephlin {
namespace {

constexpr int kRate = 60;
constexpr int kSurvivalFrames = 30 * kRate;

/// What a hand on the arrow keys can do: walk either way or stand, with or without jumping.
struct Move {
  int way;
  bool jump;
};
constexpr Move kMoves[] = {{0, false}, {-1, false}, {1, false}, {-1, true}, {1, true}, {0, true}};

void hold(Game& game, Move move) {
  game.input.setKey(vk_left, move.way < 0);
  game.input.setKey(vk_right, move.way > 0);
  game.input.setKey(vk_up, move.jump);
}

/// Steers player 1 by the arrow keys the way a wary person would: every tenth of a second he looks ahead at what each
/// move would bring over the next second, takes one that keeps him alive, and among those prefers to stay near the
/// middle of his ground.
class Dodger {
 public:
  static constexpr int kReaction = 6;
  static constexpr int kLookAhead = 60;

  explicit Dodger(double home) : home_(home) {}

  Move choose(const Game& game) const {
    Move best = kMoves[0];
    double bestScore = -World::kFarAway;
    for (Move move : kMoves) {
      Game future = game;
      const auto [frames, x] = outlook(future, move);
      const double score = frames * 100 - std::abs(x - home_) / 32;
      if (score > bestScore) bestScore = score, best = move;
    }
    return best;
  }

 private:
  /// How long he lives within the look-ahead, and where he ends, when he makes the move and then stands.
  static std::pair<int, double> outlook(Game& game, Move move) {
    double x = 0;
    for (int frame = 0; frame < kLookAhead; ++frame) {
      hold(game, frame < kReaction * 2 ? move : Move{0, false});
      game.frame(1.0 / game.window.rate);
      const Instance* me = game.first(o_playerMU);
      if (!me) return {frame, x};
      x = me->x;
    }
    return {kLookAhead, x};
  }

  double home_;
};

class SurvivalRooms : public testing::TestWithParam<Room> {};

TEST_P(SurvivalRooms, AWaryPlayerLivesThroughTheFirstHalfMinute) {
  const Room room = GetParam();
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(fmt::format("{} with drops of seed {}", room.text(), seed));
    Stage run;
    run.watching = false;
    run.setRate(kRate);
    Lobby& lobby = run.game.lobby;
    lobby.multiplayerplayers = 2;
    lobby.multiplayerplayercontrols = {0, 1, -2, -3};
    lobby.MinigameMU = Minigame::survival;
    run.game.random = Random(seed);
    run.game.enterRoom(room);
    // He alone is hunted; the other leaves without ending the round.
    for (auto* other : run.game.all<MultiplayerPlayer>(o_playerMU))
      if (other->multiplayerplayer != 1) run.game.destroySilently(*other);
    ASSERT_EQ(run.game.count(o_playerMU), 1);

    const Dodger dodger(run.game.first(o_playerMU)->x);
    int frame = 0;
    for (; frame < kSurvivalFrames && run.game.room() == room && run.game.exists(o_playerMU); ++frame) {
      if (frame % Dodger::kReaction == 0) hold(run.game, dodger.choose(run.game));
      run.wait();
    }
    EXPECT_EQ(frame, kSurvivalFrames) << "he fell at frame " << frame;
    EXPECT_GT(run.game.count(o_itemspawnerMU), 0);
  }
}

std::vector<Room> survivalRooms() {
  Game game(sharedContent(), {});
  return roundRooms(game, Minigame::survival);
}

INSTANTIATE_TEST_SUITE_P(Rooms, SurvivalRooms, testing::ValuesIn(survivalRooms()),
                         [](const auto& info) { return std::string(info.param.text()); });

}  // namespace
}  // namespace zephlin
