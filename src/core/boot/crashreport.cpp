/*
 * Shows a crash in two boxes: the first frames a randomly picked title between two rules of 29
 * equals signs, then gives the short message, the long message and the script. The file and the
 * second box both hold the full `error.text()`.
 */
#include "core/boot/crashreport.h"

#include <fmt/format.h>

#include "platform/files/files.h"

namespace zephlin {
namespace {

constexpr std::string_view kTitles[] = {"BSOD!",           "JUST WHY!", "Sorry!",   "Crash!",  "Error!",
                                        "Stupid Error...", ":(",        "Hello :)", "Sad.",    "404!",
                                        "Bruh Moment.",    "Damn it!",  "F***!",    "OMEGALUL"};
constexpr int kRuleLength = 29;

}  // namespace

void reportCrash(const ErrorRecord& error, Shell& shell, Files& files, Random random) {
  files.write("Other/crash.txt", error.text());
  // `{0}` stands twice in the format, so one string of equals signs serves above and below the
  // title.
  shell.messageBox(fmt::format(
      "{0}\n{1} The game has crashed, please report this crash in the support section of the game and fill out other "
      "details...\n{0}\n{2}\n\n{3}\n\n{4}\n\nCrash.txt has been created in local files, inside the 'Other' folder, "
      "Sorry BTW!",
      std::string(kRuleLength, '='), random.pick(kTitles), error.message, error.longMessage, error.script));
  shell.messageBox(error.text());
}

}  // namespace zephlin
