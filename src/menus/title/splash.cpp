/*
 * Picks a numbered remark by the date, loads its lines from the splashes text and draws one of
 * them in the corner. chooseSplash gives the number, and the constructor reads the lines and
 * measures the time spans once, so those stay fixed for the visit. Each draw first advances the
 * moving parts, then asks variant for the line, color for its colour and filledIn for its values.
 * A click changes state that variant and filledIn read on the next draw.
 */
#include "menus/title/splash.h"

#include <fmt/format.h>

#include <chrono>

#include "core/rewards.h"
#include "menus/parts.h"
#include "platform/build_settings.h"
#include "platform/graphics/rich_text.h"
#include "platform/online/steam.h"

namespace zephlin {
namespace {

/// The entries that do more than fill values into their text.
enum Entry {
  kLastHoliday = -5,
  kHalloween = -4,
  kMakersBirthday = -3,
  kAprilFools = -2,
  kAnniversary = -1,
  kGreeting = 106,
  kSecretFont = 131,
  kFirstColor = 132,
  kGun = 227,
  kTwoLines = 231,
  kClickTrap = 375,
  kCountdown = 392,
  kCookies = 399,
  kCredits = 444,
  kFirstWorld = 445,
  kSecretRoom = 456,
  kHardMode = 538,
  kFirstRichText = 548,
};

constexpr int kClassicFontEntries[] = {252, 253, 254, 272, 273, 276, 335, 412, 424, 514};
constexpr int kRainbowEntries[] = {156, 157, 163, 164, 165, 366, 368, kAnniversary, kMakersBirthday};
// Indexed by entry number from kFirstColor, so the order matters: 132 is red, 133 yellow, and so
// on to 140.
constexpr Color kNamedColors[] = {c_red, c_yellow, c_green, c_blue, c_purple, c_lime, grey(192), c_orange, grey(64)};

constexpr Vec2 kCorner{5, 5};
constexpr double kSecondLineTop = 25;
constexpr double kGunLeft = 180;
constexpr Vec2 kTrapReach{180, 32};
constexpr DateTime kDevelopmentStart{2019, 5, 14, 10, 12, 45};
constexpr int kMonthsPerYear = 12;

bool among(std::span<const int> entries, int entry) { return std::ranges::find(entries, entry) != entries.end(); }

DateTime makerBirth() {
  const auto& [year, month, day, hour, minute, second] = build_settings::kMakerBirth;
  return {year, month, day, hour, minute, second};
}

std::chrono::sys_days dayOf(const DateTime& date, int monthsLater = 0) {
  using namespace std::chrono;
  // The months are added to the first of the month, which exists in each month, and the day is
  // added afterwards. A day past the month's end therefore runs on: 31 January plus one month is 1
  // February plus 30 days, 3 March in a common year.
  return sys_days((year(date.year) / date.month + months(monthsLater)) / 1) + days(date.day - 1);
}

double secondsAt(const DateTime& time, int monthsLater = 0) {
  const std::chrono::seconds midnight = dayOf(time, monthsLater).time_since_epoch();
  return static_cast<double>(midnight.count() + (time.hour * 60 + time.minute) * 60 + time.second);
}

/// In units of `unit` calendar months, the unfinished one as a fraction.
double spanBetween(const DateTime& from, const DateTime& to, int unit) {
  // Days and times are left out of this count, so it can be one too high, and the next line takes
  // that back. From 14 May 2019 to 13 May 2020 in years, 12 / 12 gives 1, but the anniversary is
  // still to come, so whole becomes 0.
  int whole = ((to.year - from.year) * kMonthsPerYear + to.month - from.month) / unit;
  if (secondsAt(from, whole * unit) > secondsAt(to)) --whole;
  const double last = secondsAt(from, whole * unit);
  // Divides by the real length of the unfinished unit, so the fraction runs from 0 to 1 in short
  // and long months alike.
  return whole + (secondsAt(to) - last) / (secondsAt(from, (whole + 1) * unit) - last);
}

std::vector<std::string> linesOf(const Game& game, int entry) {
  // The space after the number keeps entry 1 from taking the lines of entry 10. Lines that share a
  // number are kept in file order, which is the order variant counts in.
  const std::string prefix = fmt::format("{} ", entry);
  std::vector<std::string> lines;
  for (const std::string& line : game.texts("splashes").section(entry < 0 ? "dates" : "regular")) {
    if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
  }
  return lines;
}

Font fontOf(int entry) {
  if (entry == kSecretFont) return fnt_secret1;
  return among(kClassicFontEntries, entry) ? fnt_classic : fnt_death;
}

Color hardModeColor(int unlocked) {
  constexpr int kAllBeaten = 8;
  // 8 gives lime, 2 to 7 red, and 0 or 1 white.
  return unlocked == kAllBeaten ? c_lime : unlocked > 1 ? c_red : c_white;
}

}  // namespace

int chooseSplash(const DateTime& today, Random& random) {
  const auto is = [&](int month, int day) { return today.month == month && today.day == day; };
  // The first match wins, so a day with an entry of its own never reaches the random draw below.
  if (is(kDevelopmentStart.month, kDevelopmentStart.day)) return kAnniversary;
  if (is(4, 1)) return kAprilFools;
  if (is(makerBirth().month, makerBirth().day)) return kMakersBirthday;
  if (is(10, 31)) return kHalloween;
  const bool turnOfTheYear = (today.month == 12 && today.day >= 25) || (today.month == 1 && today.day <= 7);
  // The holiday draw stops at -5, because -4 to -1 belong to the single days above.
  return turnOfTheYear ? random.whole(-kDateSplashes, kLastHoliday) : random.whole(1, kRegularSplashes);
}

Splash::Splash(Game& game, int number)
    : splash(number),
      lines_(linesOf(game, number)),
      somethingwillhappen(game.looks.whole(100, 500)),
      diffmonth(spanBetween(kDevelopmentStart, game.machine.now, 1)),
      diffyear(spanBetween(kDevelopmentStart, game.machine.now, kMonthsPerYear)),
      diffsecond(secondsAt(game.machine.now) - secondsAt(kDevelopmentStart)),
      diffyearmaker(spanBetween(makerBirth(), game.machine.now, kMonthsPerYear)) {}

void Splash::click(Game& game, Vec2 where) {
  // Only the upper limits are tested, as the text stands in the top left corner.
  if (splash == kClickTrap && where.x < kTrapReach.x && where.y < kTrapReach.y) {
    clicked = true;
    grantAchievement(game, "JEBAITED");
  } else if (splash == kCookies) {
    ++game.stats.cookies;
    grantAchievement(game, "COOKIE_CLICKER");
  }
}

void Splash::draw(Game& game) {
  // Must come before variant, which picks the countdown's line by the time left in this frame.
  advance(game);
  const int line = variant(game);
  // An entry without a line for its present state draws nothing, and the font and colour stay as
  // the caller set them.
  if (line < 0 || line >= std::ssize(lines_)) return;
  Canvas& canvas = game.draw;
  useFont(canvas, fontOf(splash));
  canvas.color = color(game);
  if (splash >= kFirstRichText) {
    // Rich entries go out as they stand, without passing through filledIn.
    draw_text_rich(canvas, kCorner.x, kCorner.y, lines_[line], game.uptime());
  } else {
    canvas.text(kCorner.x, kCorner.y, filledIn(game, lines_[line]));
  }
  // The check above has shown that lines_ is not empty, so back() is valid.
  if (splash == kTwoLines) canvas.text(kCorner.x, kSecondLineTop, lines_.back());
  if (splash == kGun) canvas.sprite(s_gun, 0, kGunLeft, kCorner.y);
  useFont(canvas, fnt_death);
}

void Splash::advance(Game& game) {
  rainbow_.advance();
  // Drawn anew each frame, so the number in the text keeps changing.
  rng = game.looks.whole(10000, 99999);
  if (splash != kCountdown) return;
  somethingwillhappen -= game.frameSeconds();
  if (somethingwillhappen <= 0) grantAchievement(game, "IT_HAPPENED");
}

int Splash::variant(const Game& game) const {
  // Entry 445 is world 1 and 447 is world 3. The result, here and below, is an index into lines_,
  // with false as 0 and true as 1.
  const int world = splash - kFirstWorld + 1;
  if (world >= 1 && world <= kWorldCount) return game.cosmetics.world[world];
  switch (splash) {
    case kGreeting: return static_cast<int>(game.settings.language);
    case kClickTrap: return clicked;
    case kCountdown: return somethingwillhappen <= 0;
    case kCredits: return game.stats.creditscurrency != 0;
    case kSecretRoom: return game.steam().GetAchievement("EASTEREGG_1");
    case kHardMode: return game.records.hardmodeunlock;
    default: return 0;
  }
}

Color Splash::color(const Game& game) const {
  // Entry 134 gives index 2, green; entries below 132 give a negative index and fall through.
  const int named = splash - kFirstColor;
  if (named >= 0 && named < std::ssize(kNamedColors)) return kNamedColors[named];
  if (splash == kHardMode) return hardModeColor(game.records.hardmodeunlock);
  return among(kRainbowEntries, splash) ? rainbow_.color() : c_white;
}

std::string Splash::filledIn(const Game& game, const std::string& line) const {
  using fmt::arg;
  const DateTime& now = game.machine.now;
  const TextFile& names = game.texts("splashes");
  // ISO numbering runs from Monday as 1 to Sunday as 7, so the weekdays section has to start with
  // Monday.
  const unsigned weekday = std::chrono::weekday(dayOf(now)).iso_encoding();
  // The format string comes from a text file, hence fmt::runtime. fmt throws on a placeholder
  // whose name is not in this list, while values the line does not use are ignored.
  return fmt::format(
      fmt::runtime(line), arg("year", now.year), arg("month", names.section("months").at(now.month - 1)),
      arg("day", now.day), arg("weekday", names.section("weekdays").at(weekday - 1)),
      arg("date", fmt::format("{}.{}.{}", now.day, now.month, now.year)),
      arg("interact", game.controls.controlsinteract), arg("rng", rng), arg("version", kVersion),
      arg("realfps", numberText(nearestWhole(game.machine.uncappedFps))), arg("fps", numberText(game.machine.fps)),
      arg("months", numberText(diffmonth)), arg("years", numberText(diffyear)), arg("seconds", numberText(diffsecond)),
      arg("age", numberText(diffyearmaker)), arg("countdown", fmt::format("{:.2f}", somethingwillhappen)),
      arg("cookies", game.stats.cookies), arg("credits", numberText(game.stats.creditscurrency)),
      arg("uptime", fmt::format("{:.2f}", game.uptime())));
}

}  // namespace zephlin
