/*
 * Provides the way into the credits and the credits screen itself. The button leads to the room,
 * whose entry handler crossfades the music, while CreditsPanel draws the text over a dark shade
 * and SlidingPicture moves the scenery in. The button does more than navigate: setting it up
 * clears what the run has found, so when it is created matters.
 */
#include "core/music.h"
#include "core/saves.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "menus/screens.h"
#include "story/progress.h"
#include "story/story.h"

namespace zephlin {
namespace {

constexpr double kCrossfade = 2000;

class CreditsButton : public MenuButton {
 public:
  CreditsButton() { padClicks = true; }

 private:
  void setUp(Game& game) override {
    text = translated(game, {"Credits", "Abspann", "Crédits", "Crediti", "Creditos", "Fejlesztők"});
    if (game.settings.language == Language::german) xMULTI = yMULTI = 0.9;
    if (game.settings.language == Language::hungarian) xMULTI = yMULTI = 0.8;
    // Takes effect when the button appears, not when it is clicked, so anything that needs the
    // run's coins must be done by then.
    forgetRunFinds(game);
  }

  bool inert(Game& game) override { return gameModesCovered(game); }

  void click(Game& game) override {
    game.gotoRoom(r_credits);
    game.destroy(o_star);
    scr_loadhardmode(game);
    // Meant for a click on the ending screen, so it relies on room() still naming the room being
    // left after gotoRoom(). The saved hard-mode state is loaded first, so that the opening
    // applies on top of it.
    if (game.room() == r_theend) openHardMode(game);
  }
};

/// Lists the rows of credits.txt: the role in yellow, the names in white.
class CreditsPanel : public Instance {
 public:
  void draw(Game& game) override {
    drawShade(game.draw, game.roomSize());
    game.draw.font = fnt_death;
    game.draw.align();
    double top = y;
    for (std::string_view row : game.texts("credits").section("credits")) {
      drawRow(game.draw, top, row);
      // A row takes the height of its lines: two line breaks make three lines, so the next row
      // starts 60 pixels lower.
      top += kRowHeight * static_cast<double>(1 + std::ranges::count(row, '\n'));
    }
  }

 private:
  static constexpr double kSideMargin = 75;
  static constexpr double kBottomMargin = 100;
  static constexpr double kPadding = 10;
  static constexpr double kRowHeight = 20;

  void drawShade(Canvas& canvas, Vec2 room) const {
    canvas.color = c_black;
    canvas.alpha = 0.5;
    canvas.rectangle({x + kSideMargin, y - kPadding, room.x - kSideMargin, room.y - kBottomMargin});
    // Back to opaque, or the rows drawn afterwards would be half transparent.
    canvas.alpha = 1;
  }

  // Splits the row after the first ": ", so "Music: Someone" gives "Music: " and "Someone". The
  // name starts where the measured label ends, which needs the font to be set before this is
  // called. A row has to contain the separator.
  void drawRow(Canvas& canvas, double top, std::string_view row) const {
    constexpr std::string_view kLabelEnd = ": ";
    const std::string_view label = row.substr(0, row.find(kLabelEnd) + kLabelEnd.size());
    const double left = x + kSideMargin + kPadding;
    canvas.color = c_yellow;
    canvas.text(left, top, label);
    canvas.color = c_white;
    canvas.text(left + canvas.measure(label).x, top, row.substr(label.size()));
  }
};

class SlidingPicture : public Instance {
 public:
  // Starts invisible; step() fades it in while it slides.
  SlidingPicture() { image_alpha = 0; }

  void step(Game& game) override {
    ease(x, kRestX, kWeight);  // Per frame at every rate, unlike the fade.
    ease(image_alpha, 1, kWeight * game.fpsfactor());
  }

 private:
  static constexpr double kRestX = -256;
  static constexpr double kWeight = 0.02;
};

void enterCredits(Game& game) {
  // Music that is already playing keeps its place and its volume. Otherwise the gain goes to 0
  // before the loop starts, so that the fade rises from silence.
  if (!game.audio.playing(m_credits)) {
    game.audio.setGain(m_credits, 0);
    game.audio.loop(m_credits);
  }
  // The screen can be reached from the main menu and from the ending, so the music of both is
  // faded out.
  fadeOut(game, m_mainmenu, kCrossfade);
  fadeOut(game, m_goodending, kCrossfade);
  fadeIn(game, m_credits, kCrossfade);
}

}  // namespace

void addCredits(GameContent& content) {
  addButton<CreditsButton>(content.kinds, o_creditsbutton);
  content.kinds.add<CreditsPanel>(o_creditsbackground1).pureDraw();
  content.kinds.add<SlidingPicture>(o_creditsbackground2).depth(kSceneryDepth);
  content.rooms.onEnter(r_credits, enterCredits);
}

}  // namespace zephlin
