/*
 * Builds the panel that sets up a custom endless run, from pieces that slide in and out according
 * to customendless.CESConfigure, the page now showing. RootButton changes that page or starts the
 * run; Switch and GroupSwitch write the on/off arrays CERL for level pools and CERM for tracks,
 * and Counter edits a number of the same settings through a pointer to member. Scroller keeps the
 * shared offset CERyscroll, which the switches follow. The Start button asks customRunCanStart
 * before it calls startCustomRun, since the draws need at least one pool with rooms and one track.
 */
#include "modes/endless/custom_panel.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/ui/button.h"
#include "modes/endless/endless.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_CERStartButton);
ZEPHLIN_NAME(Kind, o_CERLevelsButton);
ZEPHLIN_NAME(Kind, o_CERMusicButton);
ZEPHLIN_NAME(Kind, o_CEROtherButton);
ZEPHLIN_NAME(Kind, o_customsettingsbuttonER);
ZEPHLIN_NAME(Kind, o_CERToggleLevels);
ZEPHLIN_NAME(Kind, o_CERToggleMusic);
ZEPHLIN_NAME(Kind, o_custom1upbuttonER);
ZEPHLIN_NAME(Kind, o_customlivesbuttonER);
ZEPHLIN_NAME(Kind, o_custommusicchangebuttonER);

using Page = CustomEndlessPage;
using Label = std::array<std::string_view, 2>;

// Entry n - 1 names pool n, so the order must match the pools' numbering. The blank entries are
// pools 20, 22 and 23, which offeredPools leaves out; they hold their places so that World 7 stays
// at pool 24.
constexpr std::array<Label, kPoolCount> kPoolLabels{{
    {"World 1 Levels"},
    {"World 2 Levels"},
    {"World 3 Levels"},
    {"World 4 Levels"},
    {"World 5 Levels"},
    {"Kaizo Challenge"},
    {"Blind Challenge"},
    {"Huge Levels, Big", "Rooms Challenge"},
    {"Troop Trouble", "Challenge"},
    {"Slippery Blocks", "Challenge"},
    {"Speed Is Key", "Challenge"},
    {"World 6", "Challenge"},
    {"Ladder Challenge"},
    {"Tutorial", "Challenge"},
    {"Spike Challenge"},
    {"Water Challenge"},
    {"Moving", "Challenge"},
    {"Community", "Challenge"},
    {"Double Jump", "Challenge"},
    {},
    {"Corrupted Spike", "Challenge"},
    {},
    {},
    {"World 7", "Challenge"},
    {"Invisible", "Challenge"},
    {"Breakable Block", "Challenge"},
}};

// Entry n - 1 names track n, in the order that trackMusic uses. Tracks 10 and 14 share a label
// because they play the same music.
constexpr std::array<Label, kTrackCount> kTrackLabels{{
    {"Basics"},
    {"Hotdog Time"},
    {"Ow, the spikes!"},
    {"Hammers Don't", "Joke"},
    {"Everything is", "Moving"},
    {"Pixel Perfect"},
    {"Buffed Spikes"},
    {"Corrupted World"},
    {"Less Corruption"},
    {"Troops Incoming"},
    {"Melting Haste"},
    {"The Castle"},
    {"Giant Rooms"},
    {"Troops Incoming"},
    {"We are finally", "here"},
    {"Empty Ambient"},
    {"World Six"},
    {"Heaven"},
    {"Heartbeat"},
    {"King's March"},
    {"Underwater"},
    {"Fighting Mood"},
    {"Nyctalopia"},
    {"For The Fans"},
    {"Stealth"},
    {"Something's", "Wrong"},
    {"Block Tension"},
    {"Neon Color"},
    {"Ready or Not"},
}};

constexpr double kHiddenX = -300;
constexpr double kSlide = 0.2;
constexpr double kTogglesSlide = 0.1;
constexpr double kTogglesBeyond = 100;
constexpr double kScrollWeight = 0.1;
constexpr double kLowestScroll = -200;
constexpr double kScrollStep = 30 * 144;  // Divided by the frame rate.
constexpr int kMostOfCounter = 9999;

/// Draws a piece's two label lines, left-aligned in its top left corner.
void CERbutton(Game& game, const Instance& piece, const Label& label) {
  constexpr Vec2 kFirst{5, 2};
  constexpr double kLineGap = 20;
  Canvas& canvas = game.draw;
  canvas.font = fnt_death;
  canvas.align();
  for (int line = 0; line < 2; ++line)
    if (!label[line].empty()) canvas.text(piece.x + kFirst.x, piece.y + kFirst.y + line * kLineGap, label[line]);
}

/// A piece of the panel: it slides in from the side while its page shows, and out again.
class PanelPiece : public MenuButton {
 public:
  void create(Game& game) override {
    MenuButton::create(game);
    // The home position must be read before x is moved, or the hidden place would become the one
    // that the piece slides back to.
    home_ = position();
    x = hiddenX(game);
  }

  // The goal is chosen anew on every step, so a page change in the middle of a slide simply turns
  // the pieces round.
  void step(Game& game) override { ease(x, shown(game) ? home_.x : hiddenX(game), weight() * game.fpsfactor()); }

 protected:
  virtual bool shown(const Game& game) const = 0;
  virtual double hiddenX(const Game&) const { return kHiddenX; }
  virtual double weight() const { return kSlide; }
  bool onPage(const Game& game, Page page) const { return game.customendless.CESConfigure == page; }

  Vec2 home_;
};

/// The root page's buttons: a tab opens its page, Start begins a run.
class RootButton : public PanelPiece {
 public:
  RootButton(std::string caption, Page opens) : caption_(std::move(caption)), opens_(opens) {}

 private:
  bool shown(const Game& game) const override { return onPage(game, Page::root); }
  void setUp(Game&) override { text = caption_; }

  // Start is the button that carries Page::root, since no tab leads to the root page. Without a
  // usable pool and a track its click does nothing.
  void click(Game& game) override {
    if (opens_ == Page::root) {
      if (customRunCanStart(game)) startCustomRun(game);
      return;
    }
    game.customendless.CESConfigure = opens_;
    // The counters do not scroll. The scroller sets the offset to 0 when it is created, so a
    // second switch page that finds it already there keeps the offset of the first.
    if (opens_ != Page::counters && !game.exists(o_CERscroll)) game.create(o_CERscroll);
  }

  std::string caption_;
  Page opens_;
};

/// Turns one pool or one track on or off.
class Switch : public PanelPiece {
 public:
  void step(Game& game) override {
    PanelPiece::step(game);
    // The offset is shared, so the switches of both pages move together, hidden ones included.
    // Easing turns the wheel's jumps into a glide.
    ease(y, home_.y + game.customendless.CERyscroll, kScrollWeight * game.fpsfactor());
  }

  void draw(Game& game) override {
    const bool on = flag(game) && *flag(game);
    image_index = on ? 1 : 0;
    setFrameColor(on ? rgb(110, 230, 120) : rgb(230, 90, 90));
    MenuButton::draw(game);
    CERbutton(game, *this, label());
  }

  // The pool or the track that this switch stands for, counted from 1. A lvl of 0 puts the switch
  // on the music page.
  int lvl = 0;
  int mus = 0;

 private:
  bool shown(const Game& game) const override { return onPage(game, lvl ? Page::levels : Page::music); }

  // The pool is tested first, so lvl wins if both numbers are set. With neither in range the
  // result is null: the switch is then drawn as off, without a label, and a click changes nothing.
  bool* flag(Game& game) const {
    if (lvl >= 1 && lvl <= kPoolCount) return &game.customendless.CERL[lvl];
    if (mus >= 1 && mus <= kTrackCount) return &game.customendless.CERM[mus];
    return nullptr;
  }

  Label label() const {
    if (lvl >= 1 && lvl <= kPoolCount) return kPoolLabels[lvl - 1];
    if (mus >= 1 && mus <= kTrackCount) return kTrackLabels[mus - 1];
    return {};
  }

  void click(Game& game) override {
    if (bool* on = flag(game)) *on = !*on;
  }
};

/// Switches a whole page on or off, by a flag that no single switch changes.
class GroupSwitch : public PanelPiece {
 public:
  explicit GroupSwitch(bool music) : music_(music) {}

 private:
  bool shown(const Game& game) const override { return onPage(game, music_ ? Page::music : Page::levels); }
  // Waits beyond the right edge of the room, while the other pieces wait on the left.
  double hiddenX(const Game& game) const override { return game.roomSize().x + kTogglesBeyond; }
  double weight() const override { return kTogglesSlide; }
  void setUp(Game&) override { text = music_ ? "Toggle\nMusic" : "Toggle\nLevels"; }

  // The next state comes from the page's flag and not from the switches: after all levels were
  // turned on, turning one off by hand still makes the next click turn off the rest. The levels'
  // flag is slot 29 of CERL, above the 26 pools, and is replaced along with the array. In CERM
  // that slot belongs to track 29, so the music has CERM30 as a flag of its own, which must be set
  // separately.
  void click(Game& game) override {
    CustomEndless& custom = game.customendless;
    if (music_) {
      const bool on = !custom.CERM30;
      custom.CERM = CustomEndless::Switches::filled(on);
      custom.CERM30 = on;
    } else {
      custom.CERL = CustomEndless::Switches::filled(!custom.CERL[29]);
    }
  }

  bool music_;
};

/// A number of the run, raised by the left button and lowered by the right, faster the longer one is held.
class Counter : public PanelPiece {
 public:
  Counter(Label label, int CustomEndless::*value, Sprite icon) : label_(label), value_(value), icon_(icon) {}

  void create(Game& game) override {
    PanelPiece::create(game);
    rest(game);
  }

  // A press changes the value at once. Holding on repeats it, first after the 40 scaled frames set
  // by rest, then after timer2, which starts at 10 and loses 0.4 with each repeat; after about 25
  // repeats no wait is left. The left button wins when both are held.
  void step(Game& game) override {
    PanelPiece::step(game);
    if (!hovered()) return;
    const bool left = game.input.held(MouseButton::left), right = game.input.held(MouseButton::right);
    // Letting go restores the long first wait and the slow pace, so that the next short press
    // counts once.
    if (!left && !right) return rest(game);
    const int direction = left ? 1 : -1;
    int& value = game.customendless.*value_;
    if (game.input.pressed(left ? MouseButton::left : MouseButton::right)) nudge(value, direction);
    if (--timer >= 0) return;
    // At a limit nothing changes, and the pace does not quicken either.
    if (nudge(value, direction)) {
      timer = game.scaledFrames(timer2);
      timer2 -= kQuickening;
    }
  }

  void draw(Game& game) override {
    MenuButton::draw(game);
    CERbutton(game, *this, label_);
    Canvas& canvas = game.draw;
    // The number is drawn and measured in the font that CERbutton has just set, so the label must
    // come first. The icon stands left of the measured width and moves further left as the number
    // gains digits.
    const std::string number = std::to_string(game.customendless.*value_);
    const Vec2 right{box().right - kInset, box().centre().y};
    canvas.align(HAlign::right, VAlign::middle);
    canvas.text(right.x, right.y, number);
    canvas.align();
    canvas.sprite(icon_, 0, right.x - canvas.measure(number).x - kIconGap, right.y - kIconHalf,
                  {.xscale = kIconScale, .yscale = kIconScale});
  }

  double timer = 0;
  double timer2 = 0;

 private:
  static constexpr double kFirstRepeat = 40;
  static constexpr double kFirstInterval = 10;
  static constexpr double kQuickening = 0.4;
  static constexpr double kInset = 12;
  static constexpr double kIconGap = 32;
  static constexpr double kIconHalf = 14;
  static constexpr double kIconScale = 0.32;

  bool shown(const Game& game) const override { return onPage(game, Page::counters); }

  void rest(Game& game) {
    timer = game.scaledFrames(kFirstRepeat);
    timer2 = kFirstInterval;
  }

  // Keeps a value that starts within 1 to 9999 inside that range: it moves by one at a time, so it
  // cannot jump over the limit that is tested for equality. The result tells the caller whether it
  // moved.
  static bool nudge(int& value, int direction) {
    const int limit = direction > 0 ? kMostOfCounter : 1;
    if (value == limit) return false;
    value += direction;
    return true;
  }

  Label label_;
  int CustomEndless::*value_;
  Sprite icon_;
};

/// Scrolls the switch pages by the wheel, anywhere on the screen.
class Scroller : public Instance {
 public:
  void create(Game& game) override { game.customendless.CERyscroll = 0; }

  void step(Game& game) override {
    double& scroll = game.customendless.CERyscroll;
    // One notch is 72 at 60 frames per second and 30 at 144. The bound is tested before the move,
    // so a notch can pass it and the next one settles on it: at 72 the offset runs 0, -72, -144,
    // -216, then -200.
    const double notch = kScrollStep / game.settings.maxfps;
    for (int down = 0; down < -game.input.wheel; ++down)
      scroll = scroll > kLowestScroll ? scroll - notch : kLowestScroll;
    for (int up = 0; up < game.input.wheel; ++up) scroll = scroll < 0 ? scroll + notch : 0;
  }
};

}  // namespace

bool customRunCanStart(const Game& game) {
  // Being switched on is not enough for a pool: one without rooms would leave randomlevel with
  // nowhere to go.
  const bool pool = std::ranges::any_of(
      offeredPools(), [&](int pool) { return game.customendless.CERL[pool] && !poolRooms(game, pool).empty(); });
  bool track = false;
  for (int number = 1; number <= kTrackCount; ++number) track |= game.customendless.CERM[number];
  return pool && track;
}

// All pieces but the scroller belong to o_CERSettings, which the menu deactivates on entry and the
// custom run's button activates. The scroller is created by the first tab that needs it.
void addCustomPanel(GameContent& content) {
  Kinds& kinds = content.kinds;
  const std::pair<Kind, std::pair<const char*, Page>> kRoot[] = {
      {o_CERStartButton, {"Start", Page::root}},
      {o_CERLevelsButton, {"Levels", Page::levels}},
      {o_CERMusicButton, {"Music", Page::music}},
      {o_CEROtherButton, {"Other", Page::counters}},
  };
  for (const auto& [kind, row] : kRoot) addButton<RootButton>(kinds, kind, row.first, row.second).in(o_CERSettings);
  // The switches share one kind; their fields lvl and mus tell which pool or track each of them
  // turns.
  addButton<Switch>(kinds, o_customsettingsbuttonER)
      .in(o_CERSettings)
      .field("lvl", &Switch::lvl)
      .field("mus", &Switch::mus);
  addButton<GroupSwitch>(kinds, o_CERToggleLevels, false).in(o_CERSettings);
  addButton<GroupSwitch>(kinds, o_CERToggleMusic, true).in(o_CERSettings);
  addButton<Counter>(kinds, o_custom1upbuttonER, Label{"1UP Per LVL", "Use LMB/RMB"}, &CustomEndless::CER1upChange,
                     s_levelhud)
      .in(o_CERSettings);
  addButton<Counter>(kinds, o_customlivesbuttonER, Label{"Starting Lives", "Use LMB/RMB"}, &CustomEndless::CERLives,
                     s_heart)
      .in(o_CERSettings);
  addButton<Counter>(kinds, o_custommusicchangebuttonER, Label{"Change Music Per LVL", "Use LMB/RMB"},
                     &CustomEndless::CERMusicChange, s_levelhud)
      .in(o_CERSettings);
  kinds.add<Scroller>(o_CERscroll);
}

}  // namespace zephlin
