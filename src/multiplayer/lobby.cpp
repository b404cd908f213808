// The lobby: its entry in the fun-mode menu, the player count, the turns and the cosmetic tabs.

#include "multiplayer/lobby.h"

#include <array>

#include "core/music.h"
#include "core/ui/button.h"
#include "multiplayer/multiplayer.h"
#include "multiplayer/sliding.h"
#include "platform/online/presence.h"

namespace zephlin {

namespace {

constexpr double kCountScale = 2;
constexpr double kCountScaleLit = 2.05;
constexpr double kCurrentTabAlpha = 0.5;

struct Tab {
  Kind kind;
  CosmeticTab tab;
  Vec2 position;
};

// One row per tab, read both by createTabs to place the buttons and by addLobby to register their
// kinds, so a new row takes effect in both.
constexpr Tab kTabs[] = {{o_skinsselectbuttonMU, CosmeticTab::skins, {176, 320}},
                         {o_hatsselectbuttonMU, CosmeticTab::hats, {256, 320}},
                         {o_itemsselectbuttonMU, CosmeticTab::items, {336, 320}}};

class LocalMultiplayerButton : public MenuButton {
  void setUp(Game&) override { text = "Local\nMultiplayer"; }

  void click(Game& game) override {
    // Outside the fun-mode menu a click does nothing, so the lobby's tab and the music stay as
    // they are.
    if (game.room() != r_funmodemenu) return;
    // The choice of tab outlives the room, so it is set back here and the lobby opens on skins
    // each time it is entered this way.
    game.lobby.customizeselectMU = CosmeticTab::skins;
    game.gotoRoom(r_localmultiplayermenu);
    game.presence().presence_set_details("Preparing for Local Multiplayer");
    fadeOut(game, m_funmodemusic);
    loopUnlessPlaying(game, m_justonline);
    fadeIn(game, m_justonline);
  }
};

void createTabs(Game& game) {
  // Kinds that already exist are skipped, so calling this on a complete or half-complete set never
  // stacks two buttons on one spot.
  for (const Tab& tab : kTabs)
    if (!game.exists(tab.kind)) game.create(tab.kind, tab.position);
}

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
    // A count of 1 means that nothing is chosen yet. After a press on three the count is 3, so a
    // later press on any count button is refused and the carousels are not made twice.
    if (button != MouseButton::left || game.lobby.multiplayerplayers != 1) return;
    game.lobby.multiplayerplayers = players_;
    createCarousels(game);
    createTabs(game);
  }

 private:
  int players_;
};

/// Picks which of the three cosmetic carousels is shown and turned by the arrows. The current one is dimmed and takes
/// no press. Once every player is done the tabs are out of play, until Back makes a fresh set.
class TabButton : public Instance {
 public:
  // The frame shows hovering, 0 at rest and 1 lit, so it must not advance by itself.
  explicit TabButton(CosmeticTab tab) : tab_(tab) { image_speed = 0; }

  void step(Game& game) override {
    if (outOfPlay(game)) return;
    const bool current = game.lobby.customizeselectMU == tab_;
    image_alpha = current ? kCurrentTabAlpha : 1;
    // The tab is still under the mouse when a press makes it current, so its lit frame has to be
    // cleared here and not only in mouseLeave.
    if (current) image_index = 0;
  }
  void draw(Game& game) override {
    if (!outOfPlay(game)) drawSelf(game.draw);
  }
  void mouseEnter(Game& game) override {
    if (!outOfPlay(game) && game.lobby.customizeselectMU != tab_) image_index = 1;
  }
  void mouseLeave(Game&) override { image_index = 0; }
  void mousePressed(Game& game, MouseButton button) override {
    // Full opacity stands for "not current". It is refreshed in step, so a second press before the
    // next step still passes, but only writes the same tab again.
    if (button != MouseButton::left || image_alpha != 1 || outOfPlay(game)) return;
    game.lobby.customizeselectMU = tab_;
  }

 private:
  static bool outOfPlay(const Game& game) { return game.lobby.chooseminigameMU; }

 private:
  CosmeticTab tab_;
};

}  // namespace

LobbyPhase lobbyPhase(const Lobby& lobby) {
  // The count is tested first: with 1 player the phase is count, even if chooseminigameMU is set.
  if (lobby.multiplayerplayers == 1) return LobbyPhase::count;
  return lobby.chooseminigameMU ? LobbyPhase::minigame : LobbyPhase::configuration;
}

std::optional<std::size_t> configuredIndex(const Lobby& lobby) {
  const int player = lobby.multiplayerplayerconfigchoose;
  // Turns count from 1 and entries from 0, so turn 1 gives index 0, while turn 0 or one past the
  // last entry gives nothing. Callers must check before indexing.
  if (player < 1 || player > std::ssize(lobby.multiplayerplayercontrols)) return std::nullopt;
  return static_cast<std::size_t>(player - 1);
}

bool schemesClash(const Lobby& lobby) {
  const auto& schemes = lobby.multiplayerplayercontrols;
  // Starting the inner loop at one + 1 compares each pair once and no entry with itself. Entries
  // of players who take no part are compared too, so the answer relies on their placeholders being
  // distinct.
  for (std::size_t one = 0; one < schemes.size(); ++one)
    for (std::size_t other = one + 1; other < schemes.size(); ++other)
      if (schemes[one] == schemes[other]) return true;
  return false;
}

void createLobbySetUp(Game& game) {
  createCarousels(game);
  createTabs(game);
}

void addLobby(GameContent& content) {
  addButton<LocalMultiplayerButton>(content.kinds, o_localmultiplayerbutton);
  // The number beside each kind goes to the button's constructor, and is the count that a press
  // stores.
  for (auto [kind, players] : {std::pair{o_twoplayerMU, 2}, {o_threeplayerMU, 3}, {o_fourplayerMU, 4}})
    content.kinds.add<CountButton>(kind, players);
  for (const Tab& tab : kTabs) content.kinds.add<TabButton>(tab.kind, tab.tab);
  // Given out as a hook, so that code holding only the hooks can rebuild the set-up without
  // depending on the lobby.
  content.hooks.rebuildLobbySetUp = createLobbySetUp;
  addCarousels(content.kinds);
  addSchemeChoice(content.kinds);
  addLobbyCompletion(content.kinds);
}

}  // namespace zephlin
