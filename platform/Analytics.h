#pragma once
// The analytics service: initialise (asynchronous), then start data collection.
#include <functional>
#include <memory>
#include <string>

#include "platform/Pending.h"

namespace nebula {

struct AnalyticsResult {
    enum class Error { None, ConsentCheck, Other };
    Error error = Error::None;
    std::string message;
    bool Ok() const { return error == Error::None; }
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual std::shared_ptr<const Pending<AnalyticsResult>> Initialize() = 0;
    virtual AnalyticsResult StartDataCollection() = 0;
};

// Collects nothing and sends nothing: writes each call to the log (desktop and headless). Tests may
// make the next initialisation fail; given a network probe, it also fails while the probe says the
// network is down, as a real service's would.
class LogAnalytics final : public AnalyticsService {
public:
    std::shared_ptr<const Pending<AnalyticsResult>> Initialize() override;
    AnalyticsResult StartDataCollection() override;

    void FailNextInitialization(AnalyticsResult failure) { nextInit_ = std::move(failure); }
    void SetNetworkProbe(std::function<bool()> online) { online_ = std::move(online); }
    bool Initialized() const { return initialized_; }
    bool Collecting() const { return collecting_; }

private:
    AnalyticsResult nextInit_;
    std::function<bool()> online_;
    bool initialized_ = false, collecting_ = false;
};

}  // namespace nebula
