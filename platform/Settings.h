#pragma once
// Settings the player may edit in settings.json (created with these defaults on first run).
#include <filesystem>
#include <string>

namespace nebula {

struct Settings {
    std::string timeServer = "https://www.cloudflare.com";
    long httpTimeoutMs = 10000;
    std::string userAgent = "NebulaInn/1.0";
    std::string adsGameId = "nebula-inn-desktop";
    int windowWidth = 1280, windowHeight = 720;
    bool operator==(const Settings&) const = default;
};

// Reads the settings file, creating it (and its folder) with the defaults when it does not exist.
// Never fails and never rewrites an existing file: a malformed file, an unknown key or a value of the
// wrong type or out of range is logged as a warning naming the file and the key, and that value
// keeps its default.
Settings LoadOrCreateSettings(const std::filesystem::path& path);

}  // namespace nebula
