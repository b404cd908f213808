#pragma once

namespace zephlin {

class Kinds;

/// The banners of a step in the Endless Run's difficulty, and the picture of the difficulty.
void addDifficultyPictures(Kinds& kinds);

}  // namespace zephlin
