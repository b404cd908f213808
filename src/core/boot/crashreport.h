#pragma once

#include "platform/engine/random.h"
#include "platform/error_record.h"
#include "platform/host.h"

namespace zephlin {

/// Writes the whole error to Other/crash.txt, then apologises in one message box and shows the error in a second. The
/// report is written first, since a player may end the game, or the computer shut down, while the boxes are open.
void reportCrash(const ErrorRecord& error, Shell& shell, Files& files, Random random);

}  // namespace zephlin
