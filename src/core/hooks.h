#pragma once

namespace zephlin {

class Game;

/// The few routines that an earlier folder calls in a later one. The folder that owns one fills it in.
struct Hooks {};

}  // namespace zephlin
