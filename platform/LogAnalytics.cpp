/*
 * Stands in for an analytics service by writing to the local log, with data collection refused
 * until an initialisation has succeeded.
 */
#include "platform/Analytics.h"
#include "platform/Log.h"

namespace nebula {

std::shared_ptr<const Pending<AnalyticsResult>> LogAnalytics::Initialize() {
    // Takes the prepared result and leaves a default one, so it counts for one call.
    AnalyticsResult result = std::exchange(nextInit_, AnalyticsResult{});
    // The network is asked only when the prepared result is a success; a prepared error keeps its
    // own message.
    if (result.Ok() && online_ && !online_()) result = {AnalyticsResult::Error::Other, "no network"};
    initialized_ = result.Ok();
    if (result.Ok())
        Log::Info("analytics: initialised (local log only; nothing is collected or sent)");
    else
        Log::Warn("analytics: initialisation failed: " + result.message);
    return Pending<AnalyticsResult>::Done(std::move(result));
}

AnalyticsResult LogAnalytics::StartDataCollection() {
    if (!initialized_) {
        Log::Warn("analytics: data collection asked for before initialisation");
        return {AnalyticsResult::Error::Other, "the analytics service is not initialised"};
    }
    collecting_ = true;
    Log::Info("analytics: data collection started (nothing leaves the machine)");
    return {};
}

}  // namespace nebula
