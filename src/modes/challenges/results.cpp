// How a challenge ends: its result room pays the prize, and the result display keeps the records.

#include <cmath>

#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/text.h"
#include "menus/headline.h"
#include "menus/screens.h"
#include "modes/challenges/catalogue.h"
#include "modes/challenges/challenges.h"
#include "modes/challenges/medals.h"
#include "platform/online/steam.h"
#include "story/result_display.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_animatedtextfinalstats);
ZEPHLIN_NAME(Kind, o_challengewinscenery);

constexpr double kWorkshopRecordCredits = 5;

constexpr double kMedalScale = 0.1;
constexpr Vec2 kMedalBesideText{56, 34};
constexpr double kDifferenceBelowMedal = 46;

/// Lowers the records of the challenge just finished, and tells its board of a better time.
class FinishedChallenge : public ResultDisplay {
 public:
  FinishedChallenge() { firstLine = {400, 212}; }

  void create(Game& game) override {
    game.window.cursor = Cursor::arrow;
    if (game.cheat.cheats) return;
    game.mode.workshop ? recordWorkshopLevel(game) : recordChallenge(game);
  }

  bool showhighscore = false;

 private:
  void recordChallenge(Game& game) {
    const Challenge* row = challengeById(game.challenge.currentchallenge);
    const double time = game.run.time;
    const double best = row ? game.records.challengetime[row->id] : 0;
    if (row) lowerRecords(game, *row);
    showhighscore = best > time;
    scr_savechallengetime(game);
    scr_savechallengedeaths(game);
    grantAchievement(game, "FIRST_CHALLENGE");
  }

  static void lowerRecords(Game& game, const Challenge& row) {
    if (!row.endAchievement.empty()) grantAchievement(game, row.endAchievement);
    double& best = game.records.challengetime[row.id];
    if (best > game.run.time) {
      best = game.run.time;
      game.steam().UploadLeaderboardScore(row.board, boardScore(best));
    }
    int& fewest = game.records.challengedeaths[row.id];
    fewest = std::min(fewest, game.run.deaths);
  }

  /// The level's own medal file and board are kept by its win room, which must read this first.
  void recordWorkshopLevel(Game& game) {
    if (workshopBestTime(game.files(), game.editor.Publish_ID) <= game.run.time) return;
    showhighscore = true;
    creditaward(game, kWorkshopRecordCredits);
    scr_savestats(game);
  }

  Line line(const Game& game, int number) const override {
    if (number == 1) return timeLine(game);
    if (number == 2) return deathsLine("Deaths: ");
    if (number == 3) return game.cheat.cheats ? cheatsLine() : grade(game.run.deaths);
    return showhighscore ? pulsingLine("NEW HIGHSCORE!") : Line{};
  }

  static Line grade(int deaths) {
    const int grade = endgrade(deaths);
    const Color color = gradeColor(grade);
    return {std::string(gradeWord(grade)), shade(redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0)};
  }

  void beginStage(Game& game) override {
    if ((stage == 3 && game.run.deaths == 0) || (stage == 4 && showhighscore)) game.audio.play(snd_newhighscore);
  }

  void drawBeside(Game& game, int number, Vec2 at) const override {
    if (number == 1) scr_drawmedalendscreen(game, at);
  }

  /// The medal of the time, if it earned one, right of the time, and below it how far the time was from diamond.
  static void scr_drawmedalendscreen(Game& game, Vec2 at) {
    if (game.mode.workshop) game.challenge.DiamondMedalTimeChallenge = game.editor.LEDiamondMedalTime;
    const double diamond = game.challenge.DiamondMedalTimeChallenge, time = game.run.time;
    Canvas& canvas = game.draw;
    const Vec2 medal = at + Vec2{canvas.measure(timeLine(game).text).x / 2 + kMedalBesideText.x, kMedalBesideText.y};
    if (const Medal tier = medaltier(time, diamond); tier != Medal::none)
      canvas.sprite(s_medals, static_cast<int>(tier), medal.x, medal.y, {.xscale = kMedalScale, .yscale = kMedalScale});
    const double difference = diamond - time;
    canvas.font = fnt_cool;
    canvas.align(HAlign::center, VAlign::middle);
    canvas.color = difference < 0 ? c_red : c_lime;
    canvas.text(medal.x, medal.y + kDifferenceBelowMedal,
                (difference < 0 ? "+" : "-") + numberText(std::abs(difference)));
    canvas.color = c_white;
  }
};

/// A challenge's prize and its credits, paid on every finish: a prize already owned simply stays so.
void challengeprize(Game& game, const Challenge& row) {
  Cosmetics& owned = game.cosmetics;
  if (row.prizeSkin == 0) {
    HatState& hat = owned.hat[kTutorialHat];
    if (hat != HatState::owned) hat = HatState::forSale;
  } else {
    owned.skin[row.prizeSkin] = true;
  }
  if (row.bonusSkin > 0 && game.run.deaths < row.bonusDeaths) owned.skin[row.bonusSkin] = true;
  if (row.flatCredits) {
    game.stats.creditscurrency += row.credits;
  } else {
    creditaward(game, row.credits);
  }
}

/// The run ends here: its clock stops, and the prize and the credits are paid and saved at once, so that quitting on
/// this screen loses neither.
void enterResultRoom(Game& game, const Challenge& row) {
  game.audio.stopAll();
  hidehud(game);
  game.mode.challenges = true;
  if (!game.cheat.cheats) challengeprize(game, row);
  row.prizeSkin == 0 ? scr_savehats(game) : scr_saveskins(game);
  scr_savestats(game);
  playMusic(game, m_goodending);
  setHeadline(game, row.headline);
}

}  // namespace

void addChallengeResults(GameContent& content) {
  content.kinds.add<FinishedChallenge>(o_animatedtextfinalstats);
  addScenery(content.kinds, o_challengewinscenery);
  for (const Challenge& row : challenges())
    content.rooms.onEnter(row.resultRoom, [&row](Game& game) { enterResultRoom(game, row); });
}

void addChallenges(GameContent& content) {
  addChallengeCards(content);
  addChallengeResults(content);
  // The summit's first room reapplies the volumes and names the second world in the presence, as that world's rooms do,
  // and then silences the second world's track again, so that the challenge's own music plays on.
  content.rooms.onEnter("r_world7lvl1", [](Game& game) {
    music2bugfix(game);
    game.audio.stop(m_owthespikes);
  });
}

}  // namespace zephlin
