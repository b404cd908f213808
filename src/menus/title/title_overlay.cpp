/*
 * Runs the title screen's small print. create sends the player count requests, sets the presence
 * and window caption and picks the splash, which then stays until the next create. Clicks reach
 * the splash in beginStep, and draw paints the version, the online state and then the splash,
 * whose draw also moves it on by a frame.
 */
#include "menus/title/title_overlay.h"

#include <fmt/format.h>

#include "menus/parts.h"
#include "platform/graphics/rich_text.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

constexpr Vec2 kVersionCorner{588, 128};
constexpr double kCountLeft = 32;
constexpr double kCountTop = 712;
constexpr double kMultiplierTop = 732;

void drawPlayerCount(Game& game) {
  Canvas& canvas = game.draw;
  const double players = game.online.playercount + game.online.playercountdemo;
  canvas.color = c_yellow;
  canvas.text(kCountLeft, kCountTop, "Current Number of Gamers: " + (players == 0 ? "0 :(" : numberText(players)));
  // Zero or one player gets no multiplier line.
  if (players > 1)
    canvas.text(kCountLeft, kMultiplierTop, "CREDITS MULTIPLIER: " + numberText(game.online.creditsmultiplier) + "X");
}

void drawOfflineNotice(Canvas& canvas) {
  canvas.color = c_red;
  // Uses the multiplier's row, which is free because draw shows either the count or this notice.
  canvas.text(kCountLeft, kMultiplierTop, "NOT CONNECTED TO THE INTERNET");
}

}  // namespace

void TitleOverlay::create(Game& game) {
  requests_.send(game);
  game.presence().presence_set_large_image("icon_bigger", fmt::format("Version - {}", kVersion));
  game.presence().presence_set_details("In Main Menu");
  game.window.caption = fmt::format("Zephlin | {}", kVersion);
  splash = Splash(game, chooseSplash(game.machine.now, game.looks));
}

// This early, so that a press on a button which leaves the screen counts too.
void TitleOverlay::beginStep(Game& game) {
  if (game.input.pressed(MouseButton::left)) splash.click(game, game.mouse());
}

void TitleOverlay::draw(Game& game) {
  useFont(game.draw, fnt_death);
  draw_text_rich(game.draw, kVersionCorner.x, kVersionCorner.y, fmt::format("[wave]{}", kVersion), game.uptime());
  game.web().connected() ? drawPlayerCount(game) : drawOfflineNotice(game.draw);
  // A splash with no line to show sets no colour, so this keeps yellow or red from lingering.
  game.draw.color = c_white;
  splash.draw(game);
}

void addTitleOverlay(Kinds& kinds) { kinds.add<TitleOverlay>(o_version); }

}  // namespace zephlin
