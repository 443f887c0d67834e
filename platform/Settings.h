#pragma once
// Settings the player may edit in settings.json (created with these defaults on first run).
#include <filesystem>
#include <string>
#include <vector>

namespace nebula {

struct Settings {
    // Asked in order for the network time, the first good answer wins; well-known sites whose
    // answers over HTTPS carry a "date" header, run by different companies so that one outage
    // does not stop the game.
    std::vector<std::string> timeServers = {"https://www.cloudflare.com", "https://www.google.com",
                                            "https://www.wikipedia.org", "https://www.microsoft.com"};
    long httpTimeoutMs = 10000;  // for one request, and for the whole list of time servers
    std::string userAgent = "NebulaInn/1.0";
    std::string adsGameId = "nebula-inn-desktop";
    int windowWidth = 1280, windowHeight = 720;
    bool operator==(const Settings&) const = default;
};

// Reads the settings file, creating it (and its folder) with the defaults when it does not exist.
// Never fails and never rewrites an existing file: a malformed file, an unknown key or a value of the
// wrong type or out of range is logged as a warning naming the file and the key, and that value
// keeps its default. The single "timeServer" of older files is still read: it is asked first, before
// the list.
Settings LoadOrCreateSettings(const std::filesystem::path& path);

}  // namespace nebula
