#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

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
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return std::filesystem::path(value) / kAppFolder;
    return HomeDir() / fallbackUnderHome / kAppFolder;
}

}  // namespace

std::filesystem::path DataDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path ConfigDir() { return XdgDir("XDG_CONFIG_HOME", ".config"); }

void EnsureDir(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw std::runtime_error("cannot create folder " + path.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(path, ec))
        throw std::runtime_error("cannot use " + path.string() + " as a folder: it is not a folder");
}

}  // namespace nebula
