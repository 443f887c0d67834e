#pragma once
// Where the program keeps its files, following the XDG base-directory rules.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nebula {

// $XDG_DATA_HOME/nebula-inn, or ~/.local/share/nebula-inn: the saved game, the log, notifications.
std::filesystem::path DataDir();
// $XDG_CONFIG_HOME/nebula-inn, or ~/.config/nebula-inn: settings.json.
std::filesystem::path ConfigDir();
// Where the scene data may be, in the order it is looked for: beside the program's prefix
// (`exe`/../../share/nebula-inn: /usr/bin/nebula-inn reads /usr/share/nebula-inn), then each XDG
// data folder ($XDG_DATA_HOME, then every entry of $XDG_DATA_DIRS, by default /usr/local/share and
// /usr/share) followed by nebula-inn.
std::vector<std::filesystem::path> GameDataFolders(const std::filesystem::path& exe);
// The first of GameDataFolders(exe) that holds the scene data (its prefabs.json), or an empty path.
std::filesystem::path FindGameData(const std::filesystem::path& exe);
// The running program's own file (from /proc/self/exe); empty when the system does not say.
std::filesystem::path ExecutablePath();
// Creates the folder and its parents if missing. Throws std::runtime_error naming the folder and
// the reason when it cannot (or when the path exists but is not a folder).
void EnsureDir(const std::filesystem::path& path);
// Writes `bytes` to `path` whole: into PATH.part first, renamed over `path` once written, so a
// failure never leaves half a file. False when it could not be: `reason` then holds the system's
// reason when the rename failed, and stays empty when the write itself did.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason);

}  // namespace nebula
