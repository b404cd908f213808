// The end of each player's turn in the lobby, and the choice of the minigame that the rounds then play.

#include "core/music.h"
#include "core/text.h"
#include "multiplayer/lobby.h"
#include "multiplayer/rounds.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

constexpr double kSlideWeight = 0.2;
constexpr double kLockedAlpha = 0.5;

/// Marks, for the current player, each choice that the profile does not own, and a clash of key schemes.
void findLocks(Lobby& lobby, const Cosmetics& cosmetics, const std::array<int, 3>& choices) {
  lobby.skinMUlocked = schemesClash(lobby) || !ownsSlot(cosmetics, CosmeticTab::skins, choices[0]);
  lobby.hatMUlocked = !ownsSlot(cosmetics, CosmeticTab::hats, choices[1]);
  lobby.itemMUlocked = !ownsSlot(cosmetics, CosmeticTab::items, choices[2]);
}

bool anyLock(const Lobby& lobby) { return lobby.skinMUlocked || lobby.hatMUlocked || lobby.itemMUlocked; }

/// Ends the current player's turn unless something is locked, then closes the configuration once the turn has passed
/// the last player. Those who do not play keep their placeholders, so they never clash.
void doneMU(Lobby& lobby) {
  auto& schemes = lobby.multiplayerplayercontrols;
  if (!lobby.chooseminigameMU && !anyLock(lobby)) {
    const int next = ++lobby.multiplayerplayerconfigchoose;
    if (next >= 2 && next <= std::ssize(schemes) && schemes[next - 1] == -(next - 1)) schemes[next - 1] = 0;
  }
  if (lobby.multiplayerplayerconfigchoose != lobby.multiplayerplayers + 1) return;
  lobby.chooseminigameMU = true;
  for (int player = lobby.multiplayerplayers + 1; player <= std::ssize(schemes); ++player)
    schemes[player - 1] = -(player - 1);
}

/// Ends the current player's turn by a click or Enter. It takes one of them a frame, and none before a count is
/// chosen, so that the turns can never run past the last player.
class DoneButton : public Instance {
 public:
  DoneButton() { image_speed = 0; }

  void create(Game&) override { rest_ = position(); }
  void beginStep(Game&) override { doneThisFrame_ = false; }

  void step(Game& game) override {
    Lobby& lobby = game.lobby;
    slide(game);
    if (const auto player = configuredIndex(lobby))
      multiplayerchoices = {lobby.multiplayerplayerskin.at(*player), lobby.multiplayerplayerhat.at(*player),
                            lobby.multiplayerplayeritem.at(*player)};
    findLocks(lobby, game.cosmetics, multiplayerchoices);
    image_alpha = anyLock(lobby) ? kLockedAlpha : 1;
    if (anyLock(lobby)) image_index = 0;
  }

  void mouseEnter(Game&) override { image_index = 1; }
  void mouseLeave(Game&) override { image_index = 0; }
  void mousePressed(Game& game, MouseButton button) override {
    if (button == MouseButton::left) finishTurn(game);
  }
  void keyPressed(Game& game, int key) override {
    if (key == vk_enter) finishTurn(game);
  }

  /// The current player's skin, hat and item as last read.
  std::array<int, 3> multiplayerchoices{};

 private:
  void slide(Game& game) {
    const double weight = kSlideWeight * game.fpsfactor();
    const LobbyPhase phase = lobbyPhase(game.lobby);
    if (phase == LobbyPhase::count) return ease(x, rest_.x, weight);
    ease(x, kPlayingX, weight);
    ease(y, phase == LobbyPhase::minigame ? kHiddenY : rest_.y, weight);
  }

  void finishTurn(Game& game) {
    if (game.lobby.multiplayerplayers == 1 || std::exchange(doneThisFrame_, true)) return;
    doneMU(game.lobby);
  }

  static constexpr double kPlayingX = 460;
  static constexpr double kHiddenY = 900;

  Vec2 rest_;
  bool doneThisFrame_ = false;
};

struct MinigameModel {
  Minigame minigame;
  std::string_view presence;
  std::array<std::string_view, 2> explanation;
};

constexpr MinigameModel kRace{Minigame::race,
                              "Multiplayer Minigame - Race",
                              {"In race, the first person to get to the door gets the most points in the round. Each",
                               "round has a countdown that lasts 40 seconds! Make sure you finish a course quickly!"}};
constexpr MinigameModel kSurvival{Minigame::survival,
                                  "Multiplayer Minigame - Survival",
                                  {"In survival, the last man standing person wins the round. Various items will also "
                                   "spawn",
                                   "randomly from above which will or won't help you."}};

/// Starts a game of rounds. It waits beyond the right edge until every player is done, and explains its game while
/// pointed at.
class MinigameButton : public Instance {
 public:
  explicit MinigameButton(const MinigameModel& model) : model_(model) { image_speed = 0; }

  void create(Game&) override { restx_ = x; }
  void step(Game& game) override {
    ease(x, game.lobby.chooseminigameMU ? kChoiceX : restx_, kSlideWeight * game.fpsfactor());
    mouseon = image_index == 1;
  }
  void mouseEnter(Game&) override { image_index = 1; }
  void mouseLeave(Game&) override { image_index = 0; }
  void mousePressed(Game& game, MouseButton button) override {
    if (button == MouseButton::left && inRoom(game)) start(game);
  }

  void drawOverlay(Game& game) override {
    if (!inRoom(game) || !mouseon) return;
    Canvas& canvas = game.draw;
    canvas.color = c_black;
    canvas.alpha = kBackingAlpha;
    canvas.rectangle({kExplanation.x - 8, kExplanation.y - 6, kScreenWidth - 16, kExplanation.y + 2 * kLineGap + 4});
    useFont(canvas, fnt_cool2);
    game.draw.text(kExplanation.x, kExplanation.y, model_.explanation[0]);
    game.draw.text(kExplanation.x, kExplanation.y + kLineGap, model_.explanation[1]);
  }

  bool mouseon = false;

 private:
  static constexpr double kChoiceX = 420;
  static constexpr Vec2 kExplanation{24, 560};
  static constexpr double kBackingAlpha = 0.6;
  static constexpr double kLineGap = 26;

  bool inRoom(const Game& game) const { return x < game.roomSize().x; }

  void start(Game& game) {
    game.audio.stopAll();
    game.audio.setGain(m_multiplayerfight, game.settings.musicvolume);
    game.audio.loop(m_multiplayerfight);
    loadhudMU(game);
    Lobby& lobby = game.lobby;
    (model_.minigame == Minigame::race ? lobby.racescore : lobby.shootemupscore) = {};
    lobby.MinigameMU = model_.minigame;
    randomlevelMU(game);
    game.presence().presence_set_details(model_.presence);
  }

  MinigameModel model_;
  double restx_ = 0;
};

}  // namespace

void addLobbyCompletion(Kinds& kinds) {
  kinds.add<DoneButton>(o_doneMU).depth(-20);
  kinds.add<MinigameButton>(o_MUMIRace, kRace).depth(-20);
  kinds.add<MinigameButton>(o_MUMISurvival, kSurvival).depth(-20);
}

}  // namespace zephlin
