/*
 * Runs small rooms through the real engine and checks what happens, and in which order. Probes
 * write each handler call into a shared Script and then run the action a test has stored under
 * that name, which lets a test create, destroy or change things in the midst of a pass.
 * EngineRules wires the Script, the content and the Harness together; its tests enter a room, run
 * frames with run.wait() and read the log or the state of the game. The later tests need no
 * probes: they cover copies of a game, room files and their error messages, keys, and the timing
 * of sounds.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "catalogue.h"
#include "playtest/harness.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr Kind o_a{"o_a"}, o_b{"o_b"}, o_c{"o_c"}, o_letters{"o_letters"}, o_crate{"o_crate"}, o_wedge{"o_wedge"},
    o_sighted{"o_sighted"};

/// What the probes did, and what a test wants them to do.
struct Script {
  std::vector<std::string> log;
  std::map<std::string, std::function<void(Game&, Instance&)>> actions;
};

/// Reports each of its handlers as "a.step", and runs the action of that name.
class Probe : public Instance {
 public:
  explicit Probe(Script& script) : script_(&script) { hitbox = Rect{0, 0, 32, 32}; }

  void create(Game& game) override { report(game, "create"); }
  void destroy(Game& game) override { report(game, "destroy"); }
  void roomStart(Game& game) override { report(game, "roomStart"); }
  void roomEnd(Game& game) override { report(game, "roomEnd"); }
  void beginStep(Game& game) override { report(game, "beginStep"); }
  void alarm(Game& game, int) override { report(game, "alarm"); }
  void keyPressed(Game& game, int) override { report(game, "key"); }
  void mouseEnter(Game& game) override { report(game, "enter"); }
  void mouseLeave(Game& game) override { report(game, "leave"); }
  void mousePressed(Game& game, MouseButton) override { report(game, "click"); }
  void step(Game& game) override { report(game, "step"); }
  void outsideRoom(Game& game) override { report(game, "outside"); }
  void touch(Game& game) { report(game, "touch"); }
  void endStep(Game& game) override { report(game, "endStep"); }
  void draw(Game& game) override { report(game, "draw"); }
  void drawEnd(Game& game) override { report(game, "drawEnd"); }
  void drawOverlayEnd(Game& game) override { report(game, "overlayEnd"); }

  double weight = 0;

 private:
  void report(Game& game, std::string_view handler) {
    // The leading "o_" is dropped, so o_a in its step gives "a.step".
    const std::string entry = std::string(kind().text().substr(2)) + "." + std::string(handler);
    script_->log.push_back(entry);
    // The entry is logged before the action runs, so whatever the action sets off, such as another
    // instance's destroy, comes after it in the log. The lookup by contains keeps the map free of
    // empty functions, which would throw when called.
    if (script_->actions.contains(entry)) script_->actions[entry](game, *this);
  }

  Script* script_;
};

class EngineRules : public testing::Test {
 protected:
  // This is static because it runs while the fixture's members are still being built; it may touch
  // nothing but the Script it is given.
  static std::unique_ptr<GameContent> contentFor(Script& script) {
    auto content = std::make_unique<GameContent>(assetFolder());
    // The three letter kinds share the parent o_letters and react to contact with it, so any two
    // probes of these kinds that overlap both report a touch.
    for (Kind kind : {o_a, o_b, o_c})
      content->kinds.add<Probe>(kind, script)
          .in(o_letters)
          .collides(o_letters, &Probe::touch)
          .field("weight", &Probe::weight);
    content->kinds.add<Probe>(o_sighted, script).drawnWithin(32);
    content->kinds.addPlain(o_crate).sprite(s_playerred);
    content->kinds.addPlain(o_wedge).sprite(s_spike);
    content->kinds.seal(content->assets);
    return content;
  }

  Room room(const char* name, std::vector<Placement> placements, Vec2 size = {1024, 768}) {
    return game.defineRoom({.name = name, .size = size, .placements = std::move(placements)});
  }
  void enter(std::vector<Placement> placements, Vec2 size = {1024, 768}) {
    game.enterRoom(room("r_first", std::move(placements), size));
    // Entering a room already logs creations and room starts; they are dropped so that a test sees
    // just what follows. Actions on "create" still run.
    script.log.clear();
  }
  /// Takes the entries of the log that end in one of `handlers`.
  std::vector<std::string> heard(std::initializer_list<std::string_view> handlers) {
    std::vector<std::string> log = std::exchange(script.log, {});
    // The first two characters of an entry are skipped as "a.", so this works for kinds of one
    // letter; "sighted.step" would never match. Entries that do not match are lost as well, since
    // the whole log has been taken.
    std::erase_if(log, [&](const std::string& entry) { return std::ranges::count(handlers, entry.substr(2)) == 0; });
    return log;
  }

  // The Script comes first because every probe keeps a pointer to it, and the content comes before
  // the Harness that is built on it.
  Script script;
  std::unique_ptr<GameContent> content = contentFor(script);
  Harness run{*content};
  Game& game = run.game;
};

TEST_F(EngineRules, RunsTheFrameInOrderWithOrWithoutAPicture) {
  for (bool watching : {true, false}) {
    run.watching = watching;
    enter({{o_a, {0, 0}}, {o_b, {40, 0}}});
    Instance& a = *game.first(o_a);
    a.setAlarm(0, 0.2);
    // The probes are 32 wide, so a at 0 and b at 40 are apart at first. With a speed of 10, a
    // reaches from 10 to 42 and meets b, so the touches prove that movement comes between step and
    // contact.
    a.speed = 10;
    a.depth = -1;
    game.input.pointer = {5, 5};
    game.input.set(MouseButton::left, true);
    run.hold('Z');
    run.wait();
    EXPECT_THAT(script.log, ElementsAre("a.beginStep", "b.beginStep", "a.alarm", "a.key", "b.key", "a.enter", "a.click",
                                        "a.step", "b.step", "a.touch", "b.touch", "a.endStep", "b.endStep", "b.draw",
                                        "a.draw", "b.drawEnd", "a.drawEnd", "b.overlayEnd", "a.overlayEnd"));
    // Without this release and the frame after it, the key and the button would still be down in
    // the second round and would give no new press.
    game.input.releaseAll();
    run.wait();
  }
}

TEST_F(EngineRules, DrawsDeepestFirstAndOldestFirstWithinADepth) {
  std::vector<std::pair<double, std::uint32_t>> drawn;
  script.actions["a.draw"] = [&](Game&, Instance& self) { drawn.emplace_back(self.depth, self.id().serial); };
  for (int depths : {1, 3, 16, 17, 40}) {
    enter({});
    // 7 shares no factor with any of these counts, so the 60 instances use every depth in
    // scattered order. With 3 depths, i = 0, 1, 2 gives -1, 0, 1. Where depths repeat, the serials
    // must rise.
    for (int i = 0; i < 60; ++i) game.create(o_a).depth = (i * 7) % depths - depths / 2;
    drawn.clear();
    run.wait();
    ASSERT_EQ(drawn.size(), 60);
    EXPECT_TRUE(std::ranges::is_sorted(
        drawn, [](auto a, auto b) { return a.first != b.first ? a.first > b.first : a.second < b.second; }))
        << depths << " depths";
  }
}

TEST_F(EngineRules, TheWorldPassesLeaveOutWhatIsDrawnOnlyNearbyWhenItIsFarther) {
  // Within 32 times one plus its scale of its position: 64 pixels at scale 1, 96 at scale 2.
  enter({{o_sighted, {1024 + 63, 0}}, {o_sighted, {1024 + 65, 0}}, {o_sighted, {1024 + 95, 0}}}, {2048, 768});
  // The last of the three lies 95 beyond the view's edge, too far at scale 1 but within the 96 of
  // scale 2.
  game.all(o_sighted).back()->setScale(2);
  std::vector<double> drawn;
  script.actions["sighted.draw"] = [&](Game&, Instance& self) { drawn.push_back(self.x); };
  run.wait();
  EXPECT_THAT(drawn, ElementsAre(1024 + 63, 1024 + 95));
  EXPECT_EQ(std::ranges::count(script.log, "sighted.step"), 3) << "only drawing is left out";
}

TEST_F(EngineRules, TheWorldPassLeavesOutWhatIsDrawnPlainlyWhileItsSpriteMissesThePicture) {
  // The crate's sprite is 32 pixels square, from its position rightwards and down.
  enter({{o_crate, {-20, 0}}, {o_crate, {1200, 0}}, {o_crate, {1300, 0}}, {o_crate, {-100, 0}, {-1, 1}}}, {2048, 768});
  // An origin of 300 shifts the picture to 1000, inside the 1024 of the view. The crate at 1200
  // lies beyond it, and the mirrored one at -100 reaches from there to -132, so both are left out.
  game.all(o_crate)[2]->origin = Vec2{300, 0};
  const auto drawnAt = [&] {
    std::vector<double> xs;
    for (const draw::Sprite& sprite : run.picture.all<draw::Sprite>())
      if (sprite.sprite == game.assets().indexOf(s_playerred)) xs.push_back(sprite.placement.position.x);
    return xs;
  };
  run.wait();
  EXPECT_THAT(drawnAt(), ElementsAre(-20, 1300));
  game.all(o_crate)[1]->origin = Vec2{200, 0};
  // At scale 4 the mirroring is gone and the crate spans -100 to 28, which brings it into the
  // picture.
  game.all(o_crate)[3]->setScale(4);
  run.wait();
  EXPECT_THAT(drawnAt(), ElementsAre(-20, 1200, 1300, -100)) << "it follows its origin and scale";
}

TEST_F(EngineRules, AlarmsCountWholeFramesWhoeverSetsThem) {
  enter({{o_a, {0, 0}}, {o_b, {100, 0}}, {o_c, {200, 0}}});
  std::vector<std::string> fired;
  const auto wait = [&] {
    run.wait();
    for (const std::string& entry : heard({"alarm"})) fired.push_back(entry);
    fired.push_back("|");
  };
  // A handler arms an older and a younger instance, and itself again; a younger one is counted down in that pass.
  script.actions["b.alarm"] = [](Game& game, Instance& self) {
    game.first(o_a)->setAlarm(1, 1);
    game.first(o_c)->setAlarm(2, 1);
    self.setAlarm(0, 2);
  };
  // Frame 2 fires b, which sets a, c and itself. c comes after b in the pass, so its count of 1
  // runs out at once, while a has had its turn and fires in frame 3. b's new count of 2 ends in
  // frame 4, and the round repeats.
  game.first(o_b)->setAlarm(0, 2);
  for (int frame = 0; frame < 5; ++frame) wait();
  EXPECT_THAT(fired,
              ElementsAre("|", "b.alarm", "c.alarm", "|", "a.alarm", "|", "b.alarm", "c.alarm", "|", "a.alarm", "|"));
  EXPECT_EQ(game.first(o_b)->framesToAlarm(0), 1);

  script.actions.clear();
  // The fraction is dropped: 4.7 counts as 4, and one frame later 3 are left.
  game.first(o_c)->setAlarm(3, 4.7);
  wait();
  Game copy = game;
  EXPECT_EQ(game.first(o_c)->framesToAlarm(3), 3);
  EXPECT_EQ(copy.first(o_c)->framesToAlarm(3), 3);
  copy.frame(0.01);
  EXPECT_EQ(copy.first(o_c)->framesToAlarm(3), 2);
  EXPECT_EQ(game.first(o_c)->framesToAlarm(3), 3) << "a copy counts on its own";
}

TEST_F(EngineRules, WhatAHandlerSetsInMotionMovesInThatFrame) {
  enter({{o_a, {0, 0}}, {o_b, {100, 0}}});
  // a is older and steps first, but b still covers its 5 pixels in this frame, because instances
  // move after the step pass.
  script.actions["a.step"] = [](Game& game, Instance&) { game.first(o_b)->speed = 5; };
  run.wait();
  EXPECT_EQ(game.first(o_b)->x, 105);
  script.actions.clear();
  game.first(o_b)->speed = 0;
  run.wait();
  EXPECT_EQ(game.first(o_b)->x, 105);
}

TEST_F(EngineRules, APassSkipsWhatIsCreatedOrDestroyedDuringIt) {
  enter({{o_a, {0, 0}}, {o_c, {100, 0}}});
  // The new b lies under the pointer too, yet gets no click, since the mouse pass had already
  // begun. It does take part in the later step pass, while c is destroyed before its turn and
  // never steps.
  script.actions["a.click"] = [](Game& game, Instance&) { game.create(o_b, 0, 0); };
  script.actions["a.step"] = [](Game& game, Instance&) { game.destroy(o_c); };
  game.input.pointer = {5, 5};
  game.input.set(MouseButton::left, true);
  run.wait();
  EXPECT_THAT(heard({"click", "create", "step", "destroy"}),
              ElementsAre("a.click", "b.create", "a.step", "c.destroy", "b.step"));
}

TEST_F(EngineRules, ARoomChangeWaitsForItsHandlerAndEndsTheFrame) {
  const Room ignored = room("r_ignored", {}), second = room("r_second", {{o_c, {0, 0}}});
  enter({{o_a, {0, 0}}, {o_b, {100, 0}}});
  game.first(o_b)->persistent = true;
  // 2.9 counts as 2 frames. One is used up before the room changes and the other in the new room,
  // so the alarm of a persistent instance travels with it.
  game.first(o_b)->setAlarm(0, 2.9);
  script.actions["a.step"] = [&](Game& game, Instance&) {
    // The later of two requests wins, and r_ignored is never entered. Until the handler returns,
    // the old room is still the current one.
    game.gotoRoom(ignored);
    game.gotoRoom(second);
    EXPECT_EQ(game.room().text(), "r_first");
  };
  // The frame answers false because the room changed within it. b gets no step, as the rest of the
  // pass is given up.
  EXPECT_FALSE(game.frame(0.01));
  EXPECT_THAT(script.log, ElementsAre("a.beginStep", "b.beginStep", "a.step", "a.roomEnd", "b.roomEnd", "c.create",
                                      "b.roomStart", "c.roomStart"));
  EXPECT_EQ(game.room(), second);
  run.wait();
  EXPECT_THAT(heard({"alarm"}), ElementsAre("b.alarm"));
}

TEST_F(EngineRules, PlacedInstancesCanBeMetBeforeTheyAreCreated) {
  bool met = false;
  // b is placed after a, so this finds it only if all instances are in place before the first
  // create runs.
  script.actions["a.create"] = [&](Game& game, Instance& self) { met = game.meets(self, o_b, 100, 0); };
  enter({{o_a, {0, 0}}, {o_b, {100, 0}}});
  EXPECT_TRUE(met);
}

TEST_F(EngineRules, AnInstanceDeactivatedOnEntryIsStillSetUp) {
  script.actions["a.create"] = [](Game& game, Instance&) { game.deactivate(o_b); };
  // b starts out asleep at 0, since a's create puts it there before b has its turn. The rectangle
  // around 500 wakes it only if its move was carried out regardless.
  enter({{o_a, {0, 0}}, {.kind = o_b, .setup = {{.action = SetupStep::Action::move, .offset = {500, 0}}}}});
  game.activate(Rect{490, 0, 510, 10});
  EXPECT_TRUE(game.exists(o_b));
}

TEST_F(EngineRules, BothSidesOfAContactRunButARemovedInstanceGetsNoMore) {
  // a overlaps both neighbours, while b ends at 12 and c begins at 20, so these two never meet.
  // Once a has destroyed itself, b still gets its side of the contact that was under way, but the
  // contact of a and c is dropped.
  enter({{o_a, {0, 0}}, {o_b, {-20, 0}}, {o_c, {20, 0}}});
  script.actions["a.touch"] = [](Game& game, Instance& self) { game.destroy(self); };
  run.wait();
  EXPECT_THAT(heard({"touch", "destroy"}), ElementsAre("a.touch", "a.destroy", "b.touch"));
}

TEST_F(EngineRules, AChangeOfKindKeepsIdentityAndItsPlaceInTheOrder) {
  enter({{o_a, {7, 9}, {2, -1}}, {o_b, {200, 0}}});
  const InstanceId id = game.first(o_a)->id();
  script.actions["a.beginStep"] = [](Game& game, Instance& self) {
    self.image_alpha = 0.25;
    self.depth = 5;
    game.change(self, o_b);
    EXPECT_FALSE(self.alive());
    // After the change, self is the discarded old object. Writing to it must not reach the new
    // one, which is why the bounds below still begin at 7.
    self.x = 999;
  };
  run.wait();
  EXPECT_THAT(heard({"destroy", "create"}), ElementsAre("a.destroy", "b.create"));
  const Instance& changed = *game.first(o_b);
  EXPECT_EQ(changed.id(), id);
  // Position and scale carry over: 32 times 2 gives 7 to 71, and the flip by -1 turns the box
  // upwards, from 9 to -23. The alpha is kept as well, but the depth goes back to that of the new
  // kind.
  EXPECT_EQ(game.bounds(changed), (Rect{7, -23, 71, 9}));
  EXPECT_EQ(changed.image_alpha, 0.25);
  EXPECT_EQ(changed.depth, 0);
  EXPECT_EQ(game.count(o_letters), 2);
  EXPECT_EQ(game.count(exactly(o_letters)), 0);
}

TEST_F(EngineRules, ADeactivatedInstanceIsAbsentUntilItIsWoken) {
  enter({{o_a, {0, 0}}, {o_b, {10, 0}}, {o_b, {600, 0}}});
  game.first(o_b)->setAlarm(0, 1);
  game.deactivate(o_b);
  run.wait();
  EXPECT_THAT(heard({"step", "alarm", "touch", "draw"}), ElementsAre("a.step", "a.draw"));
  EXPECT_FALSE(game.exists(o_b));
  EXPECT_EQ(game.distance(*game.first(o_a), o_b), World::kFarAway);

  // The rectangle reaches the b at 10 but not the one at 600. The alarm of 1 stood still during
  // the sleep, so it fires in the first frame awake.
  game.activate(Rect{0, 0, 100, 100});
  EXPECT_EQ(game.count(o_b), 1);
  run.wait();
  EXPECT_THAT(heard({"alarm", "touch"}), ElementsAre("b.alarm", "a.touch", "b.touch"));
  game.activate(o_letters);
  EXPECT_EQ(game.count(o_b), 2);
}

TEST_F(EngineRules, OverlapRoundsHalfUpAndTouchingIsNotOverlapping) {
  enter({{o_a, {0, 0}}, {o_crate, {32, 0}}, {o_crate, {-32, 0}}});
  const Instance& a = *game.first(o_a);
  // The shift is rounded, halves upwards: 0.49 gives 0, 0.5 gives 1, -0.5 gives 0 and -0.51 gives
  // -1. The crates touch a on both sides, so a single pixel either way makes an overlap.
  for (auto [dx, expected] : {std::pair{0.0, false}, {0.49, false}, {0.5, true}, {-0.5, false}, {-0.51, true}})
    EXPECT_EQ(game.meets(a, o_crate, dx, 0), expected) << dx;
  EXPECT_FALSE(game.meets(a, o_a));
  EXPECT_EQ(game.distance(a, o_crate), 0);
}

TEST_F(EngineRules, APreciseMaskFollowsScaleAndRotationButNotTheDrawingOrigin) {
  enter({{o_wedge, {100, 100}}});
  Instance& wedge = *game.first(o_wedge);
  const auto covered = [&](double x, double y) { return game.atPoint(o_wedge, {x, y}) != nullptr; };
  wedge.origin = Vec2{16, 16};
  // Had the origin moved the mask, it would begin at 84. It still begins at 100, so this is point
  // (16, 10) of the sprite, inside the wedge, and the next is (5, 10), in its empty corner.
  EXPECT_TRUE(covered(116, 110));
  EXPECT_FALSE(covered(105, 110));
  EXPECT_FALSE(game.onSegment(o_wedge, {90, 120}, {112, 100}));
  EXPECT_TRUE(game.onSegment(o_wedge, {90, 120}, {140, 120}));
  wedge.image_yscale = -2;
  // Flipped and doubled, the sprite reaches up from 100 to 36. A y of 38 is row (100 - 38) / 2 =
  // 31, where the wedge is wide, and 80 is row 10, where column 5 is empty.
  EXPECT_TRUE(covered(105, 38));
  EXPECT_FALSE(covered(105, 80));
  wedge.image_yscale = 1;
  wedge.image_angle = 90;
  // Turned by 90 degrees, the sprite's columns run upwards and its rows to the right, so (110, 84)
  // is again point (16, 10) and (110, 95) is again (5, 10).
  EXPECT_TRUE(covered(110, 84));
  EXPECT_FALSE(covered(110, 95));
}

TEST_F(EngineRules, PreciseMasksMeetWhereAndOnlyWhereAPixelLiesInBoth) {
  enter({{o_wedge, {100, 100}}, {o_wedge, {100, 100}}});
  Instance& still = *game.all(o_wedge)[0];
  Instance& moving = *game.all(o_wedge)[1];
  // The plain way to the answer: try the middle of every pixel in the box of one wedge and ask
  // whether both masks cover it.
  const auto sharePixel = [&] {
    const Rect area = game.bounds(still);
    for (double y = std::floor(area.top) + 0.5; y < area.bottom; ++y)
      for (double x = std::floor(area.left) + 0.5; x < area.right; ++x)
        if (game.covers(still, {x, y}) && game.covers(moving, {x, y})) return true;
    return false;
  };
  int meetings = 0, misses = 0;
  for (double angle : {0.0, 90.0, 180.0, 45.0})
    for (double dy = -34; dy <= 34; dy += 3)
      for (double dx = -34; dx <= 34; dx += 3) {
        moving.image_angle = angle;
        moving.moveTo({100 + dx, 100 + dy});
        const bool expected = sharePixel();
        ASSERT_EQ(game.meets(still, o_wedge), expected) << angle << " " << dx << " " << dy;
        ++(expected ? meetings : misses);
      }
  // These counts guard the test itself, which would prove little if nearly all positions gave the
  // same answer.
  EXPECT_GT(meetings, 100);
  EXPECT_GT(misses, 100);
}

TEST_F(EngineRules, TheIndexAgreesWithLookingAtEveryInstance) {
  enter({{o_a, {0, 0}}}, {2000, 2000});
  // The fixed seed makes a failure repeatable. Positions run up to 200 beyond the room on each
  // side, and scales may be negative.
  Random random(7);
  const auto somewhere = [&] { return Vec2{random.real(-200, 2200), random.real(-200, 2200)}; };
  for (int round = 0; round < 60; ++round) {
    for (int i = 0; i < 20; ++i) {
      Instance& crate = game.create(o_crate);
      crate.moveTo(somewhere());
      crate.setScale(random.real(-4, 4));
    }
    const std::vector<Instance*> crates = game.all(o_crate);
    for (Instance* crate : crates)
      if (random.oneIn(4)) crate->moveTo(somewhere());
    // The same crate may be picked twice, so destroy has to bear an instance that is already gone.
    for (int i = 0; i < 8; ++i) game.destroy(*random.pick(crates));
    for (int i = 0; i < 20; ++i) {
      const Rect area = Rect::around(somewhere(), 60);
      const Instance* found = game.inRect(o_crate, area);
      // The list was taken before the destroying, so dead crates are still in it and must be
      // passed over. find_if takes the first match, so the index must agree on which crate it
      // gives, not merely that there is one.
      const auto expected = std::ranges::find_if(
          crates, [&](Instance* crate) { return crate->alive() && game.bounds(*crate).overlaps(area); });
      ASSERT_EQ(found, expected == crates.end() ? nullptr : *expected);
    }
    run.wait();
  }
}

TEST_F(EngineRules, AllLeavesComeBeforeAnyEnterAndNothingIsHitOutsideThePicture) {
  enter({{o_a, {100, 0}}, {o_b, {0, 0}}, {o_c, {1030, 0}}});
  run.move({5, 5});
  script.log.clear();
  run.move({105, 5});
  // a is older than b, so a single pass over the instances would give a's enter before b's leave.
  EXPECT_THAT(heard({"enter", "leave"}), ElementsAre("b.leave", "a.enter"));
  game.first(o_a)->x = 300;
  run.wait();
  EXPECT_THAT(heard({"enter", "leave"}), ElementsAre("a.leave"));
  // The point lies on c, which spans 1030 to 1062, but outside the picture, which is 1024 wide.
  run.click({1040, 5});
  EXPECT_THAT(heard({"enter", "click"}), IsEmpty());
}

TEST_F(EngineRules, TheViewStaysInsideARoomThatWasResized) {
  enter({});
  RoomLayout larger = game.layoutOf(game.room());
  larger.size = {3000, 900};
  game.defineRoom(larger);
  // A new definition leaves the room that is already running alone; the size changes when it is
  // entered again.
  EXPECT_EQ(game.roomSize(), (Vec2{1024, 768}));
  game.enterRoom(game.room());
  game.centreView({2900, 0});
  // Centring on 2900 would put the left edge at 2900 - 512 = 2388, but it may go no further than
  // 3000 - 1024 = 1976. The top would be -384 and is held at 0.
  EXPECT_EQ(game.viewCorner(), (Vec2{1976, 0}));
}

TEST_F(EngineRules, RoomsMadeAtRunTimeLeadOnInAnOrderOfTheirOwn) {
  const Room first = room("r_first", {}), second = room("r_second", {}), apart = room("r_apart", {});
  game.defineOrder({first, second});
  EXPECT_EQ(game.neighbour(first, 1), second);
  EXPECT_EQ(game.neighbour(second, 1), Room());
  EXPECT_EQ(game.neighbour(second, -1), first);
  EXPECT_EQ(game.neighbour(apart, 1), Room());
  EXPECT_EQ(game.roomInOrder("r_second"), second);
  EXPECT_EQ(game.roomInOrder("r_apart"), Room());
  game.enterRoom(first);
  game.gotoNextRoom();
  run.wait();
  EXPECT_EQ(game.room(), second);
}

TEST(Copies, RunOnIdenticallyAndApart) {
  Harness run;
  run.enterLayout(
      "l = o_rocketlauncher\nt = o_enemyplayer\ngrid\n"
      "....................l\n.....................\n..P.......y...t......\nRRRRRRRRRRRWWWWWWWWWW\n");
  run.hold(vk_right);
  run.wait(20);
  // The copies are taken in mid-run with the key held, so that state has to be copied too.
  Game copy = run.game, untouched = run.game;
  const auto state = [](Game& game) {
    std::vector<std::tuple<std::string_view, double, double>> all;
    for (const Instance* instance : game.everything())
      all.emplace_back(instance->kind().text(), instance->x, instance->y);
    return all;
  };
  const auto before = state(untouched);
  for (int frame = 0; frame < 400; ++frame) {
    run.wait();
    copy.frame(1.0 / 60);
    ASSERT_EQ(state(copy), state(run.game)) << "frame " << frame;
  }
  // The run must include a death; otherwise the comparison might have covered little more than
  // standing still.
  EXPECT_GT(copy.run.deaths, 0);
  EXPECT_EQ(state(untouched), before);
}

TEST(RoomFiles, PlaceAndSetUpTheirInstances) {
  const char* layout =
      "a = o_redblock  if not hardmode or deaths > 3 and endless: remove  # why\n"
      "b = o_redblock  set image_alpha 0.5; if deaths < 2: become o_blueblock, move 0 -8\n"
      "d = o_invisibleblock  sprite s_lockeddoor\n"
      "place o_water 64 96 size 512 116\n"
      "grid\n.a\nb.\n..\n.d\n";
  Harness run;
  run.enterLayout(layout);
  // "and" binds tighter than "or": without hardmode the first half is enough to remove the block.
  // The other grouping would require endless in every case.
  EXPECT_FALSE(run.game.exists(o_redblock));
  // b stands in the second row, at (0, 32), and moving by -8 gives 24. The alpha set before it
  // became a blue block is kept.
  EXPECT_EQ(run.game.first(o_blueblock)->position(), (Vec2{0, 24}));
  EXPECT_EQ(run.game.first(o_blueblock)->image_alpha, 0.5);
  // A new picture brings its mask along: this block now bars the way like a shut door.
  EXPECT_EQ(run.game.first(o_invisibleblock)->sprite_index, s_lockeddoor);
  EXPECT_EQ(run.game.bounds(*run.game.first(o_invisibleblock)), (Rect{32, 96, 64, 160}));
  EXPECT_EQ(run.game.bounds(*run.game.first(o_water)), (Rect{64, 96, 576, 212}));
  // No line of the layout names this controller; it has to come along without being placed.
  EXPECT_TRUE(run.game.exists(obj_controller_wave));

  run.game.mode.hardmode = true;
  run.game.run.deaths = 9;
  run.enterLayout(layout);
  // With hardmode on and endless off, a now stays. With 9 deaths b no longer turns blue, which
  // makes two red blocks.
  EXPECT_EQ(run.game.count(o_redblock), 2);
}

TEST(RoomFiles, AMistakeNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nplace o_nothing 0 0", "the layout:2: there is no kind o_nothing"},
      {"grid\n..\n...", ":3: this row has 3 cells"},
      {"grid\n.\x7f", ":2: '\x7f' is in no legend"},
      {"a = o_redblock set hp 3", ":1: o_redblock has no field hp"},
      {"a = o_redblock if raining: remove", ":1: nothing is known about \"raining\""},
      {"a = o_redblock if hardmode remove", ":1: expected \":\""},
      {"place o_redblock 0 x", ":1: expected a number"},
      {"place o_shooter 0 0 set timer soon", ":1: expected a number, true or false, not \"soon\""},
      {"place o_enemyplayer 0 0 set state angry", ":1: expected a number, true or false, not \"angry\""},
      {"place o_door 0 0 sprite s_nothing", ":1: there is no sprite s_nothing"},
  };
  for (auto [text, message] : cases) {
    Harness run;
    EXPECT_THAT([&] { run.enterLayout(text); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST(RoomFiles, AHugeWordIsCutShortInTheMessage) {
  // The word is over a million characters long, and it is tried as a kind, as a value and as the
  // start of a line. The whole message must stay below 120 characters.
  const std::string huge(1 << 20, 'x');
  for (const std::string& text : {"place o_" + huge, "place o_shooter 0 0 set timer " + huge, huge}) {
    Harness run;
    EXPECT_THAT([&] { run.enterLayout(text); },
                ThrowsMessage<Error>(AllOf(StartsWith("the layout:1: "), HasSubstr("xxx..."), SizeIs(Lt(120)))));
  }
}

TEST(RoomFiles, AFileThatPlacesNothingOrIsAFolderIsAMistake) {
  TempFolder folder;
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder.path() + "/" + name) << text;
  };
  for (const char* name : {"legend.txt", "order.txt", "r_empty.room"}) write(name, "");
  write("r_comment.room", "# Climb the ladder, then\n");
  write("r_sized.room", "# A long room.\nsize 2048 768\n\n");
  std::filesystem::create_directory(folder.path() + "/r_folder.room");
  Rooms rooms;
  // Loading has to get past all four of these rooms; each complaint comes when its room is
  // borrowed.
  rooms.load(folder.path(), sharedContent().kinds, sharedContent().assets);

  const std::pair<const char*, const char*> cases[] = {
      {"r_empty", "/r_empty.room:1: the room ends before it places anything"},
      {"r_comment", "/r_comment.room:1: the room ends before it places anything"},
      {"r_sized", "/r_sized.room:3: the room ends before it places anything"},
      {"r_folder", "/r_folder.room is a folder, not a file"},
  };
  for (auto [room, message] : cases)
    EXPECT_THAT([&] { rooms.borrow(rooms.find(room)); }, ThrowsMessage<Error>(HasSubstr(message))) << room;
}

TEST(Keys, ATapIsSeenForOneFrameAndRepeatIsNoPress) {
  Input input;
  input.setKey('A', true);
  input.setKey('A', false);
  input.setKey(vk_lshift, true);
  input.setKey(vk_rshift, true);
  // Press and release both fell into this frame. The key still counts as held until endFrame, so a
  // tap shorter than a frame is not missed.
  EXPECT_TRUE(input.pressed('A') && input.held('A') && input.released('A'));
  input.endFrame();
  input.setKey(vk_rshift, true);
  input.setKey(vk_lshift, false);
  // A second "down" for the right key is a repeat, not a press. Letting go of the left one does
  // not release vk_shift, because the right one still holds it.
  EXPECT_FALSE(input.held('A') || input.pressed(vk_shift) || input.released(vk_shift) || input.held(vk_lshift));
  EXPECT_TRUE(input.held(vk_shift));
  input.releaseAll();
  // Both sides stand for one vk_shift, which is reported once and without the left or right code.
  EXPECT_THAT(input.keysReleased(), ElementsAre(vk_shift));

  input.type("aő");
  input.setKey(vk_backspace, true);
  // The last letter takes two bytes in UTF-8, and one backspace must remove them both.
  EXPECT_EQ(input.typed, "a");
}

TEST(Sounds, EndByTheGamesTimeAndNeverStealTheMusic) {
  Audio audio(sharedContent().assets);
  audio.loop(m_basics);
  audio.setPitch(snd_jump, 2);
  for (int i = 0; i < 200; ++i) audio.play(snd_jump);
  // Pitch 2 halves the playing time. After 0.9 of that half the sound still plays; after 0.9 + 0.2
  // = 1.1 it is over.
  const double half = sharedContent().assets[snd_jump].seconds / 2;
  audio.advance(half * 0.9);
  EXPECT_TRUE(audio.playing(snd_jump));
  audio.advance(half * 0.2);
  EXPECT_FALSE(audio.playing(snd_jump));

  for (int frame = 0; frame < 10; ++frame) {
    // Asking for the same fade again in each frame must not keep it from reaching 0, and a track
    // at gain 0 still counts as playing.
    audio.setGain(m_basics, 0, 90);
    audio.advance(0.01);
  }
  EXPECT_EQ(audio.gain(m_basics), 0);
  EXPECT_TRUE(audio.playing(m_basics));
}

}  // namespace
}  // namespace zephlin
