/*
 * Turns a room into a grid and estimates, for each cell and player colour, the cost of getting to
 * given targets. The constructor marks the cells kind by kind, later marks changing earlier ones,
 * and then spreads how far jumps reach. From this distancesTo searches backwards from the targets,
 * and read looks up a point in the field it returns. Dyes, portals and key blocks are taken from
 * the game at each call of distancesTo, so a field is out of date once they change.
 */
#include "solve/chart.h"

#include <algorithm>
#include <queue>

#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

// Opposite moves differ only in the lowest bit, so move ^ 1 turns one round. kMoves must keep the
// same order.
enum Move { toLeft, toRight, toUp, toDown };
constexpr Vec2 kMoves[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

constexpr std::uint8_t kEveryone = 0b11111;
// Also the ceiling of the search: fields start at this value and only smaller distances are taken,
// so a path that costs 1500 or more counts as none.
constexpr float kUnreachable = 1500;
// A toll and not a ban, so a path may still cross a deadly cell when the way round costs more.
constexpr float kDeadlyToll = 60;
constexpr float kBreakingToll = 6;
constexpr int kJumpHeight = 3;
constexpr int kJumpSpread = 3;

constexpr std::uint8_t bitOf(ColorCode color) { return 1 << static_cast<int>(color); }

/// Who survives touching a block of that colour.
constexpr std::uint8_t friendsOf(ColorCode color) {
  return color == ColorCode::white ? kEveryone : bitOf(color) | bitOf(ColorCode::white);
}

}  // namespace

template <class Change>
void Chart::mark(Game& game, Kind kind, Change change) {
  // Boxes wholly outside the room are left out, because indexAt would pull them onto the edge
  // cells.
  const Rect room{0, 0, columns_ * kCell, rows_ * kCell};
  for (const Instance* instance : game.all(kind))
    if (const Rect box = game.bounds(*instance); box.overlaps(room))
      for (Vec2 cell : cellsOf(box)) change(cells_[indexAt(cell)]);
}

Chart::Chart(Game& game, double grv)
    : columns_(static_cast<int>(std::ceil(game.roomSize().x / kCell))),
      rows_(static_cast<int>(std::ceil(game.roomSize().y / kCell))),
      wraps_(game.exists(o_blockwrapleft) || game.exists(o_blockwrapright)),
      floats_(game.exists(o_zerogravity) || game.exists(o_gravity01) || game.exists(o_gravity05) ||
              grv < gravity::normal),
      cells_(columns_ * rows_) {
  for (Kind solid : {o_anyblock, o_shooter, o_shooterright, o_rocketlauncher, o_rocketlauncherright})
    mark(game, solid, [](Cell& cell) { cell.wall = true, cell.bears = kEveryone; });
  for (const ColorFamily& color : kColors) {
    // Assigned and not merged, so that it narrows a cell already marked as bearing everyone.
    mark(game, color.block, [&](Cell& cell) { cell.bears = friendsOf(color.code); });
    mark(game, color.passBlock,
         [&](Cell& cell) { cell.deadlyTo = kEveryone & ~(bitOf(color.code) | bitOf(ColorCode::white)); });
  }
  for (Kind brittle : {o_redblockbreakable, o_yellowblockbreakable, o_greenblockbreakable, o_blueblockbreakable,
                       o_whiteblockbreakable, o_box, o_boxwithammo, o_boxwithinfiniteammo})
    mark(game, brittle, [](Cell& cell) { cell.wall = false, cell.toll = kBreakingToll; });
  for (Kind deadly : {o_allspikes, o_deathblock, o_lava})
    mark(game, deadly, [](Cell& cell) { cell.deadlyTo = kEveryone; });
  // Has to follow the deadly marks above, since it clears them.
  for (Kind passing : {o_allvertspikes, o_allhorispikes}) mark(game, passing, [](Cell& cell) { cell.deadlyTo = 0; });
  for (Kind lift : {o_ladder, o_doublejumpitem})
    mark(game, lift, [](Cell& cell) { cell.bears = cell.reach = kEveryone; });
  mark(game, o_onewayupblock, [](Cell& cell) { cell.bears = kEveryone, cell.barredMove = toDown; });
  mark(game, o_onewaydownblock, [](Cell& cell) { cell.barredMove = toUp; });
  mark(game, o_onewayleftblock, [](Cell& cell) { cell.barredMove = toRight; });
  mark(game, o_onewayrightblock, [](Cell& cell) { cell.barredMove = toLeft; });
  // Platforms stop at walls, so these must be final by now, and the reach is worked out from
  // everything marked before it.
  markPlatforms(game);
  spreadReach();
}

/// A platform bears anywhere between the walls it shuttles between.
void Chart::markPlatforms(Game& game) {
  for (const ColorFamily& color : kColors)
    for (const Instance* platform : game.all(color.platform))
      for (int way : {-1, 1})
        for (Vec2 cell = game.bounds(*platform).centre() * (1 / kCell); cell.x >= 0 && cell.x < columns_;
             cell.x += way) {
          if (cells_[indexAt(cell)].wall) break;
          cells_[indexAt(cell)].bears |= friendsOf(color.code);
        }
}

// For each floor cell, finds the colours that can stand in the cell above: no wall there, and
// nothing deadly to them. They reach four rows, counting the one they stand in, and seven columns:
// from a floor in row 10, rows 9 to 6. Walls in between are not considered. Row 0 has nothing
// above it and is skipped.
void Chart::spreadReach() {
  for (int index = columns_; index < std::ssize(cells_); ++index) {
    const Cell& above = cells_[index - columns_];
    const ColorSet standing = above.wall ? 0 : cells_[index].bears & ~above.deadlyTo;
    for (int up = 1; standing != 0 && up <= kJumpHeight + 1; ++up)
      for (int across = -kJumpSpread; across <= kJumpSpread; ++across)
        cells_[indexAt({static_cast<double>(index % columns_ + across), static_cast<double>(index / columns_ - up)})]
            .reach |= standing;
  }
}

// Takes cell units and clamps to the room: with 32 columns and at least three rows, (40.7, 2.9)
// becomes column 31 of row 2, index 95.
int Chart::indexAt(Vec2 cell) const {
  const auto within = [](double value, int count) { return static_cast<int>(std::clamp(value, 0.0, count - 1.0)); };
  return within(cell.y, rows_) * columns_ + within(cell.x, columns_);
}

std::vector<Vec2> Chart::cellsOf(const Rect& area) const {
  // The box is shrunk so that slightly overlapping a cell does not mark it. The margin is 6, or a
  // third of a smaller side: a 12 by 40 box gets 4.
  const Rect core = area.grown(-std::min({6.0, area.width() / 3, area.height() / 3}));
  std::vector<Vec2> found;
  const int first = indexAt(Vec2{core.left, core.top} * (1 / kCell)),
            last = indexAt(Vec2{core.right, core.bottom} * (1 / kCell));
  for (int row = first / columns_; row <= last / columns_; ++row)
    for (int column = first % columns_; column <= last % columns_; ++column)
      found.push_back({static_cast<double>(column), static_cast<double>(row)});
  return found;
}

/// -1 beyond the room.
int Chart::neighbour(int index, int move) const {
  int column = index % columns_ + static_cast<int>(kMoves[move].x);
  const int row = index / columns_ + static_cast<int>(kMoves[move].y);
  // Adding columns_ first keeps the remainder from being negative: with 20 columns, -1 becomes 19.
  // Rows do not wrap.
  if (wraps_) column = (column + columns_) % columns_;
  return column < 0 || column >= columns_ || row < 0 || row >= rows_ ? -1 : row * columns_ + column;
}

// The price of entering a cell. Going sideways into a breakable cell within reach costs 6 + 1 = 7;
// going up into a deadly one out of reach costs 60 + 25 = 85 unless the room floats.
float Chart::costOf(int to, int move, int color) const {
  const Cell& cell = cells_[to];
  if (cell.wall || cell.barredMove == move) return kUnreachable;
  const float tolls = cell.toll + (cell.deadlyTo >> color & 1 ? kDeadlyToll : 0);
  if (move == toDown) return tolls + 0.5f;
  if (cell.reach >> color & 1) return tolls + 1;
  return tolls + (floats_ ? 1.5f : move == toUp ? 25 : 6);
}

Chart::Field Chart::distancesTo(Game& game, const std::vector<Waypoint>& targets) const {
  std::vector<int> dye(cells_.size(), -1), portalTwin(cells_.size(), -1);
  std::vector<bool> shut(cells_.size());
  const auto cellOf = [&](const Instance* instance) { return indexAt(game.bounds(*instance).centre() * (1 / kCell)); };
  for (const ColorFamily& color : kColors)
    for (Kind kind : {color.item, color.spiral})
      for (const Instance* source : game.all(kind)) dye[cellOf(source)] = static_cast<int>(color.code);
  for (Kind kind : {o_lockedblock, o_unlockedblock})
    for (const Instance* block : game.all(kind)) shut[cellOf(block)] = keyBlockClosed(game, kind);
  if (game.exists(o_portalpurpleopen) && game.exists(o_portalpurpleclosed)) {
    const int entrance = cellOf(game.first(o_portalpurpleopen)), exit = cellOf(game.first(o_portalpurpleclosed));
    portalTwin[entrance] = exit;
    portalTwin[exit] = entrance;
  }

  // Dijkstra's algorithm, backwards from the targets.
  Field field(cells_.size() * kColorCount, kUnreachable);
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
  const auto offer = [&](int cell, int color, float distance) {
    if (distance < field[cell * kColorCount + color])
      open.emplace(field[cell * kColorCount + color] = distance, cell * kColorCount + color);
  };
  for (const Waypoint& target : targets)
    for (int color = 0; color < kColorCount; ++color)
      if (target.color == ColorCode::none || static_cast<int>(target.color) == color)
        offer(indexAt(target.cell), color, 0);

  while (!open.empty()) {
    const auto [distance, node] = open.top();
    open.pop();
    // A cheaper way was found after this entry was queued, so it is out of date.
    if (distance > field[node]) continue;
    const int cell = node / kColorCount, color = node % kColorCount;
    // Whatever colour a player arrives in, he leaves a dye in its colour. Backwards, a red dye at
    // distance 10 for red therefore offers 11 to the other colours in that cell.
    if (dye[cell] == color)
      for (int before = 0; before < kColorCount; ++before) offer(cell, before, distance + 1);
    if (portalTwin[cell] >= 0) offer(portalTwin[cell], color, distance + 1);
    // The move leads into this cell, so the player comes from the opposite side: for toRight, from
    // the left neighbour.
    for (int move : {toLeft, toRight, toUp, toDown})
      if (const int from = neighbour(cell, move ^ 1); from >= 0 && !cells_[from].wall)
        offer(from, color, distance + costOf(cell, move, color) + (shut[cell] ? kDeadlyToll : 0));
  }
  return field;
}

/// The least over the cells that the player's body reaches into, plus the way to that cell's middle.
double Chart::read(const Field& field, Vec2 point, ColorCode color) const {
  const Vec2 at = point * (1 / kCell);
  // Caps the result at 1501, even when none of the four corners has a way to a target.
  double least = kUnreachable + 1;
  for (double dx : {-0.45, 0.45})
    for (double dy : {-0.45, 0.45}) {
      const int index = indexAt(at + Vec2{dx, dy});
      const Vec2 middle{index % columns_ + 0.5, index / columns_ + 0.5};
      least = std::min(least, field[index * kColorCount + static_cast<int>(color)] + 0.9 * distanceBetween(at, middle));
    }
  return least;
}

}  // namespace zephlin
