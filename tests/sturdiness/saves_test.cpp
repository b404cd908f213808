/*
 * Checks what becomes of progress when a save file is damaged, when the process is killed while
 * saving and when the disk refuses writes. Recognisable states are written for an amount of 1 or 2
 * and read back as text, and the tests compare these texts. Damage is tried on files in memory,
 * one path per test; the other tests use a temporary folder and child processes. After loading, a
 * monkey goes through the screens that use the data.
 */
#include "core/saves.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/saves/calendar_weeks.h"
#include "core/saves/tables.h"
#include "editor/workshop_play.h"
#include "modes/challenges/medals.h"
#include "platform/files/disk_files.h"
#include "platform/files/memory_files.h"
#include "sturdiness/child_process.h"
#include "sturdiness/monkey.h"
#include "sturdiness/ways_in.h"
#include "support/mangler.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

namespace fs = std::filesystem;

/// The text of each save file, by its path.
using Saves = std::map<std::string_view, std::string>;

constexpr const SaveFile* kSaveFiles[] = {
    &kSettingsFile, &kStoryFile,    &kStatsFile,   &kSkinsFile,        &kHatsFile,          &kItemsFile,
    &kCalendarFile, &kHardmodeFile, &kEndlessFile, &kAchievementsFile, &kChallengeTimeFile, &kChallengeDeathsFile};

// Files of their own, beside the tables: a week of the calendar, and the medals of a level from the Workshop.
const std::string kWeekFile = *calendarWeekPath(2022, 2, 3);
const std::string kMedalFile = workshopMedalFile(kGivenItem);

std::vector<std::string_view> savePaths() {
  // The result holds views, which remain valid because these two strings live as long as the
  // program.
  std::vector<std::string_view> paths{kWeekFile, kMedalFile};
  for (const SaveFile* file : kSaveFiles) paths.push_back(file->path);
  return paths;
}

/// Puts a mark of progress into every file, and a different one for each `amount`.
void progress(Game& game, int amount) {
  game.settings.skipintroscreensettings = true;
  game.cosmetics.skin.values.fill(true);  // So that absurd statistics have none left to earn.
  game.settings.stars = game.cosmetics.itemselected = game.records.hardmodeunlock = amount;
  game.run.deaths = game.stats.totaljumps = game.cosmetics.skinselected = game.cosmetics.hatselected = amount;
  game.records.endlesslevelhighscore = game.records.challengetime[1] = game.records.challengedeaths[1] = amount;
  // True for 1 and false for 2, so a flag also tells the two states apart.
  game.calendar.calendar2022unlock = game.hiddenrun.isreversed = amount == 1;
  // The same month and week as in kWeekFile, so that saving the week writes the file the tests
  // read.
  std::tie(game.calendar.calendarmonth, game.calendar.calendarweek) = std::pair(2, 3);
  CalendarWeek week{.rewarded = amount == 1};
  week.days[amount] = true;
  game.calendar.setCurrentWeek(week);
  // Only the first win is a best, so the diamond time alone tells the medal files apart.
  game.editor.Publish_ID = kGivenItem;
  game.editor.LEDiamondMedalTime = 30 + amount;
  // Slower than both diamond times in use, 31 and 32.
  game.run.time = 40;
}

void saveEverything(Game& game) {
  for (auto save :
       {scr_savesettings, scr_savegame, scr_savestats, scr_saveskins, scr_savehats, scr_saveitems, scr_savecalendar,
        scr_savehardmode, scr_saveendless, scr_saveachievements, scr_savechallengetime, scr_savechallengedeaths})
    save(game);
  scr_saverewardscalendar(game);
  // The medals go into this folder, so it is made before they are saved.
  game.files().makeFolder(workshopMedalFolder(kGivenItem));
  scr_saveworkshopmedals(game);
}

Saves savesIn(const Files& files) {
  Saves saves;
  // A missing file reads as empty text, so the comparisons do not tell the two apart.
  for (std::string_view path : savePaths()) saves[path] = files.read(path).value_or("");
  return saves;
}

std::shared_ptr<Files> withAGivenLevel() {
  auto files = std::make_shared<MemoryFiles>();
  giveLevel(*files);
  return files;
}

/// Leaves `run` in a story room, with all its files written.
Saves playAndSave(Harness& run, int amount) {
  run.game.enterRoom(r_hatmerchantroom);
  progress(run.game, amount);
  saveEverything(run.game);
  return savesIn(*run.files);
}

// Parses and writes the text again, so the result is still well formed and only its values are
// absurd. The key `Level` keeps its value in every section.
std::string withEveryValue(const std::string& text, std::string_view value) {
  Ini ini = Ini::parse(text);
  for (const std::string& section : ini.sections())
    for (const std::string& key : ini.keys(section))
      if (key != "Level") ini.setText(section, key, value);
  return ini.toText();
}

std::vector<std::string> damagedForms(const std::string& text) {
  std::string binary;
  // Seeded by the length of the text, so the same save always gets the same 4096 bytes.
  for (Random dice(text.size()); binary.size() < 4096;) binary += static_cast<char>(dice.whole(0, 255));
  std::vector<std::string> forms{"", text.substr(0, text.size() / 2), binary, Mangler()(text)};
  // Beyond the range of an int both ways, the largest 32-bit int, which overflows when one is
  // added, a negative fraction, not a number, and text with a byte that is not valid UTF-8.
  for (const char* absurd : {"1e308", "-1e308", "2147483647", "-7.5", "nan", "[c_red][\xFF"})
    forms.push_back(withEveryValue(text, absurd));
  return forms;
}

/// Wherever what the files hold is shown or counted on.
void lookAround(Harness& run) {
  constexpr int kFrames = 20;
  Monkey monkey(run, run.files->read(kStatsFile.path).value_or("").size());
  const Game atMenu = run.game;
  for (Room room : {r_stats, r_achievements, r_skinmenu, r_settings, r_gamemode, r_hardmodediff, r_levelselectmenu}) {
    run.game = atMenu;
    monkey.visit(room);
    monkey.play(kFrames);
  }
  run.game = atMenu;
  // With a story that does not load, play begins in a story room instead, so the monkey has a
  // level either way.
  if (!scr_loadgame(run.game)) run.play(r_hatmerchantroom);
  monkey.play(kFrames);
  run.game = atMenu;
  openCalendarMonth(run, "February");
  monkey.play(kFrames);
  run.game = atMenu;
  EXPECT_TRUE(playGivenLevel(run)) << "the given level did not start from its row";
  monkey.play(kFrames);
  // Here the copy is not restored, so these rooms meet the state that the given level left behind.
  for (Room room : {r_workshoplevelwin, r_customlevelmenu, r_theend, r_gameoverscreen}) {
    run.game.enterRoom(room);
    monkey.play(kFrames);
  }
}

class DamagedSave : public testing::TestWithParam<std::string_view> {};

TEST_P(DamagedSave, CostsNoOtherProgressAndBreaksNothing) {
  const std::string_view path = GetParam();
  Harness first(withAGivenLevel());
  const Saves written = playAndSave(first, 1);
  // Booting may itself change files, so the damaged run is compared with files that went through a
  // healthy boot and not with the text first written.
  Harness healthy(first.files);
  healthy.boot();

  for (const std::string& damaged : damagedForms(written.at(path))) {
    SCOPED_TRACE(testing::PrintToString(damaged.substr(0, 80)));
    Harness run(withAGivenLevel());
    for (const auto& [name, text] : written) run.files->write(name, name == path ? damaged : text);
    run.boot();
    for (std::string_view other : savePaths()) {
      if (other == path) continue;
      EXPECT_EQ(run.files->read(other), healthy.files->read(other)) << other;
    }
    // Equal files are not enough: what was loaded into the game must agree too, and it is compared
    // by turning it back into text.
    for (const SaveFile* other : kSaveFiles) {
      if (other->path == path) continue;
      EXPECT_EQ(other->toIni(run.game).toText(), other->toIni(healthy.game).toText());
    }
    lookAround(run);
  }
}

// GoogleTest allows no slashes or dots in a name, so only the stem is used, and no two paths may
// share one.
INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedSave, testing::ValuesIn(savePaths()),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

class SavingToDisk : public testing::Test {
 protected:
  // Declared before the harness, so the folder exists first and is removed last.
  TempFolder home;
  Harness run{std::make_shared<DiskFiles>(home.path())};
};

TEST_F(SavingToDisk, KilledAgainAndAgainLeavesEveryFileWhole) {
  constexpr int kKills = 40;
  // Both possible contents are recorded beforehand. Rounds then alternate, with even ones writing
  // 1 and odd ones 2.
  const Saves one = playAndSave(run, 1), other = playAndSave(run, 2);
  killAgainAndAgain(
      kKills,
      [&](int round) {
        progress(run.game, 1 + round % 2);
        saveEverything(run.game);
      },
      [&](int) {
        // Files may come from different rounds, but each must hold the whole of one state, never a
        // mixture or a part.
        for (const auto& [path, text] : savesIn(*run.files))
          ASSERT_THAT(text, testing::AnyOf(one.at(path), other.at(path))) << path;
      });
  Harness(run.files).boot();
}

void fillTheDisk() {
  constexpr rlimit kTooSmallForAnySave{8, 8};
  // By default this signal ends the process at the first write past the limit; ignored, it lets
  // the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &kTooSmallForAnySave);
}

/// Without its capabilities even root must respect permissions.
void dropCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // All sets are left zero, which gives up every capability for good, so this belongs in a child
  // process.
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
  ::syscall(SYS_capset, &header, none);
}

void setWritable(const fs::path& folder, bool writable) {
  const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
  fs::permissions(folder, fs::perms::owner_write, change);
  for (const fs::path& entry : fs::recursive_directory_iterator(folder))
    fs::permissions(entry, fs::perms::owner_write, change);
}

TEST_F(SavingToDisk, AFolderThatRefusesWritesKeepsItsFilesAndTheGameGoesOn) {
  const Saves before = playAndSave(run, 1);
  for (const bool readOnly : {false, true}) {
    setWritable(home.path(), !readOnly);
    // The size limit and the lost capabilities end with the child, and the parent can still read
    // the files and restore permissions.
    const pid_t child = inChild([&] {
      readOnly ? dropCapabilities() : fillTheDisk();
      Harness refused(run.files);
      refused.boot();
      playAndSave(refused, 2);
      lookAround(refused);
      // These 15 characters exceed the limit of 8 bytes, so a successful write means the refusal
      // was not in force.
      return !refused.files->write("probe", "too long to fit");
    });
    EXPECT_EQ(statusOf(child), 0) << (readOnly ? "read-only" : "full");
    EXPECT_EQ(savesIn(*run.files), before);
  }
  // Without write permission the temporary folder could not be emptied afterwards.
  setWritable(home.path(), true);
}

}  // namespace
}  // namespace zephlin
