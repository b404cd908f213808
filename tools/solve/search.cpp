/*
 * Searches for a winning route by playing holds of keys on copies of a game, with one `Beam` for
 * each width it tries. Every attempt runs on a single scratch game and leaves behind a small
 * `Candidate`. Those chosen for a moment are played again from their parent and kept as nodes to
 * go on from. This relies on the same hold from the same game giving the same result. The steps of
 * the chosen ones form chains, from which the route is read backwards.
 */
#include "solve/search.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr int kNoStep = -1;
// By default the widths are 30, 120 and 480, as the next would pass 500.
constexpr int kWidening = 4;

/// Takes away what only serves the eye, so that copies are quicker to make and run.
void strip(Game& game) {
  game.settings.stars = game.settings.whiteblock = game.settings.playerpar = 0;
  game.settings.itempar = false;
  for (Kind kind : {o_anybackgroundblock, o_star, o_narrator, o_musicdistortion, o_fadein, o_lightbeamspawner})
    for (Instance* instance : game.all(kind)) game.destroySilently(*instance);
}

// Looks for anything a jump could act on, so that `expand` can leave out attempts with a jump that
// has no use.
bool jumpCouldMatter(Game& game, const Steered& steered) {
  const Body& body = *steered.body;
  return steered.doublejump || steered.zerogrv || onSolidGround(game, body) ||
         game.meets(body, o_onewayupblock, 0, 1) || game.meets(body, o_ladder) || game.meets(body, o_playerMU, 0, 1);
}

bool interactCouldMatter(Game& game, const Steered& steered) {
  constexpr double kSpiralReach = 16;
  return steered.zerogrv || steered.armed || std::ranges::any_of(kColors, [&](const ColorFamily& color) {
           return game.distance(*steered.body, color.spiral) < kSpiralReach;
         });
}

bool hasFooting(Game& game, const Body& player, double dx) {
  const auto bears = [&](Kind ground) { return game.meets(player, ground, dx, 1); };
  return std::ranges::any_of(kSolids, bears) || bears(o_onewayupblock);
}

/// Whether the coming frame leaves a person too little room for error. `wasFalling` is of the frame before.
bool cutsItFine(Game& game, const Steered& steered, Keys held, bool wasFalling) {
  const Body& player = *steered.body;
  constexpr double kClearance = 4;
  constexpr double kLedge = 10;
  for (Vec2 shift : {Vec2{kClearance, 0}, {-kClearance, 0}, {0, kClearance}, {0, -kClearance}})
    if (game.meets(player, o_hazard, shift.x, shift.y)) return true;
  // With `vsp` at 0, having fallen the frame before means a landing, and a held jump means a
  // take-off. Either is too fine when there is ground below him but not also 10 to both sides.
  const bool leavesOrLands = wasFalling || (held & keys::jump);
  return leavesOrLands && !steered.zerogrv && player.vsp == 0 && hasFooting(game, player, 0) &&
         !(hasFooting(game, player, kLedge) && hasFooting(game, player, -kLedge));
}

std::uint64_t hashOf(std::uint64_t hash, std::initializer_list<double> values) {
  // Rounding down puts near values in one bucket, and the caller's divisor sets its size: with x /
  // 3, 99 and 101 both give 33, and 102 gives 34. Multiplying instead keeps small fractions apart.
  for (double value : values) hash = hashWith(hash, static_cast<std::int64_t>(std::floor(value)));
  return hash;
}

/// A beam search. Games are kept by the frame they have reached; of those for one frame, some go on because they look
/// best, some because they look best among those that stand safely, and some because they are somewhere new.
class Beam {
 public:
  Beam(const Judge& judge, Guide& guide, const SearchLimits& limits, int width, bool fine)
      : judge_(judge), guide_(guide), limits_(limits), width_(width), racer_(judge.racer()) {
    // In a fine search the full hold is two short ones, so that moments still line up. A shortest
    // hold of 7 gives 4 and 8, and holding on for 4 more makes 12. A short hold of 0 marks a
    // coarse search.
    shortHold_ = fine ? (limits.shortestHold + 1) / 2 : 0;
    fullHold_ = fine ? 2 * shortHold_ : limits.shortestHold;
  }

  SearchResult run(const Game& start) {
    scratch_.emplace(start);
    strip(*scratch_);
    expand(std::make_shared<Node>(Node{keep(), kNoStep, 0, keys::none}), 0);
    const double rate = start.window.rate;
    while (!result_.route && !waiting_.empty()) {
      // The map hands out the earliest frame first. Holds last at least a frame, so nothing can be
      // added to a moment once it has been taken.
      auto entry = waiting_.extract(waiting_.begin());
      const int frame = entry.key();
      if (frame > limits_.longestSeconds * rate || frame > lastNews_ + limits_.patienceSeconds * rate) break;
      for (const Candidate& chosen : choose(entry.mapped(), frame))
        if (!result_.route) expand(realise(chosen), frame);
    }
    result_.bestTry = routeTo(bestStep_);
    return std::move(result_);
  }

 private:
  struct Step {
    int before;
    Hold hold;
  };
  struct Node {
    std::shared_ptr<Game> game;
    int step;
    int progress;
    Keys keys;
  };
  /// A game that was played and thrown away; it is played again if it is chosen.
  struct Candidate {
    // Keeps the parent's game alive until the last candidate that needs it is gone.
    std::shared_ptr<Node> parent;
    Hold hold;
    double cost;
    std::uint64_t state;   ///< Equal for games that are as good as the same.
    std::uint64_t region;  ///< Equal for games in about the same place and stage.
    bool standing;
    Sighting sighting;
  };

  /// Moves the scratch game into one that lasts, reusing the memory of those that are no longer needed.
  std::shared_ptr<Game> keep() {
    std::unique_ptr<Game> game;
    if (spare_.empty()) {
      game = std::make_unique<Game>(*scratch_);
    } else {
      game = std::move(spare_.back());
      spare_.pop_back();
      *game = *scratch_;
    }
    // The deleter puts the game back among the spares instead of freeing it. It holds `this`, so
    // the beam must stay where it is and outlive its games.
    return {game.release(), [this](Game* done) { spare_.emplace_back(done); }};
  }

  /// Plays `hold` from `node` on the scratch game, cutting it short where the game is decided.
  Outcome advance(const Node& node, Hold& hold, int& progress, bool* jumpMatters = nullptr) {
    Game& game = *scratch_ = *node.game;
    progress = node.progress;
    // Checks the take-off before the first frame, while he still stands on the ground he leaves.
    if (limits_.careful && cutsItFine(game, steered(game, racer_), hold.keys, false)) return Outcome::lost;
    press(game, hold.keys, racer_);
    for (int frame = 1; frame <= hold.frames; ++frame) {
      const Steered before = steered(game, racer_);
      if (jumpMatters && !*jumpMatters) *jumpMatters = jumpCouldMatter(game, before);
      const bool falling = before.body->vsp > 2;
      runFrame(game);
      if (const Outcome outcome = judge_(game); outcome != Outcome::playing) {
        // The hold ends on the deciding frame, so a winning route has nothing after the win.
        hold.frames = frame;
        return outcome;
      }
      const Steered after = steered(game, racer_);
      if (!after || guide_.forbids(game)) return Outcome::lost;
      if (limits_.careful && cutsItFine(game, after, hold.keys, falling)) return Outcome::lost;
      guide_.observe(game, progress);
    }
    return Outcome::playing;
  }

  void expand(const std::shared_ptr<Node>& node, int frame) {
    const bool interacts = interactCouldMatter(*node->game, steered(*node->game, racer_));
    for (Keys way : {keys::right, keys::left, keys::none})
      for (Keys use : {keys::none, keys::interact}) {
        if (use && !interacts) continue;
        bool jumpMatters = false;
        // The attempt without a jump goes first, and tells whether a jump could have mattered in
        // any of its frames. If not, its twin with the jump is left out.
        attempt(node, {static_cast<Keys>(way | use), fullHold_}, frame, &jumpMatters);
        if (jumpMatters) attempt(node, {static_cast<Keys>(way | use | keys::jump), fullHold_}, frame);
      }
    // The same keys held on for half the time let a change of input come between two full holds.
    // The root has no keys to hold on to.
    if (shortHold_ > 0 && node->step != kNoStep) attempt(node, {node->keys, shortHold_}, frame);
  }

  void attempt(const std::shared_ptr<Node>& node, Hold hold, int frame, bool* jumpMatters = nullptr) {
    if (result_.route) return;
    int progress = 0;
    const Outcome outcome = advance(*node, hold, progress, jumpMatters);
    if (outcome == Outcome::won) {
      result_.route = routeTo(node->step);
      result_.route->append(hold);
    } else if (outcome == Outcome::playing) {
      waiting_[frame + hold.frames].push_back(describe(node, hold, progress));
    }
  }

  Candidate describe(const std::shared_ptr<Node>& parent, Hold hold, int progress) {
    Game& game = *scratch_;
    const auto [cost, stage] = guide_.estimate(game, progress);
    const Steered s = steered(game, racer_);
    const Body& p = *s.body;
    const bool standing = !s.zerogrv && p.vsp >= 0 && (onSolidGround(game, p) || game.meets(p, o_onewayupblock, 0, 1));
    const std::uint64_t kind =
        hashOf(stage, {static_cast<double>(s.color), p.grv * 1000, s.walksp * 10, s.doublejump * 1.0,
                       game.count(o_enemyplayer) * 1.0, game.count(o_anyblock) * 1.0});
    // A key that is already down is part of the state where it can count: interact in any case,
    // jump with `doublejump`.
    const Keys fresh = hold.keys & (s.doublejump ? keys::jump | keys::interact : keys::interact);
    const std::uint64_t state =
        hashOf(kind, {p.x / 3, p.y / 3, p.vsp, s.onice ? s.realwalk * 3 * s.facing : 0, p.direction / 8, p.speed * 4,
                      fresh * 1.0, (game.count(o_playerbullet) + game.count(o_playerbulletMU)) * 1.0,
                      s.armed ? s.facing * 1.0 : 0});
    // Much coarser than the state: places 32 apart, and standing, rising or falling. It serves to
    // spread the beam and to tell what is new.
    const std::uint64_t region =
        hashOf(kind, {s.centre.x / 32, s.centre.y / 32, standing ? 2 : sign(p.vsp), p.direction / 60});
    return {parent, hold, cost, state, region, standing, {s.centre, s.color}};
  }

  std::vector<Candidate> choose(std::vector<Candidate>& all, int frame) {
    // Sorting comes before removing doubles, so the cheapest of those with equal states is the one
    // that stays.
    std::ranges::stable_sort(all, {}, &Candidate::cost);
    std::unordered_set<std::uint64_t> states;
    std::erase_if(all, [&](const Candidate& candidate) { return !states.insert(candidate.state).second; });

    std::vector<Candidate> chosen;
    std::unordered_map<std::uint64_t, int> crowd;
    // Widths of 30, 120 and 480 allow 2, 4 and 10 games in a region.
    const int mostInRegion = 2 + width_ / 60;
    const auto take = [&](std::size_t upTo, auto wanted) {
      for (Candidate& candidate : all) {
        if (chosen.size() >= upTo) break;
        // A candidate that was taken has been moved from, which leaves its parent null and keeps
        // later rounds from taking it again.
        if (!candidate.parent || !wanted(candidate) || crowd[candidate.region] >= mostInRegion) continue;
        ++crowd[candidate.region];
        chosen.push_back(std::move(candidate));
        note(chosen.back(), frame);
      }
    };
    // A fine search has about twice as many moments, so each gets half the width.
    const std::size_t width = shortHold_ > 0 ? width_ / 2 : width_;
    // The limits are running totals. At a width of 30, the first 12 are the cheapest, standing
    // ones fill up to 15, and the rest go to the least visited regions, from never seen to seen
    // fewer than 200 times.
    take(width * 4 / 10, [](const Candidate&) { return true; });
    take(width * 5 / 10, [](const Candidate& candidate) { return candidate.standing; });
    for (int seen : {1, 3, 10, 40, 200})
      take(width, [&](const Candidate& candidate) { return visits_[candidate.region] < seen; });
    return chosen;
  }

  void note(const Candidate& chosen, int frame) {
    // A region counts as news the first time it is chosen, which puts off the end of the search's
    // patience.
    if (visits_[chosen.region]++ > 0) return;
    lastNews_ = frame;
    result_.visited.push_back(chosen.sighting);
  }

  std::shared_ptr<Node> realise(Candidate chosen) {
    int progress = 0;
    // The candidate kept no game, so its hold is played again to get one, along with its progress.
    advance(*chosen.parent, chosen.hold, progress);
    steps_.push_back({chosen.parent->step, chosen.hold});
    const int step = static_cast<int>(steps_.size()) - 1;
    if (chosen.cost < bestCost_) bestCost_ = chosen.cost, bestStep_ = step;
    return std::make_shared<Node>(Node{keep(), step, progress, chosen.hold.keys});
  }

  Route routeTo(int step) const {
    std::vector<Hold> backwards;
    for (; step != kNoStep; step = steps_[step].before) backwards.push_back(steps_[step].hold);
    Route route;
    for (const Hold& hold : backwards | std::views::reverse) route.append(hold);
    return route;
  }

  const Judge& judge_;
  Guide& guide_;
  SearchLimits limits_;
  int width_;
  int racer_;
  int fullHold_;
  int shortHold_;  ///< In a fine search, the same keys may also be held on for this long.

  std::optional<Game> scratch_;
  // Must be declared before `waiting_`: members are destroyed in reverse, and the games that
  // `waiting_` lets go come back here.
  std::vector<std::unique_ptr<Game>> spare_;
  std::map<int, std::vector<Candidate>> waiting_;
  std::vector<Step> steps_;
  std::unordered_map<std::uint64_t, int> visits_;
  int lastNews_ = 0;
  double bestCost_ = World::kFarAway;
  int bestStep_ = kNoStep;
  SearchResult result_;
};

}  // namespace

SearchResult search(const Game& start, const Judge& judge, Guide& guide, const SearchLimits& limits) {
  SearchResult result;
  // Widths beyond the first are searched finely, and so is a first one of 100 or more. When all
  // fail, the result is that of the last.
  for (int width = limits.narrowest; !result.route && width <= limits.widest; width *= kWidening)
    result = Beam(judge, guide, limits, width, width > limits.narrowest || width >= 100).run(start);
  return result;
}

}  // namespace zephlin
