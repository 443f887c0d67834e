#pragma once
// Where the program keeps its files, following the XDG base-directory rules.
#include <filesystem>

namespace nebula {

// $XDG_DATA_HOME/nebula-inn, or ~/.local/share/nebula-inn: the saved game, the log, notifications.
std::filesystem::path DataDir();
// $XDG_CONFIG_HOME/nebula-inn, or ~/.config/nebula-inn: settings.json.
std::filesystem::path ConfigDir();
// Creates the folder and its parents if missing. Throws std::runtime_error naming the folder and
// the reason when it cannot (or when the path exists but is not a folder).
void EnsureDir(const std::filesystem::path& path);

}  // namespace nebula
