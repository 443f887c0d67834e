#pragma once
// The real platform services of the desktop program, owned together: the SQLite store, the
// system clock, libcurl, the house adverts, notifications kept in the data folder, review and
// analytics that write to the log, and the mixer's sound (or silence when there is no device).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace nebula {

struct DesktopPlatform final {
    // Opens every service around the opened saved game.
    DesktopPlatform(std::unique_ptr<SaveFile> save, const std::filesystem::path& dataDir, Settings settings);
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    Platform View();

    Settings settings;
    std::string settingsFile;  // named by the messages that point the player to the settings
    std::unique_ptr<SaveFile> save;
    SystemClock clock;
    std::unique_ptr<HttpClient> http;
    HouseAdService ads;
    FileNotifications notifications;
    LogReview review;
    LogAnalytics analytics;
    std::unique_ptr<AudioBackend> audio;
};

}  // namespace nebula
