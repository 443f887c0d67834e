#pragma once
// Every platform facility the game uses, in one place. The program owns the facilities; the game
// sees them through Platform's non-owning pointers.
#include <memory>
#include <string>

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Notifications.h"
#include "platform/Review.h"
#include "platform/Seeds.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "platform/Store.h"

namespace nebula {

struct Platform {
    Store* store = nullptr;
    // The saved game's file when `store` is one (its writes are committed per frame); null when the
    // store writes at once.
    SaveFile* save = nullptr;
    DeviceClock* clock = nullptr;
    HttpClient* http = nullptr;
    AdService* ads = nullptr;
    NotificationService* notifications = nullptr;
    ReviewService* review = nullptr;
    AnalyticsService* analytics = nullptr;
    AudioBackend* audio = nullptr;
    Settings settings;
    std::string settingsFile;  // where `settings` were read from, for messages; empty when from no file
    SeedSource* seeds = nullptr;  // the seed of a launch given none; the machine's when null
};

// The scripted platform of headless runs and game tests. The time server reports `trueTime`, the
// universal time a script sets with `net-time`; both clocks start at 2026-01-01 12:00:00.
struct HeadlessPlatform final {
    // ":memory:" for a store that lives only in this run, else a file. Throws StoreError when the
    // save cannot be opened; `newHotel` as SaveFile::Open has it.
    explicit HeadlessPlatform(const std::string& storePath = ":memory:", bool newHotel = false);
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    Platform View();

    std::unique_ptr<SaveFile> save;
    GroupedStore* store = nullptr;
    ScriptedClock clock;
    ScriptedClock trueTime;
    ScriptedHttpClient http;
    ScriptedAdService ads;
    ScriptedNotifications notifications;
    ScriptedReview review;
    LogAnalytics analytics;
    RecordingAudio audio;
    Settings settings;
};

}  // namespace nebula
