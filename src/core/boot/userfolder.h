#pragma once

#include "platform/files/files.h"

namespace zephlin {

/// Makes the folders that the game expects in its writable folder and rewrites the note beside the save files.
void prepareUserFolder(Files& files);

/// Moves the save files that older versions kept at the top of the writable folder into "Save Files". A file already
/// there is never overwritten, and an old file is removed only once its copy stands.
void migrateOldSaves(Files& files);

/// Rewrites the "Custom" folder, which nothing reads yet.
void prepareCustomFolder(Files& files);

}  // namespace zephlin
