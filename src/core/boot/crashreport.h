#pragma once

#include "platform/engine/random.h"
#include "platform/error_record.h"
#include "platform/host.h"

namespace zephlin {

/// Apologises in one message box, shows the whole error in a second, and then writes it to Other/crash.txt.
void reportCrash(const ErrorRecord& error, Shell& shell, Files& files, Random random);

}  // namespace zephlin
