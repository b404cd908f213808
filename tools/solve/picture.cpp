/*
 * Draws a room as a PNG with the route through it. A route holds inputs, so trace plays it again
 * in a Harness of its own and notes where the player was; savePicture draws the room from a second
 * one, puts the marks on a separate list and joins both before rendering. Without a winning route,
 * the places visited and the best try are drawn instead.
 */
#include "solve/picture.h"

#include "platform/graphics/draw_list.h"
#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr double kCell = 32;
/// A longer step than this is a portal or a wrap, and is not drawn.
constexpr double kLongestStep = 64;

std::vector<Sighting> trace(Room room, const Variant& variant, const Route& route) {
  Harness run;
  begin(run, room, variant);
  std::vector<Sighting> path;
  play(run.game, route, Judge(run.game, variant), [&](Game& game) {
    if (const Steered player = steered(game, variant.racer)) path.push_back({player.centre, player.color});
  });
  return path;
}

void drawPath(Canvas& canvas, const std::vector<Sighting>& path) {
  // The outlines come first as a whole; drawn segment by segment, the black of a later stretch
  // would cover the colour of an earlier one at crossings.
  for (bool outline : {true, false})
    for (std::size_t i = 1; i < path.size(); ++i) {
      canvas.color = outline ? c_black : familyOf(path[i].color).tint;
      if (distanceBetween(path[i - 1].centre, path[i].centre) < kLongestStep)
        canvas.line(path[i - 1].centre, path[i].centre, outline ? 6 : 3);
    }
}

void drawRuler(Canvas& canvas, Vec2 size) {
  canvas.font = fnt_death;
  canvas.color = c_gray;
  canvas.align(HAlign::center, VAlign::middle);
  const TextStyle small{.xscale = 0.7, .yscale = 0.7};
  for (int column = 0; column * kCell < size.x; column += 2)
    canvas.text((column + 0.5) * kCell, 8, std::to_string(column), small);
  // Starts at 2, since the number of row 0 at (8, 16) would run into that of column 0 at (16, 8).
  for (int row = 2; row * kCell < size.y; row += 2) canvas.text(8, (row + 0.5) * kCell, std::to_string(row), small);
}

}  // namespace

void savePicture(Room room, const Variant& variant, const SearchResult& result, const std::string& path) {
  Harness run;
  begin(run, room, variant);
  const Vec2 size = run.game.roomSize();
  DrawList list, marks;
  run.game.frameWholeRoom(1.0 / variant.rate, list);

  Canvas canvas(run.game.assets());
  canvas.beginFrame(&marks, c_black);
  canvas.lookAt({0, 0, size.x, size.y});
  if (!result.route)
    for (const Sighting& sighting : result.visited) {
      canvas.color = familyOf(sighting.color).tint;
      canvas.circle(sighting.centre, 2.5);
    }
  drawPath(canvas, trace(room, variant, result.route.value_or(result.bestTry)));
  drawRuler(canvas, size);

  for (draw::Command& command : marks.commands) {
    // A text command points into its own list's texts. If the room has 5, index 2 becomes 7; this
    // has to happen before the texts are joined below, which changes the size.
    if (auto* text = std::get_if<draw::Text>(&command)) text->index += list.texts.size();
    list.commands.push_back(command);
  }
  list.texts.insert(list.texts.end(), marks.texts.begin(), marks.texts.end());
  savePng(run.renderer().render(list, {static_cast<int>(size.x), static_cast<int>(size.y)}), path);
}

}  // namespace zephlin
