#include <gmock/gmock.h>

#include "platform/desktop/sound/sound_output.h"
#include "solve/replay_file.h"
#include "solve/trial.h"
#include "sturdiness/monkey.h"
#include "support/printers.h"

// These tests fail by an error, a sanitizer's report or a timeout. More seeds:
//   for seed in $(seq 100); do sturdiness_tests --gtest_filter='*RandomPlay*' --gtest_random_seed=$seed; done
namespace zephlin {
namespace {

constexpr int kFramesPerVisit = 120;

/// No screen leads to the sound test, and its one button starts a challenge, a mode that the game does not have.
std::vector<Room> roomsToPlay() {
  std::vector<Room> rooms = sharedContent().rooms.all();
  std::erase(rooms, r_soundtestmenu);
  return rooms;
}

void playFromTheStart(Room room, int rate) {
  constexpr int kVisits = 2;
  Harness run;
  Monkey monkey(run, room.hash() + rate);
  monkey.inventPlayer(rate);
  run.boot();
  const Game atMenu = run.game;
  for (int visit = 0; visit < kVisits; ++visit) {
    run.game = atMenu;
    monkey.visit(room);
    monkey.play(kFramesPerVisit);
  }
}

/// The later stages of a fight are beyond any monkey, so a stored route takes it there.
void playFromPartWay(Room room, const Variant& variant) {
  const std::optional<Route> route = ReplayFile(room.text()).route(variant.name);
  if (!route) return;
  Harness run;
  Monkey monkey(run, room.hash() - variant.rate);
  run.game.seed(0);  // As when the route was found.
  begin(run, room, variant);
  play(run.game, route->start(monkey.dice().whole(1, route->frames())), Judge(run.game, variant));
  run.watching = true;
  monkey.play(kFramesPerVisit);
}

class RandomPlay : public testing::TestWithParam<Room> {};

TEST_P(RandomPlay, BreaksNothing) {
  for (const Variant& variant : {Variant{"story", 60}, Variant{"story144", 144}}) {
    playFromTheStart(GetParam(), variant.rate);
    playFromPartWay(GetParam(), variant);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RandomPlay, testing::ValuesIn(roomsToPlay()),
                         [](const auto& info) { return std::string(info.param.text()); });

TEST(RandomPlayFromLaunch, BreaksNothingAndLeavesSavesThatLoad) {
  constexpr int kSittings = 4;
  constexpr int kFrames = 2500;
  constexpr int kFramesBetweenPictures = 50;
  OffscreenRenderer renderer(sharedContent().assets);
  std::set<std::string_view> seen;
  for (int sitting = 0; sitting < kSittings; ++sitting) {
    Harness run;
    Monkey monkey(run, sitting);
    monkey.inventPlayer(sitting % 2 == 0 ? 60 : 144);
    SoundOutput sound(run.game.assets(), "", SoundOutput::Device::loopback);
    run.start();
    for (int frame = 0; frame < kFrames; ++frame) {
      monkey.play(1);
      sound.follow(run.game.audio);
      if (frame % kFramesBetweenPictures == 0) renderer.render(run.picture, kThumbnail);
      seen.insert(run.game.room().text());
    }
    Harness(run.files).boot();
  }
  EXPECT_GE(seen.size(), 8) << "the monkey no longer finds its way through the menus";
}

}  // namespace
}  // namespace zephlin
