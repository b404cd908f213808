/*
 * Declares `addCore` and the functions it calls, so that classes such as `SmoothCamera` can stay
 * in the unnamed namespace of their own source file.
 */
#pragma once

namespace zephlin {

class Kinds;
struct GameContent;

void addCore(GameContent& content);

// Its pieces, each defined beside its classes.
void addStartUp(Kinds& kinds);
void addRunCounters(Kinds& kinds);
void addCoinCounter(Kinds& kinds);
void addFpsCounter(Kinds& kinds);
void addPause(Kinds& kinds);
void addCamera(Kinds& kinds);
void addWindowControllers(Kinds& kinds);
void addMusicControllers(Kinds& kinds);
void addScreenEffects(Kinds& kinds);
void addPlainButton(Kinds& kinds);
void addProgressPrompt(Kinds& kinds);

}  // namespace zephlin
