/*
 * Works out the program's folders from the environment, and writes files whole. An XDG variable is
 * used only if it starts with a slash, else a folder under home is. The search for scene data
 * tries the program's prefix, then the data folder, then the system list. Lookups create nothing,
 * so EnsureDir has to run before a file is written to a folder that may be missing.
 */
#include "platform/Paths.h"

#include <fstream>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace nebula {
namespace {

constexpr const char* kAppFolder = "nebula-inn";

std::filesystem::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    // No usable $HOME (a service or a stripped environment): ask the user database.
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return std::filesystem::current_path();
}

// The XDG rules ignore a variable that is unset, empty or not an absolute path.
std::filesystem::path XdgDir(const char* variable, const char* fallbackUnderHome) {
    // The first character of an empty value is its terminator, so this test rejects empty values
    // along with relative ones.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return std::filesystem::path(value) / kAppFolder;
    return HomeDir() / fallbackUnderHome / kAppFolder;
}

}  // namespace

std::filesystem::path DataDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }

std::vector<std::filesystem::path> GameDataFolders(const std::filesystem::path& exe) {
    std::vector<std::filesystem::path> folders;
    if (!exe.empty()) folders.push_back(exe.parent_path().parent_path() / "share" / kAppFolder);
    folders.push_back(DataDir());
    // An unset or empty list means the default; entries that are not absolute are ignored.
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    const std::string list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share/:/usr/share/";
    size_t from = 0;
    while (from <= list.size()) {
        // The last entry has no colon after it, so the end is clamped to the list's size. For
        // "/a:/b" the entries end at 2 and 5; from then becomes 6, past the size of 5, and the
        // loop stops.
        const size_t to = std::min(list.find(':', from), list.size());
        const std::string entry = list.substr(from, to - from);
        if (!entry.empty() && entry[0] == '/') folders.push_back(std::filesystem::path(entry) / kAppFolder);
        from = to + 1;
    }
    return folders;
}

std::filesystem::path FindGameData(const std::filesystem::path& exe) {
    std::error_code ec;
    // With an error code passed in, a folder that cannot be examined counts as a miss instead of
    // throwing.
    for (const auto& folder : GameDataFolders(exe))
        if (std::filesystem::is_regular_file(folder / "prefabs.json", ec)) return folder;
    return {};
}

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

std::filesystem::path ConfigDir() { return XdgDir("XDG_CONFIG_HOME", ".config"); }

void EnsureDir(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw std::runtime_error("cannot create folder " + path.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(path, ec))
        throw std::runtime_error("cannot use " + path.string() + " as a folder: it is not a folder");
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason) {
    reason.clear();
    // The temporary file is in the same folder as the target, so the rename stays within one
    // directory and replaces the old file in a single step.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk may show only here; the stream is
        // therefore tested after it, before the old file is replaced.
        out.close();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) reason = ec.message();
    return !ec;
}

}  // namespace nebula
