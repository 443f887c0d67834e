#pragma once
// Recovery of a saved game that will not open, for the command line (the window asks the player).
#include <string>

namespace nebula {

// When the save at `savePath` will not open because it is damaged, sets it aside under a dated
// name (it is never deleted) and puts its newest good backup in its place, with a log line; the
// same when it is missing and backups of a hotel are beside it. A save that opens is left alone.
// False, with `error` set, when the save stays unusable.
bool RestoreBackupIfDamaged(const std::string& savePath, std::string& error);

}  // namespace nebula
