#pragma once
// Rewarded adverts: initialise with the game identifier, load and show adverts for a placement, and
// hear how each call ended. Callbacks never run inside a call to the service: Tick() delivers them,
// once per frame on the main thread.
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/CallbackQueue.h"

namespace nebula {

// How a shown advert ended; only Completed earns a reward.
enum class AdCompletion { Completed, Skipped, Unknown };
std::string_view CompletionName(AdCompletion state);  // "COMPLETED", "SKIPPED", "UNKNOWN"

// Error names the services report.
inline constexpr const char* kAdNotInitialized = "NOT_INITIALIZED";
inline constexpr const char* kAdNotReady = "NOT_READY";
inline constexpr const char* kAdAlreadyShowing = "ALREADY_SHOWING";
inline constexpr const char* kAdInternalError = "INTERNAL_ERROR";

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                  const std::string& message) = 0;
    virtual void OnShowFailure(const std::string& placement, const std::string& error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, AdCompletion state) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, AdListener& listener) = 0;
    virtual void Load(const std::string& placement, AdListener& listener) = 0;
    virtual void Show(const std::string& placement, AdListener& listener) = 0;
    // No callback reaches `listener` after this; its owner calls it before going away.
    virtual void Forget(AdListener& listener) = 0;
    virtual void Tick(double realDt) = 0;
};

// Headless adverts. Initialising succeeds; a load is answered only when the script reports an
// advert loaded; a show ends as scripted for it (completed unless told otherwise). A show needs
// no load first: the script decides.
class ScriptedAdService final : public AdService {
public:
    enum class Outcome { Complete, Skip, Fail };

    void Initialize(const std::string& gameId, bool testMode, AdListener& listener) override;
    void Load(const std::string& placement, AdListener& listener) override;
    void Show(const std::string& placement, AdListener& listener) override;
    void Forget(AdListener& listener) override;
    void Tick(double realDt) override;

    // How the next shown advert ends (`ads next complete|skip|fail`); later ones complete.
    void SetNextShow(Outcome outcome) { nextShow_ = outcome; }
    // Answers the oldest load waiting for an advert (`ads loaded`). With none waiting, reports the
    // last placement loaded again. False when nothing was ever loaded.
    bool ReportLoaded();

    const std::string& GameId() const { return gameId_; }
    bool TestMode() const { return testMode_; }
    bool Initialized() const { return initialized_; }
    int LoadCount() const { return loads_; }
    int ShowCount() const { return shows_; }
    size_t WaitingLoads() const { return waiting_.size(); }

private:
    using Request = std::pair<std::string, AdListener*>;
    CallbackQueue queue_;
    std::string gameId_;
    bool testMode_ = false, initialized_ = false;
    Outcome nextShow_ = Outcome::Complete;
    std::deque<Request> waiting_;
    Request lastLoad_{"", nullptr};
    int loads_ = 0, shows_ = 0;
};

// Desktop stand-in: a house advert that the program draws as a panel with a countdown. Loading is
// immediate; a show takes a loaded advert and lasts kSeconds of real time; closing it early is a
// skip. Nothing leaves the machine.
class HouseAdService final : public AdService {
public:
    static constexpr double kSeconds = 5.0;

    void Initialize(const std::string& gameId, bool testMode, AdListener& listener) override;
    void Load(const std::string& placement, AdListener& listener) override;
    void Show(const std::string& placement, AdListener& listener) override;
    void Forget(AdListener& listener) override;
    void Tick(double realDt) override;  // counts the shown advert down, then delivers callbacks

    void CloseEarly();  // the player closes the panel: a skip
    bool IsShowing() const { return showing_; }
    double SecondsLeft() const { return showing_ ? secondsLeft_ : 0.0; }
    const std::string& ShowingPlacement() const { return placement_; }

private:
    void Finish(AdCompletion state);

    CallbackQueue queue_;
    bool initialized_ = false;
    std::set<std::string> loaded_;
    bool showing_ = false;
    double secondsLeft_ = 0;
    std::string placement_;
    AdListener* viewer_ = nullptr;
};

}  // namespace nebula
