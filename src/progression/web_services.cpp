/*
 * Keeps two facts from the web in the shared game state: how many people play, which sets the
 * credits multiplier, and today's date. Both classes send a request, return at once and take the
 * answer later in webReply(), so they fill in starting values first. Both are persistent, and the
 * loading room makes sure that the date service exists.
 */
#include "platform/online/web_services.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/game.h"
#include "menus/player_count.h"
#include "platform/files/json.h"
#include "platform/online/web.h"
#include "progression/progression.h"

namespace zephlin {
namespace {

/// Keeps the credits multiplier in step with the number of people playing.
class PlayerCountChecker : public Instance {
 public:
  // Resets the counts before the first poll, so the multiplier is 1 until an alarm finds players.
  void create(Game& game) override {
    game.online.playercount = game.online.playercountdemo = 0;
    game.online.creditsmultiplier = 1;
    poll(game);
  }

  // The poll's answer comes later, so the multiplier is worked out from counts that earlier
  // replies brought. 20 players and 10 in the demo give 1 + 1 + 0.1 = 2.1; from 40 players on, the
  // cap of 3 applies.
  void alarm(Game& game, int) override {
    poll(game);
    OnlineState& online = game.online;
    if (!game.web().connected())
      online.creditsmultiplier = 1;
    else if (online.playercount > 1)
      online.creditsmultiplier =
          std::min(1 + kPerPlayer * online.playercount + kPerDemoPlayer * online.playercountdemo, kHighestMultiplier);
  }

  void webReply(Game& game, const WebReply& reply) override { requests_.read(game, reply); }

 private:
  static constexpr int kPollFrames = 500;
  static constexpr double kPerPlayer = 0.05;
  static constexpr double kPerDemoPlayer = 0.01;
  static constexpr double kHighestMultiplier = 3;

  void poll(Game& game) {
    requests_.send(game);
    // Sets the alarm anew with each request, which keeps the polling going.
    setAlarm(0, kPollFrames);
  }

  PlayerCountRequests requests_;
};

/// Learns today's date from the time service, which unlike the computer's clock cannot be set forward.
class DateService : public Instance {
 public:
  // The fallback gives the calendar a complete date until an answer comes, or for good if none
  // does.
  void create(Game& game) override {
    game.calendar.calendarcurrentyear = kFallback.year;
    game.calendar.calendarcurrentmonth = kFallback.month;
    game.calendar.calendarcurrentday = kFallback.day;
    ask(game);
    setAlarm(0, kRetryFrames * game.fpsfactor());
  }

  // Asks a second time whether or not the first request was answered, and does not set the alarm
  // again.
  void alarm(Game& game, int) override { ask(game); }

  void webReply(Game& game, const WebReply& reply) override {
    // Passes over replies to other requests and failed ones. After the second request the stored
    // id is the new one, so a late answer to the first is ignored too.
    if (reply.id != get || reply.status != 0) return;
    const std::optional<Json> answer = parseJson(reply.body);
    if (!answer) return;
    // The fields are read one by one: a missing month keeps its former value while the year and
    // day still change.
    readNumber(*answer, "year", game.calendar.calendarcurrentyear);
    readNumber(*answer, "month", game.calendar.calendarcurrentmonth);
    readNumber(*answer, "day", game.calendar.calendarcurrentday);
  }

 private:
  static constexpr WebDate kFallback{2022, 2, 7};
  static constexpr double kRetryFrames = 1000;

  void ask(Game& game) { get = game.web().web_get(currentDateUrl()); }

  /// Takes a number or a numeric text; anything else leaves the field alone.
  static void readNumber(const Json& answer, const char* key, int& field) {
    if (!answer.contains(key)) return;
    const std::string text = answer[key].is_string() ? jsonString(answer, key) : jsonText(answer[key]);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range is checked before the cast, as casting a double that does not fit an int is
    // undefined. A fraction is cut off, so 7.9 becomes 7.
    if (error == std::errc() && std::abs(value) <= std::numeric_limits<int>::max()) field = static_cast<int>(value);
  }

  WebRequest get = 0;
};

}  // namespace

void addWebServices(GameContent& content) {
  content.kinds.add<PlayerCountChecker>(o_checkplayercount).persistent();
  content.kinds.add<DateService>(o_getcalendartime).persistent();
  content.rooms.onEnter(r_loading, [](Game& game) { game.ensure(o_getcalendartime); });
}

}  // namespace zephlin
