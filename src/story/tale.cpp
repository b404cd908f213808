/*
 * Plays the tale as a timed slide show in a room of its own, entered by touching the old man. The
 * backdrop counts steps, creates each picture when its frame comes up and leaves at the last frame
 * or on S. One timetable, kScenes, serves both registration and playback. The backdrop also sets
 * the window's frame rate and has to put it back on the way out.
 */
#include <algorithm>

#include "core/game.h"
#include "core/music.h"
#include "core/text.h"
#include "story/story.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_taleroomscenery);
ZEPHLIN_NAME(Sprite, s_tale2);
ZEPHLIN_NAME(Sprite, s_tale8);

// The tale has a frame rate of its own, so none of its counts is scaled.
constexpr int kTaleRate = 30;
constexpr int kLastFrame = 3400;
constexpr int kFirstActEnd = 765;
// These fall in the gap between the first act's end at 765 and the next picture at 935.
constexpr int kStarFrames[] = {830, 845, 855, 865, 870, 880, 895, 905, 915, 920};
constexpr int kSkipKey = 'S';

constexpr double kPictureScale = 2.5;
constexpr int kFadeSteps = 4;
constexpr int kFramesPerFadeStep = 10;

struct Scene {
  Kind kind;
  int frame;  ///< Of the tale, at which it appears.
  Sprite strip;
  int image;
  double depth;
};

// Rows follow the frames, not the kinds' numbers: o_tale22 comes before o_tale19. Within an act
// the depth falls row by row, so a later picture covers the earlier ones.
constexpr Scene kScenes[] = {
    {o_tale2, 20, s_tale2, 1, -1},      {o_tale3, 200, s_tale2, 2, -2},     {o_tale4, 380, s_tale2, 0, -3},
    {o_tale5, 405, s_tale2, 3, -4},     {o_tale6, 505, s_tale2, 4, -5},     {o_tale7, 665, s_tale2, 5, -6},
    {o_tale8, 935, s_tale8, 0, -3},     {o_tale9, 960, s_tale8, 1, -4},     {o_tale10, 1130, s_tale8, 2, -5},
    {o_tale11, 1320, s_tale8, 3, -6},   {o_tale12, 1550, s_tale8, 4, -7},   {o_tale13, 1750, s_tale8, 5, -8},
    {o_tale14, 1950, s_tale8, 6, -9},   {o_tale15, 2100, s_tale8, 7, -10},  {o_tale16, 2250, s_tale8, 8, -11},
    {o_tale17, 2450, s_tale8, 9, -12},  {o_tale18, 2570, s_tale8, 10, -13}, {o_tale22, 2670, s_tale8, 14, -14},
    {o_tale19, 2750, s_tale8, 11, -15}, {o_tale20, 2980, s_tale8, 12, -16}, {o_tale21, 3220, s_tale8, 13, -17},
};

/// Tells his tale to the first player of a run who touches him.
class OldMan : public Instance {
 public:
  void create(Game& game) override {
    fadeOut(game, m_everythingismoving);
    if (game.mode.hardmode) game.destroy(*this);
  }

  // The flag outlives this room, so coming back to the old man in the same run does not start the
  // tale again.
  void step(Game& game) override {
    if (game.run.talelistened || !game.meets(*this, o_player)) return;
    game.gotoRoom(r_tale);
    game.destroy(o_star);
    game.run.talelistened = true;
  }
};

class StillPicture : public Instance {
 public:
  explicit StillPicture(int image = 0) {
    setScale(kPictureScale);
    image_index = image;
    image_speed = 0;
  }
};

class FadingPicture : public StillPicture {
 public:
  explicit FadingPicture(int image) : StillPicture(image) { image_alpha = 0; }

  void step(Game& game) override {
    // Whole-number division makes the fade go in steps: alpha is 0 for the first ten frames, then
    // 0.25, and stays at 1 from the 41st step on.
    image_alpha = static_cast<double>(std::min(timer++ / kFramesPerFadeStep, kFadeSteps)) / kFadeSteps;
    // The first act's last picture removes the five before it, from its first step on.
    if (kind() != o_tale7) return;
    for (Kind earlier : {o_tale2, o_tale3, o_tale4, o_tale5, o_tale6}) game.destroy(earlier);
  }

 private:
  int timer = 0;
};

/// The backdrop, which lays the pictures over itself by the timetable.
class Tale : public StillPicture {
 public:
  void create(Game& game) override {
    fadeOut(game, m_thecastle);  // The returning player restores it.
    game.audio.play(m_tale);
    game.window.rate = kTaleRate;
  }

  void step(Game& game) override {
    // Counting comes before the comparisons, so frame 20 is the 20th step. They test for equality,
    // so the timer must pass through every number.
    ++timer;
    for (const Scene& scene : kScenes)
      if (scene.frame == timer) game.create(scene.kind, position());
    if (timer == kFirstActEnd) game.destroy(o_tale7);
    if (std::ranges::count(kStarFrames, timer) > 0) game.create(o_flickeringstar);
    if (timer == kLastFrame || game.input.pressed(kSkipKey)) finish(game);
  }

 private:
  // Both ways out come through here, since the rate set in create would otherwise stay in force
  // after the tale.
  static void finish(Game& game) {
    game.gotoRoom(r_taleroom);
    game.window.rate = game.settings.maxfps;
  }

  int timer = 0;
};

class SkipHint : public Instance {
 public:
  void drawOverlay(Game& game) override {
    game.draw.font = fnt_death;
    game.draw.align();
    draw_text_outline(game.draw, 860, 10, "Press S to skip", c_white, c_black);
  }
};

}  // namespace

void addTale(GameContent& content) {
  Kinds& kinds = content.kinds;
  kinds.add<OldMan>(o_oldman).depth(3);
  kinds.addPlain(o_taleroomscenery).depth(4);
  kinds.add<Tale>(o_tale1);
  kinds.add<SkipHint>(o_taleskip).pureDraw();
  for (const Scene& scene : kScenes) {
    // The second act's first picture appears at full strength; the others fade in.
    if (scene.kind == o_tale8)
      kinds.add<StillPicture>(scene.kind, scene.image).sprite(scene.strip).depth(scene.depth);
    else
      kinds.add<FadingPicture>(scene.kind, scene.image).sprite(scene.strip).depth(scene.depth);
  }
  content.rooms.onEnter(r_taleroom, [](Game& game) { game.audio.stop(m_tale); });
}

}  // namespace zephlin
