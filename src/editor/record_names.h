/*
 * Shared names for the kinds and sprites of the level's settings and files, so that the buttons,
 * the dialogs and the code that registers them refer to the same things.
 */
#pragma once

#include "platform/name.h"

namespace zephlin {

// The kinds and pictures of the level's files and settings.
ZEPHLIN_NAME(Kind, o_LEDiamondMedal);
ZEPHLIN_NAME(Kind, o_LELevelExpand);
ZEPHLIN_NAME(Kind, o_LELoad);
ZEPHLIN_NAME(Kind, o_LEMusic);
ZEPHLIN_NAME(Kind, o_LEName);
ZEPHLIN_NAME(Kind, o_LESave);
ZEPHLIN_NAME(Kind, o_LEText);
ZEPHLIN_NAME(Kind, o_LEThumbnail);
ZEPHLIN_NAME(Kind, o_diamondmedalchangingLE);
ZEPHLIN_NAME(Kind, o_inputtext);
ZEPHLIN_NAME(Kind, o_leveleditorresetask);
ZEPHLIN_NAME(Kind, o_leveleditorsaveask);
ZEPHLIN_NAME(Kind, o_levelexpandmenuLE);
ZEPHLIN_NAME(Kind, o_levelreloadagain);
// Registered as a member of o_namelevelLE too, so NamingDialog compares its exact kind before
// drawing the naming question.
ZEPHLIN_NAME(Kind, o_namelevelwhenloadingLE);
ZEPHLIN_NAME(Kind, o_settimertodiamondtimeLE);

ZEPHLIN_NAME(Sprite, s_LEDiamondMedal);
ZEPHLIN_NAME(Sprite, s_LELoad);
ZEPHLIN_NAME(Sprite, s_LEMusic);
ZEPHLIN_NAME(Sprite, s_LEName);
ZEPHLIN_NAME(Sprite, s_LEResizeLevel);
ZEPHLIN_NAME(Sprite, s_LESave);
ZEPHLIN_NAME(Sprite, s_LEText);
ZEPHLIN_NAME(Sprite, s_LEThumbnail);
ZEPHLIN_NAME(Sprite, s_leveleditorresizeblock);

}  // namespace zephlin
