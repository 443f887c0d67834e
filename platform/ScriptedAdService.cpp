/*
 * Acts out an advert service whose results are chosen by its caller: a load waits until
 * ReportLoaded answers it, and a show takes its result from nextShow_. No listener is called from
 * inside Load or Show; callbacks are posted to queue_ and left for Tick to deliver. Each post
 * carries the listener's address, which Forget uses to withdraw it.
 */
#include <algorithm>

#include "platform/Ads.h"

namespace nebula {

void ScriptedAdService::Initialize(const std::string& gameId, bool testMode, AdListener& listener) {
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
    queue_.Post(&listener, [&listener] { listener.OnInitializationComplete(); });
}

void ScriptedAdService::Load(const std::string& placement, AdListener& listener) {
    ++loads_;
    if (!initialized_) {
        queue_.Post(&listener, [&listener, placement] {
            listener.OnAdFailedToLoad(placement, kAdNotInitialized, "the advert service is not initialised");
        });
        return;
    }
    lastLoad_ = {placement, &listener};
    // A second load of the same placement while one waits is the same request.
    if (std::find(waiting_.begin(), waiting_.end(), lastLoad_) == waiting_.end())
        waiting_.push_back(lastLoad_);
}

bool ScriptedAdService::ReportLoaded() {
    // Waiting requests are answered oldest first. With none waiting, the latest load is answered
    // again: after loads of A and B, three calls report A, B, B.
    Request answered = lastLoad_;
    if (!waiting_.empty()) {
        answered = waiting_.front();
        waiting_.pop_front();
    }
    AdListener* listener = answered.second;
    if (listener == nullptr) return false;
    queue_.Post(listener, [listener, placement = answered.first] { listener->OnAdLoaded(placement); });
    return true;
}

void ScriptedAdService::Show(const std::string& placement, AdListener& listener) {
    ++shows_;
    // Reading the outcome also resets it to Complete, so a scripted failure or skip is spent on
    // one show, even one refused for lack of initialisation.
    const Outcome outcome = std::exchange(nextShow_, Outcome::Complete);
    if (!initialized_ || outcome == Outcome::Fail) {
        const char* error = initialized_ ? kAdInternalError : kAdNotInitialized;
        const char* message =
            initialized_ ? "the advert could not be shown" : "the advert service is not initialised";
        queue_.Post(&listener, [&listener, placement, error, message] {
            listener.OnShowFailure(placement, error, message);
        });
        return;
    }
    const AdCompletion state = outcome == Outcome::Complete ? AdCompletion::Completed : AdCompletion::Skipped;
    queue_.Post(&listener, [&listener, placement] { listener.OnShowStart(placement); });
    queue_.Post(&listener, [&listener, placement, state] { listener.OnShowComplete(placement, state); });
}

void ScriptedAdService::Forget(AdListener& listener) {
    queue_.Drop(&listener);
    std::erase_if(waiting_, [&listener](const Request& r) { return r.second == &listener; });
    // Without this, ReportLoaded would still answer the forgotten listener once waiting_ is empty.
    if (lastLoad_.second == &listener) lastLoad_ = {"", nullptr};
}

void ScriptedAdService::Tick(double) { queue_.Deliver(); }

}  // namespace nebula
