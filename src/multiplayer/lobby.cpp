// The lobby: its entry in the fun-mode menu, the player count, the turns and the cosmetic tabs.

#include "multiplayer/lobby.h"

#include <array>

#include "core/music.h"
#include "core/ui/button.h"
#include "multiplayer/multiplayer.h"
#include "platform/online/presence.h"

namespace zephlin {

namespace {

constexpr double kSlideWeight = 0.2;
constexpr double kCountScale = 2;
constexpr double kCountScaleLit = 2.05;
constexpr double kCurrentTabAlpha = 0.5;

struct Tab {
  Kind kind;
  CosmeticTab tab;
  Vec2 position;
};

constexpr Tab kTabs[] = {{o_skinsselectbuttonMU, CosmeticTab::skins, {176, 320}},
                         {o_hatsselectbuttonMU, CosmeticTab::hats, {256, 320}},
                         {o_itemsselectbuttonMU, CosmeticTab::items, {336, 320}}};

class LocalMultiplayerButton : public MenuButton {
  void setUp(Game&) override { text = "Local\nMultiplayer"; }

  void click(Game& game) override {
    if (game.room() != r_funmodemenu) return;
    game.lobby.customizeselectMU = CosmeticTab::skins;
    game.gotoRoom(r_localmultiplayermenu);
    game.presence().presence_set_details("Preparing for Local Multiplayer");
    fadeOut(game, m_funmodemusic);
    loopUnlessPlaying(game, m_justonline);
    fadeIn(game, m_justonline);
  }
};

/// A control of the lobby that slides, a fifth of the way each frame, to where the current phase wants it.
class SlidingControl : public Instance {
 public:
  /// Where it stands in each phase; a target of nothing is its placed x.
  struct Targets {
    std::optional<double> count, configuration, minigame;
  };

  explicit SlidingControl(Targets targets) : targets_(targets) {}

  void create(Game&) override { originalx = x; }
  void step(Game& game) override { ease(x, target(game.lobby), kSlideWeight * game.fpsfactor()); }

  double originalx = 0;

 private:
  double target(const Lobby& lobby) const {
    switch (lobbyPhase(lobby)) {
      case LobbyPhase::count: return targets_.count.value_or(originalx);
      case LobbyPhase::configuration: return targets_.configuration.value_or(originalx);
      case LobbyPhase::minigame: return targets_.minigame.value_or(originalx);
    }
    return originalx;
  }

  Targets targets_;
};

/// Chooses how many play, once; the configuration of the first player then begins.
class CountButton : public SlidingControl {
 public:
  explicit CountButton(int players) : SlidingControl({{}, -400, -400}), players_(players) {}

  void create(Game& game) override {
    SlidingControl::create(game);
    setScale(kCountScale);
  }
  void mouseEnter(Game&) override { setScale(kCountScaleLit); }
  void mouseLeave(Game&) override { setScale(kCountScale); }
  void mousePressed(Game& game, MouseButton button) override {
    if (button != MouseButton::left || game.lobby.multiplayerplayers != 1) return;
    game.lobby.multiplayerplayers = players_;
    createLobbyTabs(game);
  }

 private:
  int players_;
};

/// Picks which of the three cosmetic carousels the arrows turn. The current one is dimmed and takes no press.
class TabButton : public Instance {
 public:
  explicit TabButton(CosmeticTab tab) : tab_(tab) { image_speed = 0; }

  void step(Game& game) override {
    const bool current = game.lobby.customizeselectMU == tab_;
    image_alpha = current ? kCurrentTabAlpha : 1;
    if (current) image_index = 0;
  }
  void mouseEnter(Game& game) override {
    if (game.lobby.customizeselectMU != tab_) image_index = 1;
  }
  void mouseLeave(Game&) override { image_index = 0; }
  void mousePressed(Game& game, MouseButton button) override {
    if (button != MouseButton::left || image_alpha != 1) return;
    game.lobby.customizeselectMU = tab_;
  }

 private:
  CosmeticTab tab_;
};

}  // namespace

LobbyPhase lobbyPhase(const Lobby& lobby) {
  if (lobby.multiplayerplayers == 1) return LobbyPhase::count;
  return lobby.chooseminigameMU ? LobbyPhase::minigame : LobbyPhase::configuration;
}

void createLobbyTabs(Game& game) {
  for (const Tab& tab : kTabs)
    if (!game.exists(tab.kind)) game.create(tab.kind, tab.position);
}

void addLobby(GameContent& content) {
  addButton<LocalMultiplayerButton>(content.kinds, o_localmultiplayerbutton);
  for (auto [kind, players] : {std::pair{o_twoplayerMU, 2}, {o_threeplayerMU, 3}, {o_fourplayerMU, 4}})
    content.kinds.add<CountButton>(kind, players);
  for (const Tab& tab : kTabs) content.kinds.add<TabButton>(tab.kind, tab.tab);
  content.hooks.rebuildLobbySetUp = createLobbyTabs;
}

}  // namespace zephlin
