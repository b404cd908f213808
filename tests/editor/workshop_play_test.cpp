/*
 * Takes custom levels from building to playing: one is built, verified and published in the
 * editor, then won from the custom levels menu for credits, a medal and a place on the board.
 * Other tests skip the editor and write an item into in-memory files under Steam/Workshop/77,
 * either as a proper level record through GivenLevel or as raw, damaged text. The run and the test
 * share those files, so a check can look at what the game stored or left alone. Win or refusal is
 * read from the room the player ends up in.
 */
#include "editor/workshop_play.h"

#include "core/level_record.h"
#include "core/text.h"
#include "editor/custom_levels.h"
#include "editor/publishing.h"
#include "editor/record_names.h"
#include "editor_run.h"
#include "menus/menu_run.h"
#include "modes/challenges/medals.h"
#include "platform/files/files.h"
#include "platform/files/ini.h"
#include "platform/files/memory_files.h"

namespace zephlin {
namespace {

/// A button of the toolbar's page 1 or 2, by its slot.
Vec2 slot(int number) { return {159 + 53.0 * number + 23, 32}; }
// Slots are 53 pixels apart: slot 2 is clicked at x = 159 + 106 + 23 = 288 and slot 6 at 500. The
// name is on the toolbar's first page, the other two on the second.
constexpr int kName = 6, kDiamond = 2, kPublish = 5;
constexpr Vec2 kUpload{511, 590};
constexpr Vec2 kFirstRow{512, 195};
constexpr int kSpike = 11;

/// The player in the editor, then in the menus and the custom levels, by the mouse and the keys alone.
class WorkshopRun : public EditorRun {
 public:
  /// Started as the desktop starts it, so that the main menu finds Steam and the currency's multiplier.
  WorkshopRun() {
    boot();
    click(o_start);
    settle();
    click(o_leveleditor);
    wait();
    tap('S');
  }

  // The order matters: the name is set before the page is turned, and the diamond time starts from
  // the play-test's time, so the level is verified before that dialog is opened.
  void buildAndPublish() {
    layFloor(1);
    move(cell(16, 20));
    tap('E');
    place(kSpike, cell(24, 20));
    nameLevel("Hop");
    verify();
    turnToSecondPage();
    click(slot(kDiamond));
    wait();
    click(o_settimertodiamondtimeLE);
    // Six seconds more than the play-test took, to leave room for a medal.
    hold(vk_right);
    // Holding the key for 60 frames adds the six seconds, a tenth of a second per frame.
    wait(60);
    release(vk_right);
    tap(vk_enter);
    click(slot(kPublish));
    wait();
    // The desktop writes the pictures that a frame asks for; the harness only keeps the paths.
    for (const std::string& path : std::exchange(game.window.screenshots, {})) files->write(path, "JPEG");
    // By now the pictures are written and the window's list of paths is empty, so a later call
    // would not write the same ones again.
    click(kUpload);
    wait(3);
  }

  void nameLevel(std::string_view name) {
    click(slot(kName));
    type(name);
    tap(vk_enter);
  }
  // Plays the level by running right until the game marks it verified. It gives up after 600
  // frames and returns either way, so the caller has to check the outcome.
  void verify() {
    switchMode();
    waitUntil([this] { return alive(); }, 10);
    hold(vk_right);
    waitUntil([this] { return game.editor.LEVerified; }, 600);
    release(vk_right);
  }
  void turnToSecondPage() {
    // A positive image_xscale marks the arrow that leads on. The page number is tested again for
    // every arrow, so nothing more is clicked once page 2 is reached.
    for (Instance* arrow : game.all(o_LEbuttonpage))
      if (game.editor.LEbuttonpage != 2 && arrow->image_xscale > 0) click(game.bounds(*arrow).centre());
    wait(20);
  }

  void settle() { wait(40); }
  void leaveEditorForCustomLevels() {
    wait(130);
    // Esc raises the question about leaving and Y answers it. The menus that follow are settled
    // one at a time, since a button can be clicked only when its screen stands.
    tap(vk_escape);
    tap('Y');
    wait();
    for (Kind button : {o_start, o_funmodebutton, o_customlevelsbutton, o_customlevelsplay}) {
      click(button);
      settle();
    }
  }

  /// Waits as long as that before running right to the door; true once the win room stands.
  bool playFirstRow(int idleFrames) {
    // Returns false at once if the click does not enter the level. The idle frames count on the
    // level's clock, so 300 of them make a slower time than 120 with the same run. The closing
    // wait of 400 frames happens even when the door was not reached within 900.
    click(kFirstRow);
    if (game.room() != r_customlevelworkshop) return false;
    wait(idleFrames);
    hold(vk_right);
    const bool won = waitUntil([this] { return game.room() == r_workshoplevelwin; }, 900);
    release(vk_right);
    // Until the result display has shown its last line.
    wait(400);
    return won;
  }

  int medalsDrawn() const { return static_cast<int>(drawn(s_medals).size()); }
  /// As the item's details give them; the replies of the game's own requests are lost.
  std::string tags() {
    // The details requested here are the newest reply, hence back() on what the poll hands over.
    steam.RequestUGCDetails(published(), 0);
    return steam.poll().back().tags;
  }
  ItemId published() const { return game.editor.Publish_ID; }
  // If no file can be loaded, an empty Ini takes its place and the checks on its values still run.
  Ini medals() const { return Ini::load(*files, workshopMedalFile(published())).value_or(Ini()); }
};

TEST(WorkshopPlay, APublishedLevelPlaysFromCustomLevelsForPayAMedalAndItsBoard) {
  WorkshopRun run;
  run.buildAndPublish();
  ASSERT_TRUE(run.shows("Level Published!"));
  const ItemId item = run.published();
  const double diamond = run.game.editor.LEDiamondMedalTime;
  ASSERT_GT(diamond, 0);

  run.leaveEditorForCustomLevels();
  ASSERT_EQ(run.game.room(), r_customlevelmenu);
  EXPECT_TRUE(run.shows("Hop"));
  EXPECT_TRUE(run.shows("Not Rated Yet"));
  EXPECT_EQ(run.medalsDrawn(), 0);

  // The payments are measured from this balance: the first win adds 1 + 5 + 1 = 7 and the slower
  // second one a single credit more, 8 in all.
  const double credits = run.game.stats.creditscurrency;
  ASSERT_TRUE(run.playFirstRow(120));
  const double firstTime = run.game.run.time;
  ASSERT_GT(firstTime, 3);
  EXPECT_TRUE(run.shows("NEW HIGHSCORE!"));
  EXPECT_EQ(run.game.stats.creditscurrency, credits + 1 + 5 + 1) << "the best time, the record and the completion";
  EXPECT_EQ(run.game.stats.customlevelcompleted, 1);
  EXPECT_TRUE(run.game.cosmetics.skin[44]);
  EXPECT_EQ(run.medals().real("Medal Data", "Time"), firstTime);
  EXPECT_EQ(run.medals().real("Medal Data", "Required Time"), diamond);
  EXPECT_EQ(run.medalsDrawn(), 1);
  // The board counts in thousandths of a second, so a score of 5250 stands for 5.25 seconds.
  EXPECT_TRUE(run.shows(fmt::format("1.   Tester   {}s", numberText(boardScore(firstTime) / 1000.0))));

  run.click(o_returnbutton);
  run.settle();
  ASSERT_EQ(run.game.room(), r_customlevelmenu);
  EXPECT_FALSE(run.game.mode.workshop);
  run.click(o_customlevelsplay);
  run.wait(25);
  EXPECT_EQ(run.medalsDrawn(), 1) << "the row shows the medal";

  // With 180 more idle frames this run is slower than the first, so the medal file and the board
  // must both keep the first time. The board stays at one row because the same player does not get
  // a second entry.
  ASSERT_TRUE(run.playFirstRow(300));
  EXPECT_GT(run.game.run.time, firstTime);
  EXPECT_FALSE(run.shows("NEW HIGHSCORE!"));
  EXPECT_EQ(run.game.stats.creditscurrency, credits + 7 + 1) << "only the completion";
  EXPECT_EQ(run.medals().real("Medal Data", "Time"), firstTime);
  EXPECT_TRUE(run.shows(fmt::format("1.   Tester   {}s", numberText(boardScore(firstTime) / 1000.0))));
  EXPECT_FALSE(run.shows("2.   "));
  EXPECT_EQ(run.game.editor.Publish_ID, item);
  EXPECT_EQ(run.tags(), "Levels,Spikes");
}

// Copies the voices flagged as music. Their ids let a test tell a track that plays on from one
// that was started again.
std::vector<Audio::Voice> musicVoices(const Game& game) {
  std::vector<Audio::Voice> music;
  std::ranges::copy_if(game.audio.voices(), std::back_inserter(music), &Audio::Voice::music);
  return music;
}

/// A level put in as an item by hand, played from its row: a floor, the start on its left, and what the test adds.
class GivenLevel {
 public:
  explicit GivenLevel(std::vector<StoredObject> objects, LevelHeader header = {})
      : files(itemFiles(std::move(objects), header)), run(files) {}

  // The row is clicked without a check of the room; the wait ends when the player stands or after
  // 10 frames.
  void play() {
    run.game.enterRoom(r_customlevelmenu);
    run.open(o_customlevelsplay);
    run.click(kFirstRow);
    run.waitUntil([this] { return run.game.exists(o_player); }, 10);
  }
  /// Runs right until the win room; false if it never comes.
  bool runToTheDoor() {
    run.hold(vk_right);
    const bool won = run.waitUntil([this] { return run.game.room() == r_workshoplevelwin; }, 600);
    run.release(vk_right);
    return won;
  }

  // Declared before run because members are initialised in this order and run is built on files.
  // The other way round, run would receive a pointer that is not set yet.
  std::shared_ptr<MemoryFiles> files;
  MenuRun run;

 private:
  // Adds the start and the floor after the test's own objects. The 32 floor blocks span x 0 to
  // 1024 with their tops at 736, and a start at y 704 puts a 32 pixel player right on them. The
  // folder name 77 serves as the item's id.
  static std::shared_ptr<MemoryFiles> itemFiles(std::vector<StoredObject> objects, LevelHeader header) {
    auto files = std::make_shared<MemoryFiles>();
    header.name = "Given";
    objects.push_back({o_playerspawner, {64, 704}});
    for (int column = 0; column < 32; ++column) objects.push_back({o_redblock, {column * 32.0, 736}});
    files->write("Steam/Workshop/77/item.json", R"({"title": "Given"})");
    writeLevelRecord(*files, "Steam/Workshop/77/content-0", header, objects);
    return files;
  }
};

TEST(WorkshopPlay, ADeathRebuildsTheLevelWhileTheClockAndTheMusicRunOn) {
  // Running right from x 64 passes the coin at 128 and meets the spike at 192.
  GivenLevel level({{o_spike, {192, 704}}, {o_specialcoinLE, {128, 704}}}, {.music = 3});
  level.play();
  Game& game = level.run.game;
  ASSERT_EQ(game.room(), r_customlevelworkshop);
  EXPECT_TRUE(game.mode.workshop);
  EXPECT_FALSE(game.exists(o_coincounter));
  // The 33 placements are the 32 floor blocks and the spike. The same count after the death shows
  // that the rebuild neither doubles nor loses any.
  EXPECT_EQ(game.count(o_leveleditorloadplacement), 32 + 1) << "the start and the coin's marker are gone";
  EXPECT_TRUE(game.exists(o_specialcoin));
  ASSERT_EQ(musicVoices(game).size(), 1u);
  const std::uint64_t music = musicVoices(game).front().id;

  level.run.hold(vk_right);
  ASSERT_TRUE(level.run.waitUntil([&] { return !game.exists(o_player); }, 120));
  level.run.release(vk_right);
  const double diedAt = game.run.time;
  ASSERT_TRUE(level.run.waitUntil([&] { return game.exists(o_player); }, 300));
  EXPECT_EQ(game.run.deaths, 1);
  EXPECT_GT(game.run.time, diedAt);
  EXPECT_TRUE(game.exists(o_specialcoin));
  EXPECT_EQ(game.count(o_leveleditorloadplacement), 32 + 1);
  ASSERT_EQ(musicVoices(game).size(), 1u);
  // An equal id means the very same voice, so the track was not stopped and restarted by the
  // rebuild.
  EXPECT_EQ(musicVoices(game).front().id, music);
}

TEST(WorkshopPlay, ALevelLargerThanTheScreenGetsTheCameraAndItsScenery) {
  // 32 blocks make 1024 pixels, which fit the screen, and 33 make 1056, the first width that needs
  // the camera. The height is 64 + 32 * 22 = 768 in both cases.
  for (int width : {32, 33}) {
    SCOPED_TRACE(width);
    GivenLevel level({}, {.scenery = Scenery::tower, .starRotation = 90, .widthBlocks = width});
    level.play();
    const Game& game = level.run.game;
    EXPECT_EQ(game.roomSize(), (Vec2{32.0 * width, 64 + 32 * 22}));
    EXPECT_EQ(game.exists(o_smoothcamera), width > 32);
    EXPECT_TRUE(game.exists(o_towerbackground));
    EXPECT_TRUE(game.exists(o_customstarbackground));
  }
}

TEST(WorkshopPlay, WithCheatsOnAWinKeepsNoRecordAndPaysOnlyTheCompletion) {
  GivenLevel level({{o_door, {128, 672}}});
  // Set before the level is entered, so the cheat holds for the whole attempt.
  level.run.game.cheat.cheats = true;
  level.play();
  level.run.wait(200);
  ASSERT_TRUE(level.runToTheDoor());
  const Game& game = level.run.game;
  EXPECT_EQ(game.stats.creditscurrency, 1);
  EXPECT_EQ(game.stats.customlevelcompleted, 1);
  EXPECT_FALSE(game.cosmetics.skin[44]);
  // Files start without a medal file or a leaderboard folder, so finding either would mean that
  // the win had been recorded.
  EXPECT_FALSE(level.files->exists(workshopMedalFile(77)));
  EXPECT_FALSE(level.files->folderExists("Steam/Leaderboards"));
}

TEST(WorkshopPlay, LeavingThroughThePauseScreenReturnsToCustomLevels) {
  GivenLevel level({});
  level.play();
  level.run.tap(vk_escape);
  level.run.click(o_returnbutton);
  level.run.wait();
  EXPECT_EQ(level.run.game.room(), r_customlevelmenu);
  EXPECT_FALSE(level.run.game.mode.workshop);
  // One voice, and that the menu's track: the level's music must end when the menu's begins.
  ASSERT_EQ(musicVoices(level.run.game).size(), 1u);
  EXPECT_EQ(musicVoices(level.run.game).front().sound, m_funmodemusic);
}

/// An item as a player who was given a level folder puts it in by hand.
struct GivenItem {
  const char* what;
  // This is the text of item.json, while content maps file names inside content-0 to their bytes.
  // playable tells whether a click on the row must enter the level.
  std::string record;
  std::map<std::string, std::string> content;
  bool playable;
};

// One block with the start resting on it, 32 pixels higher, is enough of a level to be entered.
constexpr char kFloorAndStart[] =
    R"({"ROOT":[{"obj":"o_redblock","x":64,"y":736},{"obj":"o_playerspawner","x":64,"y":704}]})";

TEST(WorkshopPlay, ADamagedItemIsRefusedOrPlaysWithinItsBoundsAndTheMenuLivesOn) {
  // Close to the largest double: multiplied by the 32 pixels of a block it overflows to infinity,
  // so a width taken as it stands could not pass the size checks below.
  const std::string huge = "1e308";
  const GivenItem items[] = {
      {"no level in its folder", R"({"title": "Empty"})", {{"thumb.jpg", "JPEG"}}, false},
      {"an object list that is not JSON", R"({"title": "Garbled"})", {{"LevelEditor.sav", "{\"ROOT\":[{"}}, false},
      {"absurd numbers",
       R"({"title": "Vast", "votes_up": -7, "votes_down": 1e30, "revision": -3})",
       {{"OtherLevelEditor.sav",
         "[Other LE]\nLevel Width Blocks=" + huge +
             "\nLevel Height Blocks=-5\nDiamond Medal "
             "Time=nan\nStar Rotation=1e9\nMusic=99999\nVersion=7\nDefault Starting Color=-40\n"},
        {"LevelEditor.sav", R"({"ROOT":[{"obj":"o_playerspawner","x":1e308,"y":-1e308,"imageindex":1e9,"xscale":-1e9},)"
                            R"({"obj":"o_nonsense","x":0,"y":0},{"obj":"o_player","x":5,"y":5},{"obj":"o_door"}]})"}},
       true},
      {"a hostile name",
       R"({"title": "../../Save Files/Settings.sav", "tags": ["Levels", "Impossible", "Impossible"]})",
       {{"OtherLevelEditor.sav", "[Other LE]\nName=\"../../Save Files\"\nText=\"[wave][$zzzzzz][scale=1e9]hi\"\n"},
        {"LevelEditor.sav", kFloorAndStart}},
       true},
  };
  for (const GivenItem& item : items) {
    SCOPED_TRACE(item.what);
    auto files = std::make_shared<MemoryFiles>();
    files->write("Steam/Workshop/77/item.json", item.record);
    for (const auto& [name, bytes] : item.content) files->write("Steam/Workshop/77/content-0/" + name, bytes);
    MenuRun run(files);
    // Listed once MenuRun is built, so that files the game writes at its own start belong to the
    // baseline.
    const std::vector<std::string> before = files->list("Save Files");
    run.game.enterRoom(r_customlevelmenu);
    run.open(o_customlevelsplay);
    ASSERT_EQ(run.game.count(o_customlevelworkshopbuttonplay), 1);
    run.click(kFirstRow);
    EXPECT_EQ(run.game.room(), item.playable ? r_customlevelworkshop : r_customlevelmenu);
    run.wait(60);
    // Sizes must come out at no more than 100 blocks a side: 3200 pixels across and 64 + 3200 =
    // 3264 down. The bound on positions below also fails for NaN, since a comparison with NaN is
    // false.
    EXPECT_LE(run.game.roomSize().x, 32 * 100);
    EXPECT_LE(run.game.roomSize().y, 64 + 32 * 100);
    for (const Instance* placed : run.game.all(o_leveleditorloadplacement))
      EXPECT_LE(std::abs(placed->x) + std::abs(placed->y), 10000);
    EXPECT_EQ(files->list("Save Files"), before) << "nothing of the item reaches the save files";
    // Comparing the whole root listing shows that a title or name with ../ in it has created
    // nothing there.
    EXPECT_EQ(files->list(""),
              (std::vector<std::string>{"Custom", "Languages", "LevelEditor Files", "Save Files", "Steam"}));
  }
}

TEST(WorkshopPlay, ARowWithoutDetailsOrWithoutAFolderCannotBePlayed) {
  for (const char* lost : {"item.json", "content-0"}) {
    SCOPED_TRACE(lost);
    auto files = std::make_shared<MemoryFiles>();
    files->write("Steam/Workshop/77/item.json", R"({"title": "Gone"})");
    files->write("Steam/Workshop/77/content-0/LevelEditor.sav", kFloorAndStart);
    MenuRun run(files);
    // One of the two names is a file and the other a folder, so both kinds of removal are called.
    // They come after the run is built, so the item was complete when the game started.
    files->remove(std::string("Steam/Workshop/77/") + lost);
    files->removeFolder(std::string("Steam/Workshop/77/") + lost);
    run.game.enterRoom(r_customlevelmenu);
    run.open(o_customlevelsplay);
    run.click(kFirstRow);
    EXPECT_EQ(run.game.room(), r_customlevelmenu);
    // Without item.json the row keeps saying Loading; without the folder the details do arrive,
    // but the row still cannot be entered.
    EXPECT_EQ(run.shows("Loading"), std::string_view(lost) == "item.json") << "a failed reply is no details";
  }
}

}  // namespace
}  // namespace zephlin
