/*
 * Types the narrator's line across the top of the screen and draws captions on a few menu screens.
 * The narrator persists between rooms, so roomStart rebuilds the script, quotes and typing speed,
 * and roomEnd sets the typed count back to zero. Each step advances that count and asks the script
 * for a line; drawOverlay then fills in the line and cuts it to the typed length. Other code
 * restarts the typing through the retypeNarrator hook.
 */
#include <fmt/format.h>

#include "platform/graphics/rich_text.h"
#include "platform/graphics/utf8.h"
#include "story/narration.h"
#include "story/story.h"

namespace zephlin {
namespace {

constexpr double kDepth = -10000;
constexpr Vec2 kLineCorner{16, 0};

/// In characters a frame.
double typingSpeedIn(Room room) {
  // At 0.2 a line of 40 characters takes 200 frames, against 80 at the usual 0.5.
  if (room.isAnyOf(r_boss1prepare, r_boss2prepare, r_boss3prepare)) return 0.2;
  return room.isAnyOf(r_lvl30, r_lvl60, r_lvl69) ? 0.3 : 0.5;
}

// Cuts between whole UTF-8 characters, never inside one. A count of 2.9 gives two characters, and
// a count beyond the end gives the whole text. The result points into the given text, which must
// outlive it.
std::string_view firstCharacters(std::string_view text, double count) {
  std::string_view rest = text;
  for (; count >= 1 && !rest.empty(); --count) takeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

/// Centred in the gap between the two strings of bunting, and shrunk where it would reach the flags.
void drawLobbyCaption(Canvas& canvas, const Lobby& lobby) {
  constexpr double kGap = 400;
  constexpr Vec2 kMiddle{512, 100};
  // With 3 players and a config choice of 2 this reads "Config player 2"; once the choice passes
  // 3, all are configured and the minigame is next.
  const std::string caption = lobby.multiplayerplayers == 1 ? "Choose amount of players:"
                              : lobby.multiplayerplayers >= lobby.multiplayerplayerconfigchoose
                                  ? fmt::format("Config player {}", lobby.multiplayerplayerconfigchoose)
                                  : "Choose a minigame!";
  canvas.font = fnt_gamemode;
  // Measured after the font is set, as the width depends on it. A caption 500 wide is scaled to
  // 0.8; one of 400 or less keeps its size.
  const double scale = std::min(1.0, kGap / canvas.measure(caption).x);
  canvas.align(HAlign::center);
  canvas.text(kMiddle.x, kMiddle.y, caption, {.xscale = scale, .yscale = scale});
  canvas.align();
}

void drawPageCaption(Canvas& canvas, const MenuState& menu) {
  constexpr Vec2 kCorner{464, 585};
  canvas.font = fnt_death;
  if (menu.customizeselect == CosmeticTab::skins && !menu.skinschange)
    canvas.text(kCorner.x, kCorner.y, fmt::format("Page {}/3", menu.skinpage));
  else if (menu.customizeselect == CosmeticTab::hats)
    canvas.text(kCorner.x, kCorner.y, fmt::format("Page {}/4", menu.hatpage));
}

void drawCaption(Game& game) {
  if (game.room() == r_localmultiplayermenu) drawLobbyCaption(game.draw, game.lobby);
  if (game.room() == r_skinmenu) drawPageCaption(game.draw, game.menu);
  if (game.room() == r_settings && game.menu.choosesettings == SettingsPage::visuals) {
    game.draw.font = fnt_cool;
    game.draw.text(830, 160, "Graphics Presets");
  }
}

// The workshop room counts even without a player; elsewhere a player must exist outside the
// editor. Captions don't depend on this.
bool hasAudience(const Game& game) {
  return game.room() == r_customlevelworkshop || (!game.inEditor() && game.exists(o_player));
}

/// Types a remark on the current room along the top of the screen, and captions three menu screens.
class Narrator : public Instance {
 public:
  void create(Game& game) override { roomStart(game); }
  void roomEnd(Game&) override { l = 0; }

  void roomStart(Game& game) override {
    script_ = RoomScript(game);
    quotes_ = Quotes(game);
    typingSpeed_ = typingSpeedIn(game.room());
  }

  void step(Game& game) override {
    // Typing halts during a pause, and the frame factor keeps its pace the same at other frame
    // rates.
    if (!game.paused()) l += typingSpeed_ * game.fpsfactor();
    shown_ = chosen_;
    // When the rule gives no line, the previous choice stays.
    chosen_ = script_.choose(game).value_or(chosen_);
  }

  void drawOverlay(Game& game) override {
    if (game.exists(o_settingspausemenu)) return;
    // Canvas state carries over from earlier drawing, so colour, opacity and alignment are set
    // before any text.
    game.draw.color = c_white;
    game.draw.alpha = 1;
    game.draw.align();
    drawCaption(game);
    if (hasAudience(game)) drawLine(game);
  }

  double l = 0;  ///< Characters typed, tags included.

 private:
  void drawLine(Game& game) const {
    // Filled in before the cut, so that inserted values are typed out letter by letter and no
    // placeholder is ever cut in half.
    const std::string line = quotes_.fill(shown_);
    game.draw.font = fnt_cool2;
    draw_text_rich(game.draw, kLineCorner.x, kLineCorner.y, firstCharacters(line, l), game.uptime());
  }

  RoomScript script_;
  Quotes quotes_;
  double typingSpeed_ = 0;
  std::string_view chosen_;
  std::string_view shown_;  ///< What was chosen a frame ago.
};

void retype(Game& game) {
  // Does nothing when no narrator exists.
  if (auto* narrator = game.first<Narrator>(o_narrator)) narrator->l = 0;
}

}  // namespace

void addNarrator(GameContent& content) {
  content.kinds.add<Narrator>(o_narrator).persistent().depth(kDepth).pureDraw();
  content.hooks.retypeNarrator = retype;
}

}  // namespace zephlin
