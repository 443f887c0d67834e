#pragma once
// The application around the engine: one run of the game from launch to quit on a given
// platform. The desktop program and the headless driver both drive it.
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "platform/Platform.h"

namespace nebula {

struct GameData;

struct AppOptions {
    std::string dataDir = NEBULA_DATA_DIR;
    uint64_t seed = 0;
    bool seeded = false;  // false: the platform's seed source gives each launch one
    int screenWidth = 1280, screenHeight = 720;
    // The scene data of `dataDir` when a caller already started reading it (the window reads it
    // while the display opens); taken by the first launch, later launches read the folder again.
    std::shared_future<std::shared_ptr<const GameData>> data;
};

class Application final {
public:
    Application(Platform platform, AppOptions options);
    ~Application();

    // Starts a run: a new engine, the game's scenes registered, the store bound, then the
    // loading scene (or `scene`, for engine tests) built.
    void Launch(const std::string& scene = "");
    bool Running() const { return engine_ != nullptr; }
    // One frame; its saved-game writes are committed together at its end.
    void Step(double dt);
    void SetFocus(bool focused);
    // Quit handlers run, then every object is destroyed; the store is kept.
    void Quit();

    // Commits the saved-game writes made since the last commit as one group (a driver command or
    // any other step outside a frame ends with this). True when nothing is left unsaved.
    bool CommitSaves();
    // While saving fails: why, in a player's words (the values are kept and written once it works).
    std::string SaveProblem() const;
    bool Unsaved() const;

    static constexpr double kBackupEverySeconds = 600;
    static constexpr double kRetrySeconds = 2;

    Engine& engine() { return *engine_; }
    Platform& platform() { return platform_; }
    const AppOptions& options() const { return options_; }
    void Resize(int w, int h);
    // Seeds this run's generator (if running) and every later launch.
    void SetSeed(uint64_t seed);
    uint64_t Seed() const { return seed_; }  // what this run's generator was seeded with

private:
    Platform platform_;
    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    uint64_t seed_ = 0;
    double sinceBackup_ = 0;
    double retryIn_ = 0;  // after a failed commit, frames wait this long before the next try
};

// Registers every scene and prefab of the game with a new engine. Throws on broken scene data.
void RegisterGame(Engine& engine, const AppOptions& options);

}  // namespace nebula
