#include "driver/Application.h"

#include <chrono>

#include "core/EngineLog.h"
#include "core/SavedGame.h"
#include "platform/Log.h"

namespace nebula {

Application::Application(Platform platform, AppOptions options)
    : platform_(std::move(platform)), options_(std::move(options)) {
    EngineLog::SetSink([](EngineLog::Level l, std::string_view m) {
        if (l == EngineLog::Level::Info) Log::Info(m);
        else if (l == EngineLog::Level::Warn) Log::Warn(m);
        else Log::Error(m);
    });
}

Application::~Application() {
    if (engine_) Quit();
}

void Application::Launch(const std::string& scene) {
    if (engine_) Quit();
    SavedGame::Bind(platform_.store);
    engine_ = std::make_unique<Engine>();
    engine_->platform = &platform_;
    engine_->screenWidth = options_.screenWidth;
    engine_->screenHeight = options_.screenHeight;
    const uint64_t seed = options_.seeded
                              ? options_.seed
                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine_->random.Seed(seed);
    RegisterGame(*engine_, options_);
    engine_->LoadSceneNow(scene.empty() ? "loading" : scene);
}

void Application::Step(double dt) {
    if (!engine_) return;
    engine_->Step(dt);
    if (platform_.audio) platform_.audio->Advance(dt);
}

void Application::SetFocus(bool focused) {
    if (engine_) engine_->SetFocus(focused);
}

void Application::Quit() {
    if (!engine_) return;
    // The game may have asked to quit itself; its quit handlers have run then.
    if (!engine_->quitRequested) engine_->Quit();
    engine_.reset();
}

void Application::SetSeed(uint64_t seed) {
    options_.seed = seed;
    options_.seeded = true;
    if (engine_) engine_->random.Seed(seed);
}

void Application::Resize(int w, int h) {
    options_.screenWidth = w;
    options_.screenHeight = h;
    if (engine_) {
        engine_->screenWidth = w;
        engine_->screenHeight = h;
    }
}

}  // namespace nebula
