// The fourth boss: a sea of lava that follows the player up a tower with three buttons in it.

#include <algorithm>

#include "core/editor_hooks.h"
#include "core/effects.h"
#include "core/music.h"
#include "enemies/bosses/fights.h"
#include "player/player.h"

namespace zephlin {
namespace {

// The index of this boss in `run.boss`.
constexpr int kWorld = 4;
constexpr Vec2 kSummit{288, 192};

bool allPressed(const Game& game) {
  // Slot 0 is not looked at, so the buttons must be numbered 1 to 3 to count.
  const auto& pressed = game.bosses.lavabuttonconfirm;
  return pressed[1] && pressed[2] && pressed[3];
}

/// Rises the faster the further the player is above it.
class RisingLava : public Placeable {
 public:
  void step(Game& game) override {
    if (game.paused()) {
      if (game.run.boss[kWorld]) game.audio.stop(m_lavatime);
    } else if (allPressed(game) && y < kBrim) {
      // The lava does not sink: it merely stops rising. Even with the three buttons pressed it
      // goes on up until its y is less than 280.
      subside(game);
    } else {
      rise(game);
    }
  }

  void drawEnd(Game& game) override { drawLiquid(game, *this); }
  void draw(Game&) override {}

 private:
  static constexpr double kBrim = 280;
  static constexpr double kCreep = 0.1;
  static constexpr double kLeadPerPixel = 650;  ///< The lead that adds one pixel a frame; half of it in hard mode.
  static constexpr double kSwelling = 0.024;
  static constexpr double kDeepest = 2.8;

  void placed(Game& game) override {
    // Must come before the next line, which then removes the lava under this cheat as it does for
    // a boss already beaten.
    if (game.cheat.berserk) game.run.boss[kWorld] = true;
    if (game.run.boss[kWorld]) game.destroy(*this);
  }

  void rise(Game& game) {
    // The lead is positive while the player is above the lava. With no player the last lead is
    // kept, so the lava goes on at that pace.
    if (const Player* player = thePlayer(game)) speedup = y - player->y;
    // A lead of 65 gives 65 / 650 = 0.1, so with the creep the lava rises 0.2 pixels a frame; in
    // hard mode the divisor is 325 and it rises 0.3. A negative lead slows it.
    const double catchUp = speedup / (kLeadPerPixel / (1 + game.mode.hardmode));
    // The limit is tested before the growth is added, so the last growth may pass 2.8 a little.
    if (image_yscale < kDeepest) image_yscale += (kSwelling + catchUp) * game.fpsfactor();
    y -= (kCreep + catchUp) * game.fpsfactor();
  }

  static void subside(Game& game) {
    // subside() is called step after step once the buttons are down; this test lets the victory
    // happen once.
    if (game.run.boss[kWorld] || game.audio.playing(m_bosswin)) return;
    game.audio.play(m_bosswin);
    fadeOut(game, m_lavatime);
    fadeIn(game, m_bosswin);
    // Set before the achievements are checked, so that the check can find the boss beaten.
    game.run.boss[kWorld] = true;
    game.hooks().scr_checkachievements(game);
  }

  double speedup = 0;  ///< The player's lead, as last seen.
};

/// A button or its light by the door.
class NumberedDevice : public Instance {
 public:
  int button = 0;

 protected:
  // A button and a light with the same number share one slot, and that is their whole connection.
  bool& pressed(Game& game) const { return game.bosses.lavabuttonconfirm.at(button); }
};

class DoorButton : public NumberedDevice {
 public:
  // Any button that is created clears the slots of all of them, so they must all exist before the
  // first is pressed.
  void create(Game& game) override { game.bosses.lavabuttonconfirm = {}; }
  void outsideRoom(Game& game) override {
    if (image_index == kButtonDown) game.destroy(*this);
  }

  // Runs for as long as the player touches it. The picture tells a first press from a repeated
  // one, so the sound plays once.
  void press(Game& game) {
    if (image_index == kButtonUp) game.audio.play(snd_hitboss);
    image_index = kButtonDown;
    pressed(game) = true;
    if (allPressed(game)) game.destroy(o_key);
  }
};

class DoorLight : public NumberedDevice {
 public:
  void step(Game& game) override {
    // The light is never put out here, even if the slot is cleared later.
    if (pressed(game)) image_index = 1;
  }
};

void enterArena(Game& game) {
  openFight(game, "Lava Boss");
  // An unbeaten boss needs just its music. The rest sets up the arena as already won: no key, the
  // victory tune, and the player at the top.
  if (!game.run.boss[kWorld]) return playMusic(game, m_lavatime);
  game.audio.stop(m_lavatime);
  game.destroy(o_key);
  playMusicOnce(game, m_bosswin);
  // The camera is moved along with the player, so the view starts at the summit too.
  for (Kind kind : {o_player, o_smoothcamera})
    if (Instance* instance = game.first(kind)) instance->moveTo(kSummit);
}

}  // namespace

void addLavaFight(GameContent& content) {
  Kinds& kinds = content.kinds;
  placeable(kinds.add<RisingLava>(o_lavaboss), {.page = BuildPage::liquids})
      .sprite(s_lava)
      .depth(-4000)
      .in(o_lava)
      .pureDraw();
  kinds.add<DoorButton>(o_buttonadvantage4)
      .depth(-10)
      .collides(o_player, &DoorButton::press)
      .field("button", &NumberedDevice::button);
  kinds.add<DoorLight>(o_dooradvantagelava).depth(2).field("button", &NumberedDevice::button);
  content.rooms.onEnter(r_boss4, enterArena);
}

}  // namespace zephlin
