#pragma once

#include <optional>

#include "multiplayer/lobby.h"

namespace zephlin {

/// A control of the lobby that slides, a fifth of the way each frame, to where the current phase wants it.
class SlidingControl : public Instance {
 public:
  /// Where it stands in each phase; a target of nothing is its placed x.
  struct Targets {
    std::optional<double> count, configuration, minigame;
  };

  explicit SlidingControl(Targets targets) : targets_(targets) {}

  void create(Game&) override { originalx = x; }
  void step(Game& game) override { slide(game); }

  double originalx = 0;

 protected:
  void slide(Game& game) { ease(x, target(game.lobby), kSlideWeight * game.fpsfactor()); }

 private:
  static constexpr double kSlideWeight = 0.2;

  double target(const Lobby& lobby) const {
    switch (lobbyPhase(lobby)) {
      case LobbyPhase::count: return targets_.count.value_or(originalx);
      case LobbyPhase::configuration: return targets_.configuration.value_or(originalx);
      case LobbyPhase::minigame: return targets_.minigame.value_or(originalx);
    }
    return originalx;
  }

  Targets targets_;
};

/// An arrow that moves the current player's value one step, up to its limit on the current tab. It is dim at the limit.
class StepArrow : public SlidingControl {
 public:
  StepArrow(Targets targets, int step) : SlidingControl(targets), step_(step) { image_speed = 0; }

  void step(Game& game) override {
    slide(game);
    if (configuredIndex(game.lobby)) image_alpha = atLimit(game) ? 0.5 : 1;
    react(game);
  }
  void mousePressed(Game& game, MouseButton button) override {
    if (button == MouseButton::left) move(game);
  }

 protected:
  virtual int& value(Game& game, std::size_t player) = 0;
  virtual int limit(const Game& game) const = 0;
  /// What its keys do, each frame.
  virtual void react(Game&) {}

  bool atLimit(Game& game) {
    const auto player = configuredIndex(game.lobby);
    return player && value(game, *player) == limit(game);
  }
  bool canMove(Game& game) { return !game.lobby.chooseminigameMU && configuredIndex(game.lobby) && !atLimit(game); }
  void move(Game& game) {
    if (canMove(game)) value(game, *configuredIndex(game.lobby)) += step_;
  }

  int step_;
};

}  // namespace zephlin
