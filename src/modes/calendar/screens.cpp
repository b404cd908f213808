// The calendar's screens: the hub's button with its falling price, the month list, and a month's days, week labels
// and rewards.

#include "menus/screens.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "core/music.h"
#include "core/saves.h"
#include "core/saves/calendar_weeks.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "modes/calendar/calendar.h"
#include "platform/files/files.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_thecalendarbutton);
ZEPHLIN_NAME(Kind, o_calendarbuttonmaker);
ZEPHLIN_NAME(Sprite, s_smileyplayerskin);
ZEPHLIN_NAME(Sprite, s_maidoutfit);
ZEPHLIN_NAME(Sprite, s_paintbrushitem);
ZEPHLIN_NAME(Sprite, s_floweritem);
ZEPHLIN_NAME(Sprite, s_cowboyhaticon);
ZEPHLIN_NAME(Sprite, s_flowerhaticon);

constexpr int kFirstYearOnSale = 2022;
constexpr double kDaysInMonth = 365.0 / 12;
constexpr double kDaysInYear = 366;
constexpr int kMonths = 12;
constexpr int kMonthsInRow = 4;
constexpr Color kYellow = 65535;

/// Today as a day of the year, in months of equal length.
double dayOfYear(const CalendarState& c) { return (c.calendarcurrentmonth - 1) * kDaysInMonth + c.calendarcurrentday; }

/// The price in credits by today's date, or nothing before the calendar is on sale.
std::optional<double> calendarPrice(const CalendarState& c) {
  const double day = dayOfYear(c);
  if (c.calendarcurrentyear < kFirstYearOnSale) return std::nullopt;
  // Falls evenly through the year and meets the next year's 500: 1 January costs 1000, and 1 July,
  // day 183.5, costs 1000 - 182.5 * 500 / 366, about 751.
  if (c.calendarcurrentyear == kFirstYearOnSale) return 1000 - (day - 1) * (500 / kDaysInYear);
  if (c.calendarcurrentyear == kFirstYearOnSale + 1) return 500 - (day - 1) * (250 / kDaysInYear);
  return 250;
}

// The calendar button and the month buttons run this as they are set up, so a finished run's
// counters do not carry over.
void zeroRunCounters(Game& game) {
  clearRunCounters(game);
  game.editor.LES = 0;
  game.editor.xplayerLEpos = game.editor.yplayerLEpos = 0;
  game.run.talelistened = false;
}

// Also the shop for the calendar. While calendar2022unlock is false the button is locked and a
// click tries to buy; buying only unlocks it, so going in takes another click.
class CalendarButton : public MenuButton {
  static constexpr double kDaysLeftDrop = 120;
  static constexpr double kPriceDrop = 125;
  /// Half the credits sign's width at twice its size, and how far its top stands above the text's.
  static constexpr double kSignHalf = 15;
  static constexpr double kSignRise = 8;

  void setUp(Game& game) override {
    text = "The Calendar";
    setLockedTextScale(0.8);
    locked = !game.calendar.calendar2022unlock;
    zeroRunCounters(game);
  }

  void draw(Game& game) override {
    MenuButton::draw(game);
    if (!locked) return;
    Canvas& canvas = game.draw;
    useFont(canvas, fnt_death);
    canvas.color = c_white;
    const auto price = calendarPrice(game.calendar);
    if (!price) {
      // Counts to the end of the current year: 1 December is day 335.6, which leaves 30.
      canvas.text(x, y + kDaysLeftDrop, fmt::format("Days Left: {}", nearest(kDaysInYear - dayOfYear(game.calendar))));
      return;
    }
    const std::string amount = std::to_string(nearest(*price));
    // Spaces hold the room for the credits sign. Its place is measured from the amount's width, so
    // it moves along when the price has fewer digits.
    const std::string gap(17, ' ');
    canvas.text(x, y + kPriceDrop, amount + gap + "Required");
    // The credits sign stands in the middle of the gap, level with the text.
    const double middle = x + canvas.measure(amount, {}).x + canvas.measure(gap, {}).x / 2;
    canvas.sprite(s_creditscurrency, 0, middle - kSignHalf, y + kPriceDrop - kSignRise, {.xscale = 2, .yscale = 2});
  }

  void click(Game& game) override { enterOrBuy(game); }
  void clickWhileLocked(Game& game) override { enterOrBuy(game); }

  void enterOrBuy(Game& game) {
    CalendarState& c = game.calendar;
    // Set before the branch, because enter builds the folder's name from calendaryear.
    c.calendaryear = kFirstYearOnSale;
    c.calendarmonth = 1;
    if (!locked) return enter(game);
    const auto price = calendarPrice(c);
    if (!price || c.calendar2022unlock) return;
    // Only whole credits are taken: a price of 750.68 costs 750.
    const double cost = std::floor(*price);
    // With too few credits nothing changes, neither the balance nor the lock.
    if (game.stats.creditscurrency < cost) return;
    game.stats.creditscurrency -= cost;
    playSound(game, snd_cashsound);
    c.calendar2022unlock = true;
    locked = false;
    // Both halves of the purchase are saved at once, the credits left and the unlock.
    scr_savestats(game);
    scr_savecalendar(game);
  }

  static void enter(Game& game) {
    game.gotoRoom(r_calendar);
    const std::string folder = calendarYearFolder(game.calendar.calendaryear);
    // The reward files are created only along with a missing folder, so later visits leave the
    // stored weeks as they are.
    if (game.files().folderExists(folder)) return;
    game.files().makeFolder(folder);
    scr_createrewardsavefiles(game);
  }

  // nearbyint settles halves first, to the even number in the default rounding mode, so 2.5 gives
  // 2 where llround alone would give 3.
  static long long nearest(double value) { return std::llround(std::nearbyint(value)); }
};

struct MonthName {
  std::string_view name;
  // Of the text on the button; long names take a smaller one, such as 0.63 for September.
  double scale;
};

constexpr std::array<MonthName, kMonths> kMonthNames{{{"January", 0.8},
                                                      {"February", 0.73},
                                                      {"March", 0.8},
                                                      {"April", 0.8},
                                                      {"May", 0.8},
                                                      {"June", 0.8},
                                                      {"July", 0.8},
                                                      {"August", 0.8},
                                                      {"September", 0.63},
                                                      {"October", 0.75},
                                                      {"November", 0.65},
                                                      {"December", 0.65}}};

class MonthButton : public MenuButton {
 public:
  int month = 1;

 private:
  void setUp(Game& game) override {
    setTextScale(0.8);
    setLockedTextScale(0.8);
    zeroRunCounters(game);
    setAlarm(0, 1);
  }

  /// One frame late, once the maker has given the button its month.
  void alarm(Game& game, int) override {
    // Goes by the month's number alone: in March, January to March are open.
    locked = month > game.calendar.calendarcurrentmonth;
    const MonthName& row = kMonthNames[static_cast<std::size_t>(month - 1)];
    text = row.name;
    setTextScale(row.scale);
  }

  void click(Game& game) override {
    // Comes first because the instances created below read calendarmonth, DayMaker as soon as it
    // is created.
    game.calendar.calendarmonth = month;
    scr_loadrewardscalendar(game);
    for (Kind kind : {o_calendarweekcounter, o_calendarbuttonmaker, o_calendarrewardmaker}) game.create(kind);
    // Last, since this button is among those destroyed.
    game.destroy(o_monthbuttonC);
  }
};

class MonthMaker : public Instance {
  void create(Game& game) override {
    for (int i = 1; i <= kMonths; ++i) {
      const int row = (i - 1) / kMonthsInRow;
      // A row is four steps of 181, so 724 is taken off for each full row: button 1 stands at x
      // 157, y 225, and button 5 at x 157, y 326.
      auto& button = game.create<MonthButton>(o_monthbuttonC, {-24.0 + 181 * i - 724 * row, 225.0 + 101 * row});
      button.month = i;
      button.image_xscale = 33;
      button.image_yscale = 17;
    }
  }
};

class DayButton : public MenuButton {
 public:
  // Counted through the month, 1 to 28, not within the week.
  int day = 1;
  int week = 1;
  CalendarWeek record;  ///< Of its own week: `day1` to `day7` and `rewarded`.

 private:
  void setUp(Game& game) override {
    width = 3;
    setTextScale(0.8);
    lockedtext = "???";
    game.calendar.calendardayrequired = {};
    // day and week still hold their defaults here; DayMaker sets them after creating the button,
    // and the alarm reads them.
    setAlarm(0, 10);
  }

  void alarm(Game& game, int) override {
    if (const auto stored = readCalendarWeek(game, game.calendar.calendarmonth, week)) record = *stored;
    // Turns the day of the month into the day of its week: day 10 in week 2 is 10 - 7 = 3. A week
    // with nothing stored leaves the record empty and the frame as it was.
    if (record.days[day - kDaysInCalendarWeek * (week - 1)]) setFrameColor(c_lime);
  }

  void click(Game& game) override { startCalendarDay(game, week, day); }
};

class DayMaker : public Instance {
  void create(Game& game) override {
    for (int w = 1; w <= kWeeksInCalendarMonth; ++w) {
      for (int i = 1; i <= kDaysInCalendarWeek; ++i) {
        auto& button = game.create<DayButton>(o_calendarlevel, {40.0 + 117 * (i - 1), 225.0 + 128 * (w - 1)});
        button.image_xscale = button.image_yscale = 20.2;
        // Week 3, place 2 is 14 + 2 = day 16.
        button.day = kDaysInCalendarWeek * (w - 1) + i;
        button.week = w;
        button.text = fmt::format("Day\n{}", button.day);
        // A week opens as a whole: in the current month and year, week 2 opens on day 8 with all
        // its seven days.
        button.locked = !calendarunlock(game, game.calendar.calendarmonth, w);
      }
    }
    // The buttons stand on their own once made, so the maker is no longer needed.
    game.destroy(*this);
  }
};

class WeekLabels : public Instance {
  void draw(Game& game) override {
    Canvas& canvas = game.draw;
    const CalendarState& c = game.calendar;
    useFont(canvas, fnt_death);
    for (int w = 1; w <= kWeeksInCalendarMonth; ++w) {
      const double top = 200.0 + 128 * (w - 1);
      canvas.color = c_white;
      // Weeks are numbered through the year, four to a month, so February starts at week 5.
      canvas.text(40, top, fmt::format("Week {}", w + kWeeksInCalendarMonth * (c.calendarmonth - 1)));
      // The first week opens together with its month, so it has no countdown.
      if (w == 1) continue;
      // Days from today to the first day of week w. On the 3rd of the month shown, week 2 gives 0
      // + 1 + 7 - 3 = 5, which leads to the 8th. Weeks already open come out at zero or less and
      // are skipped.
      const double left = (c.calendarmonth - c.calendarcurrentmonth) * kDaysInMonth + 1 +
                          kDaysInCalendarWeek * (w - 1) - c.calendarcurrentday;
      const long long shown = std::llround(std::nearbyint(left));
      if (shown <= 0) continue;
      canvas.color = kYellow;
      canvas.text(160, top, fmt::format("Days To Unlock: {}", shown));
    }
  }
};

// One icon per week, in the order of kRewards in days.cpp; a reward changed there needs its icon
// changed here.
constexpr std::array<Sprite, kWeeksInCalendarMonth> kJanuaryIcons{s_smileyplayerskin, s_creditscurrency,
                                                                  s_paintbrushitem, s_cowboyhaticon};
constexpr std::array<Sprite, kWeeksInCalendarMonth> kFebruaryIcons{s_maidoutfit, s_creditscurrency, s_floweritem,
                                                                   s_flowerhaticon};

class RewardPanel : public Instance {
 public:
  Numbered<bool, kWeeksInCalendarMonth> rewarded;

 private:
  void create(Game&) override { setAlarm(0, 1); }

  // Reads which weeks are marked as rewarded, then grants those rewards again. That restores a
  // cosmetic missing from the player's saves and does nothing for one already owned. Credits are
  // not paid twice, because scr_getrewardcalendar skips them in r_calendar. A week with no stored
  // record stays unrewarded.
  void alarm(Game& game, int) override {
    const int month = game.calendar.calendarmonth;
    for (int w = 1; w <= kWeeksInCalendarMonth; ++w)
      if (const auto stored = readCalendarWeek(game, month, w)) rewarded[w] = stored->rewarded;
    for (int w = 1; w <= kWeeksInCalendarMonth; ++w)
      if (rewarded[w]) scr_getrewardcalendar(game, month, w);
  }

  void draw(Game& game) override {
    const int month = game.calendar.calendarmonth;
    if (month == 1) return drawrewardscalendar(game, kJanuaryIcons);
    if (month == 2) return drawrewardscalendar(game, kFebruaryIcons);
    // Months from March on have no rewards, so all four places show a lock.
    drawrewardscalendar(game, {s_lock, s_lock, s_lock, s_lock});
  }

  void drawrewardscalendar(Game& game, const std::array<Sprite, kWeeksInCalendarMonth>& icons) {
    Canvas& canvas = game.draw;
    for (int w = 1; w <= kWeeksInCalendarMonth; ++w) {
      const double top = 222.0 + 128 * (w - 1);
      const Sprite icon = icons[static_cast<std::size_t>(w - 1)];
      drawFitted(game, icon, {kIconLeft, top});
      // Drawn after the icon so that it lies on top.
      if (rewarded[w]) canvas.sprite(s_levelhud, 0, kIconLeft + 2, top + 2);
      if (icon != s_creditscurrency) continue;
      useFont(canvas, fnt_death);
      canvas.color = c_white;
      // The number ends at x 960 however many digits it has. The plain align() afterwards puts the
      // alignment back for whatever is drawn next.
      canvas.align(HAlign::right);
      // Has to agree with the credits in kRewards: 25 for January and 50 for February.
      canvas.text(960, top + 79, std::to_string(25 * game.calendar.calendarmonth));
      canvas.align();
    }
  }

  /// The icons come in many sizes: each fills the same square, whatever its origin.
  static void drawFitted(Game& game, Sprite icon, Vec2 corner) {
    const SpriteInfo& info = game.assets()[icon];
    // The longer side fills the square and the shorter one is centred: a 40 by 20 icon gets scale
    // 2, becomes 80 by 40 and is moved down by 20.
    const double scale = kIconSize / std::max(info.width, info.height);
    const Vec2 offset{(kIconSize - info.width * scale) / 2, (kIconSize - info.height * scale) / 2};
    // A sprite is placed by its origin, so the scaled origin is added to bring its top left corner
    // to the wanted spot.
    game.draw.sprite(icon, 0, corner.x + offset.x + info.origin.x * scale, corner.y + offset.y + info.origin.y * scale,
                     {.xscale = scale, .yscale = scale});
  }

  static constexpr double kIconLeft = 860;
  static constexpr double kIconSize = 80;
};

void enterCalendar(Game& game) {
  // startCalendarDay sets this flag, and each arrival in r_calendar clears it, whether from the
  // hub or through kickoutofcalendar.
  game.mode.calendar = false;
  setHeadline(game, "The Calendar");
}

}  // namespace

void addCalendarScreens(GameContent& content) {
  addButton<CalendarButton>(content.kinds, o_thecalendarbutton);
  addButton<MonthButton>(content.kinds, o_monthbuttonC);
  addButton<DayButton>(content.kinds, o_calendarlevel);
  content.kinds.add<MonthMaker>(o_calendarmonthmaker);
  // This kind and the next two are created by a click on a month, in MonthButton::click.
  content.kinds.add<DayMaker>(o_calendarbuttonmaker);
  content.kinds.add<WeekLabels>(o_calendarweekcounter);
  content.kinds.add<RewardPanel>(o_calendarrewardmaker);
  content.rooms.onEnter(r_calendar, enterCalendar);
}

}  // namespace zephlin
