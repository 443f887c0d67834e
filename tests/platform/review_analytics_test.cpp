#include <gtest/gtest.h>

#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Review.h"

namespace nebula {
namespace {

class QuietLog : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::TakeLines();
    }
    void TearDown() override { Log::SetEcho(true); }
};

using ReviewTest = QuietLog;
using AnalyticsTest = QuietLog;

// Runs the game's flow: request, and launch on success. Returns the two error names ("-" if not run).
std::pair<std::string, std::string> Flow(ReviewService& review) {
    const auto request = review.RequestReviewFlow();
    EXPECT_TRUE(request->IsDone());
    // A dash marks a launch that was not attempted, which keeps it apart from the empty string of
    // a launch that succeeded.
    if (!request->Result().Ok()) return {request->Result().error, "-"};
    const auto launch = review.LaunchReviewFlow(request->Result().ticket);
    EXPECT_TRUE(launch->IsDone());
    return {"", launch->Result().error};
}

TEST_F(ReviewTest, EachRequestTakesTheNextScriptedEnding) {
    struct Case {
        std::vector<std::optional<std::string>> script;  // nullopt: `review next ok`
        std::pair<std::string, std::string> errors;
    };
    // In the third case one flow uses up both steps: the request succeeds and the launch fails.
    // The second flow below then finds no step left and succeeds throughout.
    const Case cases[] = {
        {{}, {"", ""}},
        {{"PlayStoreNotFound"}, {"PlayStoreNotFound", "-"}},
        {{std::nullopt, "ErrorLaunchingFlow"}, {"", "ErrorLaunchingFlow"}},
    };
    for (const Case& c : cases) {
        ScriptedReview review;
        for (const auto& step : c.script)
            step ? review.SetNextError(*step) : review.SetNextOk();
        EXPECT_EQ(Flow(review), c.errors);
        EXPECT_EQ(Flow(review), (std::pair<std::string, std::string>{"", ""})) << "script used up";
    }
}

TEST_F(ReviewTest, ATicketLaunchesOnce) {
    // Both implementations must treat tickets alike, so the same checks run on each through the
    // base class.
    ScriptedReview scripted;
    LogReview logged;
    for (ReviewService* review :
         {static_cast<ReviewService*>(&scripted), static_cast<ReviewService*>(&logged)}) {
        const auto request = review->RequestReviewFlow();
        ASSERT_TRUE(request->Result().Ok());
        EXPECT_TRUE(review->LaunchReviewFlow(request->Result().ticket)->Result().Ok());
        // The ticket was spent by the launch above, so using it again is refused.
        EXPECT_EQ(review->LaunchReviewFlow(request->Result().ticket)->Result().error, kReviewInvalidTicket);
        // A default ticket was not issued by any request and is refused in the same way.
        EXPECT_EQ(review->LaunchReviewFlow(ReviewTicket{})->Result().error, kReviewInvalidTicket);
    }
    EXPECT_EQ(scripted.FlowRequests(), 1);
    // Refused launches count too: one good, one repeated and one with a default ticket make three.
    EXPECT_EQ(scripted.Launches(), 3);
}

TEST_F(AnalyticsTest, CollectsOnlyAfterASuccessfulInitialisation) {
    LogAnalytics analytics;
    // Collection before any initialisation is refused with an error result, not an exception.
    EXPECT_EQ(analytics.StartDataCollection().error, AnalyticsResult::Error::Other);

    // The failure applies to the next initialisation alone; the retry further down succeeds
    // without resetting anything.
    analytics.FailNextInitialization({AnalyticsResult::Error::Other, "no network"});
    const auto failed = analytics.Initialize();
    ASSERT_TRUE(failed->IsDone());
    EXPECT_EQ(failed->Result().message, "no network");
    EXPECT_FALSE(analytics.StartDataCollection().Ok());
    // The refused start must not have switched collection on.
    EXPECT_FALSE(analytics.Collecting());

    EXPECT_TRUE(analytics.Initialize()->Result().Ok());
    EXPECT_TRUE(analytics.StartDataCollection().Ok());
    EXPECT_TRUE(analytics.Collecting());
    for (const auto& line : Log::TakeLines())
        EXPECT_TRUE(line.starts_with("[")) << line;
}

}  // namespace
}  // namespace nebula
