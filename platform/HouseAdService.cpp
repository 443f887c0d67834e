#include "platform/Ads.h"
#include "platform/Log.h"

namespace nebula {

void HouseAdService::Initialize(const std::string& gameId, bool testMode, AdListener& listener) {
    initialized_ = true;
    Log::Info("ads: house adverts for " + gameId + (testMode ? " (test mode)" : "") +
              "; nothing leaves the machine");
    queue_.Post(&listener, [&listener] { listener.OnInitializationComplete(); });
}

void HouseAdService::Load(const std::string& placement, AdListener& listener) {
    if (!initialized_) {
        queue_.Post(&listener, [&listener, placement] {
            listener.OnAdFailedToLoad(placement, kAdNotInitialized, "the advert service is not initialised");
        });
        return;
    }
    loaded_.insert(placement);
    queue_.Post(&listener, [&listener, placement] { listener.OnAdLoaded(placement); });
}

void HouseAdService::Show(const std::string& placement, AdListener& listener) {
    const char* error = nullptr;
    if (!initialized_)
        error = kAdNotInitialized;
    else if (showing_)
        error = kAdAlreadyShowing;
    else if (!loaded_.contains(placement))
        error = kAdNotReady;
    if (error != nullptr) {
        queue_.Post(&listener, [&listener, placement, error] {
            listener.OnShowFailure(placement, error, "the house advert cannot be shown now");
        });
        return;
    }
    // Each show consumes the load; two loads of a placement before it still allow only one show,
    // because loaded_ is a set.
    loaded_.erase(placement);
    showing_ = true;
    secondsLeft_ = kSeconds;
    placement_ = placement;
    viewer_ = &listener;
    queue_.Post(&listener, [&listener, placement] { listener.OnShowStart(placement); });
}

void HouseAdService::CloseEarly() {
    if (showing_) Finish(AdCompletion::Skipped);
}

void HouseAdService::Finish(AdCompletion state) {
    showing_ = false;
    secondsLeft_ = 0;
    if (viewer_ != nullptr) {
        // Clearing viewer_ here means one show reports its end once.
        AdListener* viewer = std::exchange(viewer_, nullptr);
        queue_.Post(viewer,
                    [viewer, placement = placement_, state] { viewer->OnShowComplete(placement, state); });
    }
}

void HouseAdService::Forget(AdListener& listener) {
    queue_.Drop(&listener);
    // The countdown goes on without a viewer; Finish then ends the show without posting anything.
    if (viewer_ == &listener) viewer_ = nullptr;
}

void HouseAdService::Tick(double realDt) {
    if (showing_) {
        secondsLeft_ -= realDt;
        // Frame times rarely sum to exactly kSeconds; a nanosecond short counts as the end.
        if (secondsLeft_ <= 1e-9) Finish(AdCompletion::Completed);
    }
    // Delivering after the countdown lets an advert that ends in this tick report it in the same
    // tick. If its start is still queued, that was posted earlier and so arrives first.
    queue_.Deliver();
}

}  // namespace nebula
