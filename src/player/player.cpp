/*
 * Runs the player's life: setting him up in a room, reading input, and passing each frame through
 * a fixed row of stages. `create` lays down defaults, lets the checkpoint override them and then
 * shows the result. `step` reads the input first, as the stages act on the key flags it leaves
 * behind. Colour is kept in `game.run` instead of the player, so `changeColor` has to refresh both
 * his sprite and the presence text. `addPlayer` registers him along with the kinds that belong to
 * him.
 */
#include "player/player.h"

#include <fmt/format.h>

#include "core/music.h"
#include "core/saves.h"
#include "platform/online/presence.h"
#include "player/colors.h"
#include "player/dead_player.h"
#include "player/effects.h"
#include "player/gun.h"
#include "player/pickups.h"
#include "player/touch_buttons.h"

namespace zephlin {
namespace {

constexpr double kWakingReach = 150;

// Expects a word starting with a lower-case ASCII letter, and raises it by arithmetic: `red` gives
// "Currently Red Color". The image name keeps the lower-case word.
void announceColor(Game& game) {
  const std::string_view word = familyOf(game.run.color).word;
  const char initial = static_cast<char>(word.front() - 'a' + 'A');
  game.presence().presence_set_small_image(word, fmt::format("Currently {}{} Color", initial, word.substr(1)));
}

void chooseStartColor(Game& game) {
  const bool customLevel = game.room().isAnyOf(r_leveleditor, r_customlevelworkshop);
  if (customLevel) game.editor.LESavedWinTime = 0;
  game.run.color = customLevel ? game.editor.defaultcolorLE : ColorCode::red;
}

// The cursor is hidden only past the check, so other modes and the editor keep the arrow that
// `create` has set.
void saveStoryProgress(Game& game) {
  if (game.mode.hardmode || game.mode.challenges || game.mode.endless || game.inEditor()) return;
  game.window.cursor = Cursor::hidden;
  scr_savegame(game);
}

void quietenMenus(Game& game) {
  musicandsoundvolumefix(game);
  for (Sound sound : {snd_explosionboss, m_mainmenu, m_funmodemusic}) game.audio.stop(sound);
}

/// A room's own start colour, set after his create handler has chosen red, so that it wins. A number that names no
/// colour changes nothing.
void setStartColor(Player& player, Game& game, const FieldValue& value) {
  const auto code = static_cast<int>(value.number);
  // The cast drops any fraction, so the comparison rejects such numbers: 2.5 becomes 2 and no
  // longer matches.
  if (code != value.number || code < static_cast<int>(ColorCode::red) || code > static_cast<int>(ColorCode::white))
    return;
  player.changeColor(game, static_cast<ColorCode>(code));
}

}  // namespace

// The order matters. Colour and ammunition get their defaults before `restoreCheckpoint`, which
// would otherwise be overwritten, and `announceColor` and `look.begin` follow it to show the final
// colour. The bindings are put in upper case before `keys_` is read from the controls.
void Player::create(Game& game) {
  game.hooks().scr_endlessruncheck(game);
  scr_loadsettings(game);
  game.window.cursor = Cursor::arrow;
  mask_index = s_playerred;
  image_speed = 0;
  onice = game.meets(*this, o_iceblock, 0, kSize);
  par_walktimer = kFramesToFirstDust * game.fpsfactor();

  chooseStartColor(game);
  game.run.gunammo = 0;
  game.run.gunammoinfinite = false;
  game.run.playermove = 0;
  restoreCheckpoint(game);
  announceColor(game);
  look.begin(game, asWearer(game));

  saveStoryProgress(game);
  quietenMenus(game);
  for (auto binding : {&Controls::controlsmoveright, &Controls::controlsmoveleft, &Controls::controlsjump})
    upperCaseBinding(game.controls.*binding);
  keys_ = scr_playercontrolsconfig(game, position());
  game.destroy(o_bulletleft);
  game.destroy(o_bulletright);
  takeBackCoin(game);
  setAlarm(0, game.scaledFrames(1));
}

// Zero, or `none` for the colour, means nothing was recorded, and each value is judged alone: an x
// of 320 with a y of 0 moves him sideways only. The gun comes last so that it appears at the
// restored position.
void Player::restoreCheckpoint(Game& game) {
  const Checkpoint& record = game.checkpoint;
  if (record.checkpointX != 0) x = record.checkpointX;
  if (record.checkpointY != 0) y = record.checkpointY;
  if (record.checkpointCOLOR != ColorCode::none) game.run.color = record.checkpointCOLOR;
  if (record.checkpointGRV != 0) grv = record.checkpointGRV;
  if (record.checkpointAMMO != 0) game.run.gunammo = record.checkpointAMMO;
  if (record.checkpointGUN) game.create(o_gunequipped, position());
}

/// The room's own code may have given him another colour since he was created.
void Player::roomStart(Game& game) { scr_changecolorplayervx(game, asWearer(game)); }

void Player::step(Game& game) {
  if (game.paused()) {
    // Read again during the pause, so keys changed meanwhile are in force when play resumes.
    keys_ = scr_playercontrolsconfig(game, position());
    // The engine would otherwise keep moving him in flight; after a pause he therefore starts
    // again from rest.
    speed = 0;
    key_interact = false;  // The gun and the spirals go on reading it.
    return;
  }
  readInput(game);
  ghostWalk(game);
  if (game.exists(o_hatshopmenu)) return;

  // `breathe` stands before `travel` because it sets the water divisor, and wrapping and portals
  // come after it because they judge the place he has moved to.
  static constexpr std::array kStages{
      &Player::obeyRestartKey,   &Player::breathe,     &Player::travel,        &Player::fallIntoVoid,
      &Player::showOff,          &Player::wrapAround,  &Player::usePortals,    &Player::shoot,
      &Player::obeyContactRules, &Player::leaveByDoor, &Player::obeyDebugKeys, &Player::wakeSurroundings,
  };
  // A stage may end his life, so this is asked before each one and the rest of the frame is
  // dropped.
  for (auto stage : kStages)
    if (alive()) (this->*stage)(game);
}

void Player::readInput(Game& game) {
  usedSpiral_ = ColorCode::none;
  if (game.machine.touchDevice) {
    key_left = touchButtonDown(game, o_buttonleftandroid);
    key_right = touchButtonDown(game, o_buttonrightandroid);
    key_jump = touchButtonDown(game, o_buttonjumpandroid);
    key_interact = key_interact_h = touchButtonDown(game, o_buttoninteractandroid);
    key_restart = touchButtonDown(game, o_buttonrestartandroid);
    return;
  }
  const auto held = [&](int key, PadButton button) { return game.input.held(key) || game.input.held(button); };
  const auto pressed = [&](int key, PadButton button) { return game.input.pressed(key) || game.input.pressed(button); };
  key_left = held(keys_.left, PadButton::left);
  key_right = held(keys_.right, PadButton::right);
  // With a double jump in store the key must be pressed anew; if holding were enough, the press
  // that left the ground would spend it in the air at once. `climb` reads the same flag.
  key_jump = doublejump ? pressed(keys_.jump, PadButton::face1) : held(keys_.jump, PadButton::face1);
  key_interact = pressed(keys_.interact, PadButton::shoulderRight);
  key_interact_h = held(keys_.interact, PadButton::shoulderRight);
  key_restart = game.input.held(keys_.restart);
}

void Player::obeyRestartKey(Game& game) {
  if (!key_restart || game.room().isAnyOf(r_theend, r_easteregg1)) return;
  game.tally(&Statistics::totalrestartdeaths);
  death(game);
}

void Player::obeyDebugKeys(Game& game) {
  if (!game.machine.debug) return;
  const bool next = game.input.pressed('N'), previous = game.input.pressed('P');
  if (game.mode.endless && (next || previous)) game.hooks().randomlevel(game);
  if (!game.mode.endless && next) game.gotoNextRoom();
  if (!game.mode.endless && previous) game.gotoPreviousRoom();
  if (game.input.pressed('M')) game.audio.stopAll();
}

// Runs as the last stage, so the area is centred on where he ends up after moving, wrapping and
// teleporting.
void Player::wakeSurroundings(Game& game) {
  if (game.settings.biglevelperfsettings > 0) game.activate(Rect::around(position(), kWakingReach));
}

// `game.run.color` must be set first, since `announceColor` reads it. The grace given to
// `passblockcooldown` is counted down by `travel`, one per step whatever the frame rate.
void Player::changeColor(Game& game, ColorCode color) {
  game.run.color = color;
  passblockcooldown = kPassBlockGrace;
  scr_changecolorplayervx(game, asWearer(game));
  announceColor(game);
}

void addPlayer(GameContent& content) {
  auto player = content.kinds.add<Player>(o_player)
                    .sprite(s_playerred)
                    .depth(1)
                    .field("vsp", &Player::vsp)
                    .field("grv", &Player::grv)
                    .field("onice", &Player::onice)
                    .field("color", setStartColor)
                    .field("jumptestdebug", &Player::jumptestdebug);
  addPlayerTouches(player);
  content.hooks.playerWalkSpeed = [](Game& game) { return thePlayer(game)->walksp; };
  addDeadPlayers(content.kinds);
  addEffects(content.kinds);
  addGun(content.kinds);
  addPersonalPickups(content.kinds);
  addTouchButtons(content.kinds);
}

}  // namespace zephlin
