/*
 * Lays out the writable folder: it creates folders, moves old saves and rewrites the notes. The
 * logo calls `prepareUserFolder`, and `scr_loading` calls the other two; since a start can load
 * twice, these must bear repetition.
 */
#include "core/boot/userfolder.h"

#include <string>

#include "platform/build_settings.h"

namespace zephlin {
namespace {

// The text ends in a colon and a space because the chat address is appended when the note is
// written.
constexpr const char* kSaveFolderNote =
    "You found the Local Files, congrats!\n"
    "Anyway if you are reading this, PLEASE DO NOT MODIFY THESE FILES, it is considered cheating.\n"
    "Please use this only for bugfixing purposes.\n"
    "\n"
    "Also if the game crashed, go to the Other folder and send it to our discord server: ";

}  // namespace

void prepareUserFolder(Files& files) {
  for (const char* folder : {"LevelEditor Files", "Languages", "Save Files/Calendar", "Custom/Workshop/Medals"}) {
    files.makeFolder(folder);
  }
  files.write("Save Files/README.txt", std::string(kSaveFolderNote) + build_settings::kChatUrl);
  files.remove("README.txt");
}

void migrateOldSaves(Files& files) {
  for (const char* name : {"Achievements.sav", "Stats.sav", "Skins.sav", "Settings.sav", "Hats.sav", "Hardmode.sav",
                           "Endless.sav", "SaveFile.sav", "ChallengeTime.sav", "ChallengeDeaths.sav"}) {
    const std::string target = std::string("Save Files/") + name;
    // The tests run left to right and stop at the first failure, so a failed copy leaves the old
    // file for the next load to try again. If both files exist, both stay.
    if (files.exists(name) && !files.exists(target) && files.copy(name, target)) files.remove(name);
  }
  files.remove("Calendar.sav");
}

void prepareCustomFolder(Files& files) {
  for (const char* folder : {"Custom/Player Skins", "Custom/Player Hats", "Custom/Player Items"}) {
    files.makeFolder(folder);
  }
  files.removeFolder("Custom/Hats");
  files.removeFolder("Custom/Skins");
  files.write("Custom/README.txt",
              "This is not finished and has absolutely no functionality, hopefully the future versions will :)");
  // It is written anew on every load, so a player's edits to it do not last.
  files.write("Custom/Custom Splash Texts.txt", "Beta 1.8 Feature");
}

}  // namespace zephlin
