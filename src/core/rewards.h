#pragma once

#include <string_view>

namespace zephlin {

class Game;

/// Sets a Steam achievement unless Steam reports it achieved. Cheats are the caller's concern.
void grantAchievement(Game& game, std::string_view name);

/// Pays `base` times the live multiplier, rounded down, and returns what was paid. It saves nothing.
double creditaward(Game& game, double base);

enum class ScoreUpload { skip, send };

/// Settles an endless run, once however often it is called: the record (with its board and skin), the credits, and
/// their files. The record it replaced stays in `endlessrun.previousrecord`.
void endlessrunend(Game& game, ScoreUpload upload);

}  // namespace zephlin
