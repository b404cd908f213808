// The challenge list: a card for each challenge, and the hub's way to it.

#include <fmt/format.h>

#include <array>

#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/picture_button.h"
#include "menus/screens.h"
#include "modes/challenges/catalogue.h"
#include "modes/challenges/challenges.h"
#include "modes/challenges/medals.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_challengesbutton);
ZEPHLIN_NAME(Kind, o_challengegamebutton);
ZEPHLIN_NAME(Kind, o_challengesscenery);
ZEPHLIN_NAME(Sprite, s_challengetemplatebox);

constexpr double kScrollRange = 500;
constexpr double kScrollNotch = 12;
constexpr double kScrollWeight = 0.1;
constexpr double kVeilAlpha = 0.9;
constexpr int kVeilFrame = 1;
constexpr double kMedalScale = 0.06;
constexpr double kIconScale = 0.7;
constexpr double kIconSpacing = 25;
constexpr int kHardestLabelled = 5;
constexpr double kPanelDepth = -50;

/// In a card's own units, from its centre.
constexpr Vec2 kTitle{-138, -62};
constexpr Vec2 kBestTime{-138, -36};
constexpr Vec2 kLeastDeaths{-138, -16};
constexpr Vec2 kRating{138, -36};
/// Between the best time and its rating: a text, so that it narrows with them.
constexpr std::string_view kRatingGap = "   ";
constexpr Vec2 kDifficultyLabel{-138, 12};
constexpr Vec2 kFirstIcon{-124, 48};
constexpr Vec2 kMedal{106, 26};

constexpr std::array<std::string_view, 5> kGradeSections{"perfect", "epic", "goodjob", "mediocre", "terrible"};

/// The tint of the frame for each medal, in place of white or the green of an owned prize.
constexpr std::array<Color, 5> kMedalColors{rgb(144, 145, 42), rgb(192, 192, 192), c_yellow, c_aqua, c_red};

constexpr int kPerfectCardsForAchievement = 5;
constexpr int kDiamondCardsForAchievement = 5;

/// Starts a run in the challenge's first level, if the room order holds it.
void startChallenge(Game& game, const Challenge& row) {
  const Room first = game.roomInOrder(row.firstRoom());
  if (!first) return;
  game.gotoRoom(first);
  startPresenceTimer(game);
  game.presence().presence_set_details(row.presence);
  game.mode.challenges = true;
  game.run.time = 0;
  game.run.deaths = 0;
  loadhud(game);
  game.challenge.DiamondMedalTimeChallenge = row.diamondtime;
  game.challenge.currentchallenge = row.id;
  game.audio.stop(m_funmodemusic);
  playMusic(game, row.music);
}

/// A challenge's card: its title and difficulty, whether it is open and beaten, and the player's records with their
/// rating and medal. A click starts the challenge.
class ChallengeCard : public PictureButton {
 public:
  explicit ChallengeCard(const Challenge& row)
      : text(row.title), difficulty(row.difficulty), challenge(row.id), diamondtime(row.diamondtime) {}

  void create(Game& game) override {
    image_speed = 0;  // The second frame is the veil.
    const Challenge& row = *challengeById(challenge);
    locked = !row.opens(game.cosmetics);
    wincol = row.beaten(game.cosmetics) ? c_lime : c_white;
    BESTTIME = translatedText(game, "challenges", "besttime") + ' ';
    LEASTDEATHS = translatedText(game, "challenges", "leastdeaths") + ' ';
    for (std::size_t grade = 0; grade < kGradeSections.size(); ++grade)
      gradeWords[grade] = translatedText(game, "challenges", kGradeSections[grade]);
    setAlarm(0, 1);
  }

  /// One frame late, as the records are then surely loaded.
  void alarm(Game& game, int) override {
    time = game.records.challengetime[challenge];
    deaths = game.records.challengedeaths[challenge];
    medalcheck(game);
    if (deaths == 0) countPerfect(game);
    if (medalsprite != Medal::none) wincol = kMedalColors[static_cast<std::size_t>(medalsprite)];
  }

  void draw(Game& game) override { draw_challenge(game); }

  std::string text;
  int difficulty;
  int challenge;
  double diamondtime;
  double time = kNoChallengeTime;
  int deaths = kNoChallengeDeaths;
  bool locked = false;
  Color wincol = c_white;
  Medal medalsprite = Medal::none;
  double medalAlpha = 1;

 private:
  /// The headline's plate hides what scrolls under it, so it takes the clicks there.
  void click(Game& game) override {
    const auto covers = [&](const Instance* plate) { return game.pointerOver(*plate); };
    if (!locked && std::ranges::none_of(game.all(o_challengegamebutton), covers))
      startChallenge(game, *challengeById(challenge));
  }

  /// The list scrolls here, since every card reads the wheel as it is drawn.
  void draw_challenge(Game& game) {
    ease(y, ystart - game.challenge.challengescroll, kScrollWeight * game.fpsfactor());
    image_blend = wincol;
    drawSelf(game.draw);
    scroll(game);
    drawTexts(game.draw);
    drawDifficulty(game.draw);
    if (medalsprite != Medal::none)
      game.draw.sprite(
          s_medals, static_cast<int>(medalsprite), at(kMedal).x, at(kMedal).y,
          {.xscale = kMedalScale * image_xscale, .yscale = kMedalScale * image_yscale, .alpha = medalAlpha});
    if (locked) drawVeil(game.draw);
  }

  /// The bounds are tested one after another, so that a diamond time earns every lesser medal too.
  void medalcheck(Game& game) {
    const MedalBounds bounds(diamondtime);
    if (time > bounds.bronze) medalAlpha = 0;
    if (time < bounds.bronze) award(game, Medal::bronze, "BRONZE_MEDAL");
    if (time < bounds.silver) award(game, Medal::silver, "SILVER_MEDAL");
    if (time < bounds.gold) award(game, Medal::gold, "GOLD_MEDAL");
    if (time < bounds.diamond) {
      award(game, Medal::diamond, "DIAMOND_MEDAL");
      if (++game.challenge.diamondmedalcount >= kDiamondCardsForAchievement) grantAchievement(game, "DIAMOND_LOVER");
    }
    if (time < bounds.ruby && deaths == 0) medalsprite = Medal::ruby;
  }

  void award(Game& game, Medal medal, std::string_view achievement) {
    medalsprite = medal;
    grantAchievement(game, achievement);
  }

  static void countPerfect(Game& game) {
    grantAchievement(game, "PERFECT_CHALLENGE");
    if (++game.challenge.perfectscorecount >= kPerfectCardsForAchievement) grantAchievement(game, "THE_ANTI_DEATH");
  }

  /// Every card moves the list, so one notch moves it by a step for each card.
  static void scroll(Game& game) {
    double& offset = game.challenge.challengescroll;
    if (game.input.wheel < 0) offset += kScrollNotch;
    if (game.input.wheel > 0) offset -= kScrollNotch;
    offset = std::clamp(offset, 0.0, kScrollRange);
  }

  Vec2 at(Vec2 offset) const { return Vec2{x + offset.x * image_xscale, y + offset.y * image_yscale}; }
  TextStyle scaled() const { return {.xscale = image_xscale, .yscale = image_yscale}; }

  void drawTexts(Canvas& canvas) const {
    useFont(canvas, fnt_death);
    canvas.text(at(kTitle).x, at(kTitle).y, text, fitted(canvas, {text}));
    const std::string best = time != kNoChallengeTime ? BESTTIME + fmt::format("{:.2f}", time) : "";
    if (deaths == kNoChallengeDeaths)
      return canvas.text(at(kBestTime).x, at(kBestTime).y, best, fitted(canvas, {best}));
    const std::string fewest = LEASTDEATHS + std::to_string(deaths);
    canvas.text(at(kLeastDeaths).x, at(kLeastDeaths).y, fewest, fitted(canvas, {fewest}));

    // The rating shares its line with the best time, and both narrow alike where they would run into each other.
    const int grade = endgrade(deaths);
    const std::string& rating = gradeWords[static_cast<std::size_t>(grade)];
    const TextStyle shared = fitted(canvas, {best, kRatingGap, rating});
    canvas.text(at(kBestTime).x, at(kBestTime).y, best, shared);
    canvas.color = gradeColor(grade);
    canvas.align(HAlign::right);
    canvas.text(at(kRating).x, at(kRating).y, rating, shared);
    useFont(canvas, fnt_death);
  }

  /// The card's scale, narrowed where the pieces of a line would not fit between its margins together.
  TextStyle fitted(const Canvas& canvas, std::initializer_list<std::string_view> pieces) const {
    TextStyle style = scaled();
    double width = 0;
    for (std::string_view piece : pieces) width += canvas.measure(piece, style).x;
    const double room = (kRating.x - kTitle.x) * image_xscale;
    if (width > room) style.xscale *= room / width;
    return style;
  }

  void drawDifficulty(Canvas& canvas) const {
    canvas.color = difficulty > kHardestLabelled ? c_red : c_white;
    canvas.text(at(kDifficultyLabel).x, at(kDifficultyLabel).y, "Difficulty:", scaled());
    canvas.color = c_white;
    for (int icon = 0; icon < difficulty; ++icon) {
      const Vec2 place = at(kFirstIcon + Vec2{kIconSpacing * icon, 0});
      canvas.sprite(s_difficulty, difficulty - 1, place.x, place.y,
                    {.xscale = kIconScale * image_xscale, .yscale = kIconScale * image_yscale});
    }
  }

  /// The card's second frame is its black veil, rounded like the card.
  void drawVeil(Canvas& canvas) const {
    canvas.sprite(sprite_index, kVeilFrame, x, y,
                  {.xscale = image_xscale, .yscale = image_yscale, .blend = c_black, .alpha = kVeilAlpha});
    canvas.sprite(s_lock, 0, x, y, {.xscale = image_xscale, .yscale = image_yscale});
  }

  std::string BESTTIME;
  std::string LEASTDEATHS;
  std::array<std::string, 5> gradeWords;
};

/// A black plate with a white rim, in front of the list.
class Panel : public Instance {
 public:
  Panel() { hitbox = Rect{0, 0, kSize.x, kSize.y}; }

  void draw(Game& game) override {
    constexpr double kRim = 3;
    const Rect box{x, y, x + kSize.x, y + kSize.y};
    game.draw.color = c_black;
    game.draw.rectangle(box);
    game.draw.color = c_white;
    game.draw.rectangleOutline(box, kRim);
  }

 private:
  static constexpr Vec2 kSize{308, 116};
};

class ChallengesButton : public MenuButton {
  void setUp(Game&) override { text = "Challenges"; }

  void click(Game& game) override {
    game.gotoRoom(r_challenges);
    game.audio.stop(m_justonline);
  }
};

void enterChallenges(Game& game) {
  game.presence().presence_set_details("In Challenges Menu");
  clearPresenceTimer(game);
  fadeInFunModeMusic(game);
  game.challenge.currentchallenge = 0;
  game.challenge.diamondmedalcount = game.challenge.perfectscorecount = 0;
  scr_savechallengetime(game);
  setHeadline(game, "Challenges");
}

}  // namespace

void addChallengeCards(GameContent& content) {
  for (const Challenge& row : challenges())
    content.kinds.add<ChallengeCard>(row.card, row).sprite(s_challengetemplatebox);
  content.kinds.add<Panel>(o_challengegamebutton).depth(kPanelDepth).pureDraw();
  addButton<ChallengesButton>(content.kinds, o_challengesbutton);
  addScenery(content.kinds, o_challengesscenery);
  content.rooms.onEnter(r_challenges, enterChallenges);
}

}  // namespace zephlin
