// Boots the real game without a display and obeys one command a line from standard input.

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/files/disk_files.h"
#include "playtest/harness.h"

namespace zephlin {
namespace {

// Reads one command's words from left to right. Each call goes on where the last one stopped, so
// the order of calls is the order of the arguments.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  template <class T>
  T next() {
    T value{};
    if (!(words_ >> value)) fail("an argument is missing or malformed");
    return value;
  }
  // Braces fix the order of evaluation, so x is read before y; the arguments of an ordinary call
  // would have no such order.
  Vec2 point() { return {next<double>(), next<double>()}; }
  std::string rest() {
    std::string text;
    // Leading blanks are dropped and inner ones kept, so names and paths may hold spaces. With
    // nothing left the text stays empty.
    std::getline(words_ >> std::ws, text);
    return text;
  }

 private:
  std::istringstream words_;
};

void setDate(Harness& run, Arguments& arguments) {
  DateTime& now = run.game.machine.now;
  const int fields = std::sscanf(arguments.rest().c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &now.year, &now.month, &now.day,
                                 &now.hour, &now.minute, &now.second);
  // The lower bound matters because %2d also accepts a minus sign.
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  // Six filled fields are not enough: 2023-02-29 12:00:00 fills them all, but ok() refuses the
  // day.
  const bool real = (std::chrono::year(now.year) / now.month / now.day).ok() && below(now.hour, 24) &&
                    below(now.minute, 60) && below(now.second, 60);
  if (fields != 6 || !real) fail("expected a date and time as YYYY-MM-DD HH:MM:SS");
}

void enterRoom(Harness& run, Arguments& arguments) {
  const std::string name = arguments.rest();
  const Room room = run.game.rooms().find(name);
  if (!room) fail("there is no room ", name);
  // The intro and loading rooms get up to 2000 frames to pass first. The result is not looked at,
  // so the room is entered after that in either case.
  run.waitUntil([&] { return !run.game.room().isAnyOf(r_logointro, r_loading); }, 2000);
  run.play(room);
}

void listInstances(Harness& run, Arguments& arguments) {
  const std::string name = arguments.rest();
  // Tells an unknown kind from a known one without instances, which prints nothing.
  if (run.game.kinds().indexOf(Kind(name)) == NameIndex::kAbsent) fail("there is no kind ", name);
  for (const Instance* instance : run.game.all(Kind(name))) fmt::print("{:g} {:g}\n", instance->x, instance->y);
}

void listTexts(Harness& run, Arguments&) {
  for (const Wording& drawn : run.picture.wordings()) {
    std::string line;
    // A line break is written as a backslash and an n, so that each text stays on one line of
    // output.
    for (char c : drawn.text) line += c == '\n' ? "\\n" : std::string(1, c);
    fmt::print("{:g} {:g} {}\n", drawn.x, drawn.y, line);
  }
}

/// `left`, `right` or `middle`, held down or let go; the next frame sees it.
void setMouseButton(Harness& run, Arguments& arguments, bool down) {
  const auto name = arguments.next<std::string>();
  // Any other word falls through to left here, but the check below fails before the input is
  // touched.
  const MouseButton button = name == "right"    ? MouseButton::right
                             : name == "middle" ? MouseButton::middle
                                                : MouseButton::left;
  if (name != "left" && name != "right" && name != "middle") fail("expected left, right or middle");
  run.game.input.set(button, down);
}

using Command = void (*)(Harness&, Arguments&);

// Each entry takes its own arguments from what is left of the line after the command's name.
// Lambdas without captures convert to the plain function pointer.
const std::map<std::string, Command> kCommands{
    {"seed", [](Harness& run, Arguments& a) { run.game.seed(a.next<std::uint64_t>()); }},
    {"date", setDate},
    {"wait", [](Harness& run, Arguments& a) { run.wait(a.next<int>()); }},
    {"hold", [](Harness& run, Arguments& a) { run.hold(a.next<int>()); }},
    {"release", [](Harness& run, Arguments& a) { run.release(a.next<int>()); }},
    {"type", [](Harness& run, Arguments& a) { run.type(a.rest()); }},
    {"move", [](Harness& run, Arguments& a) { run.move(a.point()); }},
    {"click", [](Harness& run, Arguments& a) { run.click(a.point()); }},
    {"wheel", [](Harness& run, Arguments& a) { run.wheel(a.next<int>()); }},
    {"press", [](Harness& run, Arguments& a) { setMouseButton(run, a, true); }},
    {"unpress", [](Harness& run, Arguments& a) { setMouseButton(run, a, false); }},
    {"room", enterRoom},
    {"where", [](Harness& run, Arguments&) { fmt::print("{}\n", run.game.room().text()); }},
    {"list", listInstances},
    {"texts", listTexts},
    {"shot", [](Harness& run, Arguments& a) { savePng(run.shot(), a.rest()); }},
    {"roomshot", [](Harness& run, Arguments& a) { savePng(run.roomShot(), a.rest()); }},
};

// Runs one command. Words that a command does not read are ignored.
void obey(Harness& run, const std::string& line) {
  Arguments arguments(line);
  const auto name = arguments.next<std::string>();
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) fail("unknown command");
  // The game starts with the first command that is not seed or date, so those two can take effect
  // before the first room is entered.
  if (!run.game.room() && name != "seed" && name != "date") run.start();
  command->second(run, arguments);
  // Flushed after each command, so that a program at the other end of a pipe can read the answer
  // before it sends the next line.
  std::fflush(stdout);
}

}  // namespace
}  // namespace zephlin

int main(int argc, char** argv) {
  using namespace zephlin;
  if (argc != 2) {
    fmt::print(stderr, "usage: playtest FOLDER < commands\n");
    return 2;
  }
  // Declared outside the try block so that the handler can name the command that failed.
  std::string line;
  try {
    Harness run(std::make_shared<DiskFiles>(argv[1]));
    // The quit flag is tested before reading, so no further line is taken once the game has
    // closed. Blank lines are skipped, since obey needs a name.
    while (!run.game.window.quit && std::getline(std::cin, line))
      if (line.find_first_not_of(" \t") != std::string::npos) obey(run, line);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}: {}\n", line, error.what());
    return 1;
  }
}
