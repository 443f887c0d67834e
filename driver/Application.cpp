#include "driver/Application.h"

#include "core/EngineLog.h"
#include "core/SavedGame.h"
#include "inventory/Keys.h"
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
    if (platform_.save) platform_.save->SetClock(platform_.clock);
    SavedGame::SetRules(&keys::Rule);
    engine_ = std::make_unique<Engine>();
    engine_->platform = &platform_;
    engine_->screenWidth = options_.screenWidth;
    engine_->screenHeight = options_.screenHeight;
    static SystemSeeds machine;
    seed_ = options_.seeded ? options_.seed : (platform_.seeds ? platform_.seeds : &machine)->LaunchSeed();
    engine_->random.Seed(seed_);
    const AppOptions launchOptions = options_;
    options_.data = {};  // data read ahead serves the first launch; a later one reads the folder again
    RegisterGame(*engine_, launchOptions);
    engine_->LoadSceneNow(scene.empty() ? "loading" : scene);
    // The start-up step (first-run seeding included) is one group; a start that got this far is a
    // good moment for a backup.
    if (CommitSaves() && platform_.save) platform_.save->Backup();
    sinceBackup_ = 0;
}

void Application::Step(double dt) {
    if (!engine_) return;
    engine_->Step(dt);
    if (platform_.audio) platform_.audio->Advance(dt);
    if (!platform_.save) return;
    if (retryIn_ > 0) {
        retryIn_ -= dt;  // the frame's writes stay held with the others until the next try
    } else if (!CommitSaves()) {
        retryIn_ = kRetrySeconds;
    }
    sinceBackup_ += dt;
    if (sinceBackup_ >= kBackupEverySeconds) {
        sinceBackup_ = 0;
        if (!Unsaved()) platform_.save->Backup();
    }
}

void Application::SetFocus(bool focused) {
    if (!engine_) return;
    engine_->SetFocus(focused);
    CommitSaves();  // focus loss may be the last moment the game gets
}

void Application::Quit() {
    if (!engine_) return;
    // The game may have asked to quit itself; its quit handlers have run then.
    if (!engine_->quitRequested) engine_->Quit();
    engine_.reset();
    CommitSaves();
}

bool Application::CommitSaves() {
    if (!platform_.save) return true;
    const bool ok = platform_.save->store().Commit();
    if (ok) retryIn_ = 0;
    return ok;
}

std::string Application::SaveProblem() const {
    return platform_.save ? platform_.save->store().Problem() : std::string();
}

bool Application::Unsaved() const { return platform_.save && platform_.save->store().Unsaved(); }

void Application::SetSeed(uint64_t seed) {
    options_.seed = seed;
    options_.seeded = true;
    seed_ = seed;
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
