/*
 * Defines the layout of the save files: which sections and keys each one has, in what order, and
 * which state field each key stores. A table function binds its keys by reference to the
 * GlobalState it is given, so a table must not outlive that state. The SaveFile constants at the
 * end pair a path with such a function, and SaveFile calls it afresh for each write and twice for
 * each read, once for the target and once for the start values. The functions must therefore
 * return the same keys whatever the state holds.
 */
#include "core/saves/tables.h"

#include <array>

namespace zephlin {
namespace {

using Keys = std::vector<SaveKey>;
using Table = SaveFile::Table;

// A name's place gives its number: "Boss Three" is third and so stores boss[3]. Inserting a name
// in the middle would hand the stored values of later names to other numbers.
constexpr std::array<std::string_view, kWorldCount> kBossKeys{"Boss One", "Boss Two", "Boss Three", "Boss Four",
                                                              "Boss Five"};
constexpr std::array<std::string_view, kWorldCount> kWorldTimeKeys{"World 1 Time", "World 2 Time", "World 3 Time",
                                                                   "World 4 Time", "World 5 Time"};
constexpr std::array<std::string_view, kWorldCount> kWorldKeys{"World 1", "World 2", "World 3", "World 4", "World 5"};

// clang-format off
constexpr std::array<std::string_view, kSkinCount> kSkinKeys{
    "Normal Skin", "Kaizo Skin", "Mad Skin", "Blind Skin", "Sad Skin", "Block Skin", "HD Skin", "Rewarded Skin",
    "Angry Skin", "Cool Skin", "The Dark Knight Skin", "Rich Skin", "Gold Skin", "Frozen Skin", "Kinda Dead Skin",
    "Corona Skin", "Canadian Skin", "Hazardous Skin", "Baby Skin", "Hexagon Skin", "Texudo Skin", "Very Animated Skin",
    "Underwater Skin", "goblinE", "Red Ball", "Bomber Skin", "Hitbox Skin", "Metallic Skin", "Monocle Skin",
    "Japanese Skin", "Googly Skin", "Upside-Down Skin", "Spiral Skin", "Heart Skin", "Clock Skin", "Invisible Skin",
    "Spike Skin", "Arrow Skin", "Split Skin", "Pirate Skin", "Sci-fi Skin", "Gordon Skin", "Fancy Skin", "Steam Skin",
    "Breakable Skin", "Smiley Skin", "Maid Skin",
};

// These are the 45 real hats. The family in Cosmetics has a 46th slot, which gets no key and so is
// never stored.
constexpr std::array<std::string_view, kHatCount> kHatKeys{
    "Graduated Hat", "Cone Hat", "Party Hat", "Paper Hat", "Top Hat", "Yellow Top Hat", "Cubbie Hat", "Christmas Hat",
    "Witch Hat", "Pumpkin Hat", "Brown Cap", "Gray Cap", "White Cap", "Sun Hat", "Red Block Hat", "Yellow Block Hat",
    "Green Block Hat", "Blue Block Hat", "White Block Hat", "Spike Hat", "Invisible Spike Hat",
    "Vertical Moving Spike Hat", "Horizontal Moving Spike Hat", "Hexagon Hat", "Bread Hat", "Soldier Hat",
    "Samurai Hat", "Red Beanie Hat", "Yellow Beanie Hat", "Green Beanie Hat", "Blue Beanie Hat", "White Beanie Hat",
    "Pirate Hat", "Pink Bowtie Hat", "King's Hat", "Hair", "Comrade Hat", "Viking Hat", "Cowboy Hat", "Red Sus Hat",
    "Yellow Sus Hat", "Green Sus Hat", "Blue Sus Hat", "White Sus Hat", "Flower Hat",
};
// clang-format on

struct ChallengeKey {
  std::string_view name;
  // Index into the record families, from 1 to kChallengeCount; Numbered throws for a number
  // outside that range.
  int id;
};

// The order here is the order in the file and differs from the ids, so the id has to be spelled
// out: "Tutorial Challenge" comes first but stores record 9. Each id from 1 to 18 appears once; a
// repeated one would make two keys share a record.
constexpr std::array<ChallengeKey, kChallengeCount> kChallengeKeys{{
    {"Tutorial Challenge", 9},
    {"Ladder Challenge", 8},
    {"Big Room Challenge", 3},
    {"Slippery Challenge", 5},
    {"Blind Challenge", 2},
    {"Troop Challenge", 4},
    {"Speed Challenge", 6},
    {"Spike Challenge", 10},
    {"Kaizo Challenge", 1},
    {"World 6 Challenge", 7},
    {"Water Challenge", 11},
    {"Moving Challenge", 12},
    {"Community Challenge", 13},
    {"D.Jump Challenge", 14},
    {"C.Spike Challenge", 15},
    {"World 7 Challenge", 16},
    {"Invisible Challenge", 17},
    {"Breakable Challenge", 18},
}};

/// Appends a key for each member of a numbered family.
template <class Family>
void addFamily(Keys& keys, std::span<const std::string_view> names, Family& family) {
  // Raised before use, so the first name gets family[1]. More names than members would throw. The
  // key keeps a reference to the member, which works for flags too because the family holds them
  // in a std::array of real bools.
  int number = 0;
  for (std::string_view name : names) keys.emplace_back(name, family[++number]);
}

/// Casual mode and skipping the intro default to on, so a file from before these options keeps the game as it was.
Keys optionKeys(Settings& settings) {
  // Choices with a fixed set of values carry a check, so an antialiasing level of 3, not being 0,
  // 2, 4 or 8, reads as the start value. An entry with only a name and a field takes what the file
  // holds, converted to the field's type. The color filter and language bounds follow their enum
  // and count, so they grow with them.
  return {
      SaveKey("Star Settings", settings.stars).within(0, 2),
      SaveKey("White Block Settings", settings.whiteblock).within(0, 2),
      {"Item Particles Settings", settings.itempar},
      SaveKey("Player Settings", settings.playerpar).within(0, 2),
      {"Backround", settings.backround},
      SaveKey("FPS Show", settings.fpssettings).within(0, 2),
      {"Music Volume", settings.musicvolume},
      {"Sound Volume", settings.soundvolume},
      {"Master Volume", settings.mastervolume},
      {"Auto Pause", settings.autopausesettings},
      {"Music Distortion", settings.musicdistortionsettings},
      {"Vignette", settings.vignettesettings},
      {"Decimal", settings.decimalsettings},
      {"3D", settings.visual3dsettings},
      SaveKey("ColorBlind", settings.colorblindsettings).within(0, static_cast<int>(ColorFilter::grayscale)),
      {"Block Background", settings.blockbackgroundsettings},
      {"Level Editor Tutorial", settings.leveleditortutorialsettings},
      {"Troop Voiceline", settings.troopvoicelinesettings},
      {"Texture Filtering", settings.texturefilter},
      {"Water Shader", settings.watershadersettings},
      {"Gun Visibility", settings.gunvisibilitysettings},
      SaveKey("Max FPS", settings.maxfps).oneOf(kFrameRates),
      {"Skip Level Hold", settings.skiplevelholdsettings},
      {"Old GS", settings.oldGSsettings},
      {"OBJ Counter", settings.objcountersettings},
      SaveKey("Language", settings.language).within(0, kLanguageCount - 1),
      SaveKey("Casual Mode", settings.casualmode).defaultsTo(1),
      {"Auto-Thumbnail", settings.autothumbnailsettings},
      SaveKey("Skip Intro Screen", settings.skipintroscreensettings).defaultsTo(1),
      SaveKey("Antialiasing", settings.antialiasingsettings).oneOf(kAntialiasingLevels),
      {"V-Sync", settings.vsyncsettings},
      SaveKey("Big Level Perf", settings.biglevelperfsettings).within(0, 2),
  };
}

// No entry has a check or default of its own, so a missing binding reads as the start value of its
// field.
Keys controlKeys(Controls& controls) {
  return {
      {"Restart", controls.controlsrestart},    {"Skip Level", controls.controlsskiplevel},
      {"Interact", controls.controlsinteract},  {"Jump", controls.controlsjump},
      {"Move Left", controls.controlsmoveleft}, {"Move Right", controls.controlsmoveright},
  };
}

// Both sections share one file, so saving an option also rewrites the controls, and a load sets
// both.
Table settingsTable(GlobalState& state) {
  return {{"Settings", optionKeys(state.settings)}, {"Controls", controlKeys(state.controls)}};
}

Table storyTable(GlobalState& state) {
  RunState& run = state.run;
  // Only what is listed here survives in the story file through this table; other run fields, such
  // as the color and ammunition, are left alone by a load. The name of the room reached shares the
  // section but is not a key here, so it has to be written and read separately.
  Keys keys{{"Deaths", run.deaths}, {"Coins", run.special}, {"Time", run.time}, {"Check Deposit", run.checkdeposit}};
  addFamily(keys, kBossKeys, run.boss);
  addFamily(keys, kWorldTimeKeys, run.worldtime);
  return {{kStorySection, keys}};
}

Keys statisticKeys(Statistics& stats) {
  return {
      {"Total Deaths", stats.totaldeaths},
      {"Total Time", stats.totaltime},
      {"Total Jumps", stats.totaljumps},
      {"Total Coins", stats.totalcoins},
      {"Total Skips", stats.totalskips},
      {"Total Pickups", stats.totalpickups},
      {"Total Normal Pickups", stats.totalnormalpickups},
      {"Total Gravity Pickups", stats.totalgravitypickups},
      {"Total Speed Pickups", stats.totalspeedpickups},
      {"Total Use Pickups", stats.totalusepickups},
      {"Total Key Pickups", stats.totalkeypickups},
      {"Total Portal", stats.totalportal},
      {"Total Torch Pickups", stats.totaltorchpickups},
      {"Total Level Completed", stats.totallevelcompleted},
      {"Custom Levels Completed", stats.customlevelcompleted},
      {"Total Gun Shots", stats.totalgunshots},
      {"Total Gun Pickups", stats.totalgunpickups},
      {"Total Ammo Pickups", stats.totalammopickups},
      {"Total Destroyed Boxes", stats.totaldestroyedboxes},
      {"Total Enemy Kills", stats.totalenemykills},
      {"Total 1UPS", stats.total1ups},
      {"Total Rocket Kills", stats.totalrocketkills},
      {"Total Oxygen Pickups", stats.totaloxygenpickups},
      {"Cookies", stats.cookies},
      {"Credits", stats.creditscurrency},
      {"Wheel Cooldown", stats.wheeltimeleft},
      {"Custom E.R Unlocked?", stats.customERunlock},
      {"Old E.R Unlocked?", stats.oldERunlock},
      {"Total D.Jump Pickups", stats.totaldjumppickups},
      {"Total Blocks Broken", stats.totalblocksbroken},
      {"Block Deaths", stats.totalblockdeaths},
      {"Restart Deaths", stats.totalrestartdeaths},
      {"Spike Deaths", stats.totalspikedeaths},
      {"I.Spike Deaths", stats.totalinvisiblespikedeaths},
      {"V.Spike Deaths", stats.totalverticalspikedeaths},
      {"H.Spike Deaths", stats.totalhorizontalspikedeaths},
      {"G.Spike Deaths", stats.totalgoldspikedeaths},
      {"W.Spike Deaths", stats.totalweirdspikedeaths},
      {"Void Deaths", stats.totalvoiddeaths},
      {"Fire Deaths", stats.totalfiredeaths},
      {"Lava Deaths", stats.totallavadeaths},
      {"Bullet Deaths", stats.totalbulletdeaths},
      {"Rocket Deaths", stats.totalrocketdeaths},
      {"Troop Deaths", stats.totaltroopdeaths},
      {"Water Deaths", stats.totalwaterdeaths},
  };
}

Table statsTable(GlobalState& state) { return {{"Stats", statisticKeys(state.stats)}}; }

Table skinsTable(GlobalState& state) {
  Keys keys;
  addFamily(keys, kWorldKeys, state.cosmetics.world);
  // Counts from 0, unlike the skin family: 5 means skin[6], "Block Skin". The highest valid value
  // is therefore one below the skin count.
  keys.push_back(SaveKey("Selected Skin", state.cosmetics.skinselected).within(0, kSkinCount - 1));
  // The first skin starts as owned, so a file without "Normal Skin" still gives it to the player.
  addFamily(keys, kSkinKeys, state.cosmetics.skin);
  return {{"Skins", keys}};
}

Table hatsTable(GlobalState& state) {
  // Here 0 means no hat and the number is not shifted, so the hat count itself is valid.
  Keys keys{SaveKey("Selected Hat", state.cosmetics.hatselected).within(0, kHatCount)};
  int number = 0;
  // Written out instead of using addFamily because each key needs the range of HatState, -1 to 1.
  // An invalid or missing value reads as that hat's own start state: -1 for hat 8, which an event
  // opens, but 0 for hat 2.
  for (std::string_view name : kHatKeys) keys.push_back(SaveKey(name, state.cosmetics.hat[++number]).within(-1, 1));
  return {{"Hats", keys}};
}

Table itemsTable(GlobalState& state) {
  Cosmetics& cosmetics = state.cosmetics;
  // The broom's state goes into the file but is never taken from it, so a load leaves item[3] as
  // it was. It can still be the selected item, as the range runs up to kItemCount.
  Keys keys{
      SaveKey("Selected Item", cosmetics.itemselected).within(0, kItemCount),
      {"Paintbrush Item", cosmetics.item[1]},
      {"Flower Item", cosmetics.item[2]},
      SaveKey("Broom Item", cosmetics.item[3]).writeOnly(),
  };
  return {{"Items", keys}};
}

Table achievementsTable(GlobalState& state) {
  HiddenRuns& flags = state.hiddenrun;
  // These flags describe the story run, yet they have a file of their own, so loading the story
  // table does not touch them.
  Keys keys{
      {"Is Grayscale", flags.isgrayscale}, {"Is Invisible", flags.isinvisible}, {"Is Reversed", flags.isreversed}};
  return {{"Achievements", keys}};
}

Table hardmodeTable(GlobalState& state) {
  // A level, not a flag: 3 means difficulties 1 to 3 are open. It reaches 8 once all seven are
  // beaten, so a bound of 7 would lose that state.
  return {{"Hardmode", {SaveKey("HardmodeUnlock", state.records.hardmodeunlock)}}};
}

Table endlessTable(GlobalState& state) {
  Records& records = state.records;
  constexpr int kMostLevels = 1'000'000;
  // The bound is inclusive: 1000000 is kept, while 1000001, 12.5 or -1 reads as 0, the start
  // value.
  Keys keys{SaveKey("Highscore", records.endlesslevelhighscore).within(0, kMostLevels),
            SaveKey("Endless Highscore", records.newendlesslevelhighscore).within(0, kMostLevels)};
  return {{"Endless", keys}};
}

/// A record that no run could have set reads as none, so that a damaged file never shows a medal that was not won.
template <class Records>
Table challengeTable(Records& records, SaveKey (*checked)(SaveKey key)) {
  Keys keys;
  // The key is passed by value because the checks can only be added to a temporary or moved key;
  // the caller's function moves it on and returns the finished one.
  for (const auto& [name, id] : kChallengeKeys) keys.push_back(checked(SaveKey(name, records[id])));
  return {{"Challenges", keys}};
}

Table challengeTimeTable(GlobalState& state) {
  // The limit is the mark for no record, so an unset 9999 passes and stays unset. A stored 0, a
  // negative time or 10000 also reads as 9999.
  return challengeTable(state.records.challengetime,
                        [](SaveKey key) { return std::move(key).positiveUpTo(kNoChallengeTime); });
}

Table challengeDeathsTable(GlobalState& state) {
  // Unlike a time, 0 is a valid record here, for a run without deaths.
  return challengeTable(state.records.challengedeaths,
                        [](SaveKey key) { return std::move(key).within(0, kNoChallengeDeaths); });
}

Table calendarTable(GlobalState& state) { return {{"Calendar", {SaveKey("2022", state.calendar.calendar2022unlock)}}}; }

}  // namespace

// A const object at namespace scope is private to its source file by default; the extern
// declarations in the included header make these visible elsewhere.
const SaveFile kSettingsFile{"Save Files/Settings.sav", settingsTable};
const SaveFile kStoryFile{"Save Files/SaveFile.sav", storyTable};
const SaveFile kStatsFile{"Save Files/Stats.sav", statsTable};
const SaveFile kSkinsFile{"Save Files/Skins.sav", skinsTable};
const SaveFile kHatsFile{"Save Files/Hats.sav", hatsTable};
const SaveFile kItemsFile{"Save Files/Items.sav", itemsTable};
const SaveFile kAchievementsFile{"Save Files/Achievements.sav", achievementsTable};
const SaveFile kHardmodeFile{"Save Files/Hardmode.sav", hardmodeTable};
const SaveFile kEndlessFile{"Save Files/Endless.sav", endlessTable};
// The times and deaths files use the same section and key names, so only the path tells them
// apart; swapped paths would let 12 deaths read as a time of 12.
const SaveFile kChallengeTimeFile{"Save Files/ChallengeTime.sav", challengeTimeTable};
const SaveFile kChallengeDeathsFile{"Save Files/ChallengeDeaths.sav", challengeDeathsTable};
// Lies beside the year folders that hold the week files and stores only the unlock, not the weeks'
// records.
const SaveFile kCalendarFile{"Save Files/Calendar/Calendar.sav", calendarTable};

}  // namespace zephlin
