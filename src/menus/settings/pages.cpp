#include "core/back.h"
#include "core/keybindings.h"
#include "core/saves.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/screens.h"
#include "menus/settings/layout.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_settingspicture);

void titleFirstPage(Game& game) {
  constexpr double kLift = 40;
  constexpr double kClearOfReturnButton = 730;
  for (Headline* headline : game.all<Headline>(o_animatedtext)) {
    headline->text = "Adjust Options";
    headline->texty = kLift;
    headline->widest = kClearOfReturnButton;
  }
}

struct PageLink {
  Kind kind;
  SettingsPage page;
  int help;
  std::string_view headline;
};

constexpr PageLink kPageLinks[] = {
    {o_visualsettings, SettingsPage::visuals, 21, "visuals"},
    {o_audiosettings, SettingsPage::audio, 22, "audio"},
    {o_controlssettings, SettingsPage::controls, 23, "controls"},
    {o_cheatssettings, SettingsPage::cheats, 24, "cheats"},
    {o_languagessettings, SettingsPage::languages, 33, "languages"},
};

class PageButton : public Option {
 public:
  explicit PageButton(const PageLink& link) : Option(link.help), link_(link) {}

  void create(Game& game) override {
    const bool mayCheat = game.room() == r_settings && game.cosmetics.world[kWorldCount];
    if (link_.page == SettingsPage::cheats && !mayCheat) image_alpha = kDimmed;
  }

 private:
  void click(Game& game) override {
    if (image_alpha < 1) return;
    game.menu.choosesettings = link_.page;
    setHeadline(game, menuText(game, link_.headline));
  }

  PageLink link_;
};

ZEPHLIN_NAME(Sprite, s_languagechosen);

/// A tick beside it tells the language in use.
class LanguageButton : public MenuButton {
 public:
  void step(Game& game) override { slideIntoPlace(game, *this); }

  void drawEnd(Game& game) override {
    MenuButton::drawEnd(game);
    if (game.settings.language != language) return;
    const Vec2 mark{box().right + kMarkGap, box().centre().y};
    game.draw.sprite(s_languagechosen, 0, mark.x, mark.y);
  }

 private:
  void setUp(Game& game) override {
    const int code = numberInStack(game, *this);
    language = static_cast<Language>(code);
    text = game.texts("menus").section("languagename").at(code);
    image_xscale = 37.7;
    image_yscale = 10;
    setTextScale(0.7);
    width = 3;
    onTop = true;
  }

  void click(Game& game) override {
    if (!pageIsShown(game, *this)) return;
    game.settings.language = language;
    setHeadline(game, menuText(game, "languagechosen"));
    scr_savesettings(game);
  }

  static constexpr double kMarkGap = 30;  ///< From the box to the tick's middle.

  Language language = Language::english;
};

/// Opens the settings. It winds up under the pointer and springs back when left.
class Cog : public HandClickable {
 public:
  Cog() { setScale(kScale); }

  void create(Game& game) override { game.audio.setPitch(m_mainmenu, 1); }

  void step(Game& game) override {
    setScale(hovered() ? kHoveredScale : kScale);
    const double turn = game.run.delta * game.fpsfactor();
    image_angle = hovered() ? image_angle + turn : std::max(0.0, image_angle - kUnwindSpeed * turn);
  }

  void draw(Game&) override {}
  void drawEnd(Game& game) override { drawSelf(game.draw); }

 private:
  static constexpr double kScale = 2;
  static constexpr double kHoveredScale = 2.05;
  static constexpr double kUnwindSpeed = 10;

  void click(Game& game) override {
    if (game.exists(o_quitask)) return;
    game.audio.setPitch(m_mainmenu, 1);
    game.window.cursor = Cursor::arrow;
    game.menu.choosesettings = SettingsPage::main;
    if (game.room() != r_mainmenu) return game.ensure(o_settingspausemenu);
    game.gotoRoom(r_settings);
    game.presence().presence_set_details("Lookin' at settings");
  }
};

/// The settings pages over a paused level. `scr_back` closes it.
class SettingsOverlay : public Instance {
 public:
  void create(Game& game) override {
    game.create(o_info);
    createSettingsControls(game, SettingsForm::overlay);
    game.create(o_animatedtext).depth = kMenuDepth;
    titleFirstPage(game);
    for (Kind kind : {o_settings, o_givefeedback, o_pausescreen}) game.deactivate(kind);
  }

  // On release, so that the press which the pause listens for is over by the time the overlay is gone.
  void keyReleased(Game& game, int key) override {
    if (key != vk_escape) return;
    scr_savesettings(game);
    scr_back(game);
  }

  // This late, so that it also covers the fog and the blocks' 3D faces.
  void drawEnd(Game& game) override {
    game.draw.color = c_black;
    game.draw.alpha = kShade;
    game.draw.rectangle(game.view());
    game.draw.color = c_white;
    game.draw.alpha = 1;
  }

 private:
  static constexpr double kShade = 0.6;
};

ZEPHLIN_NAME(Sprite, s_keycaparrow);

/// Fills the side of the settings screen that the options leave free, with a frame for each page. The caps of the
/// controls page wear the keys of jump, interact, left and right as they are bound.
class PagePicture : public Instance {
 public:
  void step(Game& game) override { image_index = static_cast<int>(game.menu.choosesettings); }

  void draw(Game& game) override {
    drawSelf(game.draw);
    if (game.menu.choosesettings != SettingsPage::controls) return;
    for (std::size_t cap = 0; cap < std::size(kCaps); ++cap)
      labelCap(game.draw, position() + kFirstCap + Vec2{kCapSpacing * cap, 0}, game.controls.*kCaps[cap]);
  }

 private:
  static constexpr std::string Controls::*kCaps[] = {&Controls::controlsjump, &Controls::controlsinteract,
                                                     &Controls::controlsmoveleft, &Controls::controlsmoveright};
  /// The middle of the first cap's face, from the picture's corner.
  static constexpr Vec2 kFirstCap{82, 250};
  static constexpr double kCapSpacing = 92;
  static constexpr double kFaceWidth = 68;
  static constexpr double kLegendScale = 2.2;
  static constexpr Color kInk = rgb(0x1C, 0x1E, 0x44);
  static constexpr std::pair<int, double> kArrows[] = {{vk_right, 0}, {vk_up, 90}, {vk_left, 180}, {vk_down, 270}};

  static void labelCap(Canvas& canvas, Vec2 middle, const std::string& binding) {
    const int key = keyOfBinding(binding);
    for (auto [arrow, angle] : kArrows)
      if (key == arrow) return canvas.sprite(s_keycaparrow, 0, middle.x, middle.y, {.angle = angle});
    // A long name shrinks until it fits on the face.
    useFont(canvas, fnt_death, HAlign::center, VAlign::middle);
    const std::string shown = controls_key_display(binding);
    const double scale = std::min(kLegendScale, kFaceWidth / std::max(canvas.measure(shown).x, 1.0));
    canvas.color = kInk;
    canvas.text(middle.x, middle.y, shown, {.xscale = scale, .yscale = scale});
    canvas.color = c_white;
    canvas.align();
  }
};

void enterSettings(Game& game) {
  game.ensure(o_narrator);
  createSettingsControls(game, SettingsForm::screen);
  titleFirstPage(game);
}

}  // namespace

void addSettingsPages(GameContent& content) {
  Kinds& kinds = content.kinds;
  for (const PageLink& link : kPageLinks) onSettingsPages(kinds.add<PageButton>(link.kind, link));
  onSettingsPages(addButton<LanguageButton>(kinds, o_changelanguagesettings));
  kinds.add<PagePicture>(o_settingspicture).depth(kSceneryDepth - 1);
  kinds.add<Cog>(o_settings).depth(kMenuDepth);
  kinds.add<SettingsOverlay>(o_settingspausemenu).depth(kMenuDepth + 1);
  content.rooms.onEnter(r_settings, enterSettings);
}

}  // namespace zephlin
