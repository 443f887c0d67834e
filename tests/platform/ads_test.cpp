/*
 * Exercises two advert services through a listener that writes each callback as a line of text, so
 * a test can compare whole sequences of callbacks. Requests go in through Initialize, Load and
 * Show, and the answers come out of Tick, which is why the tests keep to the order request, Tick,
 * Take. The scripted service is steered by SetNextShow and ReportLoaded, while the house service
 * answers loads by itself and plays a five-second advert whose time runs in Tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Log.h"

namespace nebula {
namespace {

// Writes each callback as one line, e.g. "complete Rewarded_Android COMPLETED".
class Recorder final : public AdListener {
public:
    // The exchange leaves the list empty, so each check sees only the lines that arrived since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }
    // Runs after the completion line has been recorded, which lets a test call the service again
    // from inside a callback.
    std::function<void()> onComplete;

    void OnInitializationComplete() override { events_.push_back("init"); }
    void OnInitializationFailed(const std::string& e, const std::string&) override {
        events_.push_back("init failed " + e);
    }
    void OnAdLoaded(const std::string& p) override { events_.push_back("loaded " + p); }
    void OnAdFailedToLoad(const std::string& p, const std::string& e, const std::string&) override {
        events_.push_back("load failed " + p + " " + e);
    }
    void OnShowFailure(const std::string& p, const std::string& e, const std::string&) override {
        events_.push_back("show failed " + p + " " + e);
    }
    void OnShowStart(const std::string& p) override { events_.push_back("start " + p); }
    void OnShowClick(const std::string& p) override { events_.push_back("click " + p); }
    void OnShowComplete(const std::string& p, AdCompletion state) override {
        events_.push_back("complete " + p + " " + std::string(CompletionName(state)));
        if (onComplete) onComplete();
    }

private:
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;
constexpr const char* kPlacement = "Rewarded_Android";

TEST(ScriptedAds, CallbacksArriveOnTickNeverInsideTheCall) {
    ScriptedAdService ads;
    Recorder game;
    ads.Initialize("nebula-inn-desktop", true, game);
    EXPECT_EQ(game.Take(), Events{});
    ads.Tick(0.016);
    EXPECT_EQ(game.Take(), Events{"init"});
    EXPECT_EQ(ads.GameId(), "nebula-inn-desktop");
    EXPECT_TRUE(ads.TestMode());

    // A show asked for from inside a callback is answered at the following tick.
    game.onComplete = [&] {
        game.onComplete = nullptr;
        ads.Show(kPlacement, game);
    };
    ads.Show(kPlacement, game);
    ads.Tick(0.016);
    EXPECT_EQ(game.Take(), (Events{"start Rewarded_Android", "complete Rewarded_Android COMPLETED"}));
    // The second show was asked for during the previous Tick, so its two lines are due here and
    // must not appear in the list checked above.
    ads.Tick(0.016);
    EXPECT_EQ(game.Take(), (Events{"start Rewarded_Android", "complete Rewarded_Android COMPLETED"}));
}

TEST(ScriptedAds, ALoadIsAnsweredWhenTheScriptReportsAnAdvertLoaded) {
    ScriptedAdService ads;
    Recorder game;
    // No placement has been asked for yet, so there is nothing to report.
    EXPECT_FALSE(ads.ReportLoaded());
    ads.Load(kPlacement, game);
    ads.Tick(0);
    EXPECT_EQ(game.Take(), Events{"load failed Rewarded_Android NOT_INITIALIZED"});

    ads.Initialize("id", true, game);
    // Initialize has been called but its callback is still queued. A load made in between is
    // accepted, as the single waiting request below shows.
    ads.Load(kPlacement, game);
    ads.Load(kPlacement, game);  // the same request
    ads.Tick(0);
    EXPECT_EQ(game.Take(), Events{"init"});
    EXPECT_EQ(ads.WaitingLoads(), 1u);
    EXPECT_TRUE(ads.ReportLoaded());
    EXPECT_TRUE(ads.ReportLoaded());  // nothing waits: the last placement is reported again
    ads.Tick(0);
    EXPECT_EQ(game.Take(), (Events{"loaded Rewarded_Android", "loaded Rewarded_Android"}));
    // Counts calls, not waiting requests: the one refused before Initialize, plus the two for the
    // same placement, make 3.
    EXPECT_EQ(ads.LoadCount(), 3);
}

TEST(ScriptedAds, EachShowEndsAsScriptedThenCompletes) {
    struct Case {
        // Empty means SetNextShow is not called, which covers the default outcome.
        std::optional<ScriptedAdService::Outcome> next;
        Events events;
    };
    using O = ScriptedAdService::Outcome;
    const Case cases[] = {
        {std::nullopt, {"start Rewarded_Android", "complete Rewarded_Android COMPLETED"}},
        {O::Complete, {"start Rewarded_Android", "complete Rewarded_Android COMPLETED"}},
        {O::Skip, {"start Rewarded_Android", "complete Rewarded_Android SKIPPED"}},
        {O::Fail, {"show failed Rewarded_Android INTERNAL_ERROR"}},
    };
    for (const Case& c : cases) {
        ScriptedAdService ads;
        Recorder game;
        ads.Initialize("id", true, game);
        ads.Tick(0);
        // Drops the "init" line so that the comparison below holds only the lines of the show.
        game.Take();
        if (c.next) ads.SetNextShow(*c.next);
        ads.Show(kPlacement, game);
        ads.Tick(0);
        EXPECT_EQ(game.Take(), c.events);
        // A scripted outcome is used up by one show. After Skip or Fail the second show completes
        // again, and a failed show still counts towards ShowCount.
        ads.Show(kPlacement, game);
        ads.Tick(0);
        EXPECT_EQ(game.Take(), (Events{"start Rewarded_Android", "complete Rewarded_Android COMPLETED"}));
        EXPECT_EQ(ads.ShowCount(), 2);
    }
}

TEST(ScriptedAds, AForgottenListenerHearsNothingMore) {
    ScriptedAdService ads;
    auto game = std::make_unique<Recorder>();
    Recorder other;
    ads.Initialize("id", true, *game);
    // The show belongs to the other listener, while the init and the load belong to the one about
    // to be forgotten. Forget must drop those two and leave the show in place.
    ads.Show(kPlacement, other);
    ads.Load(kPlacement, *game);
    ads.Forget(*game);
    game.reset();  // under the address sanitizer a late callback would be a use after free
    ads.Tick(0);
    EXPECT_EQ(other.Take(), (Events{"start Rewarded_Android", "complete Rewarded_Android COMPLETED"}));
    EXPECT_EQ(ads.WaitingLoads(), 0u);
    // The forgotten load is not kept as a last placement either, so there is nothing to report
    // again.
    EXPECT_FALSE(ads.ReportLoaded());
}

// Starts each test with an initialised house service whose "init" line is already taken, and turns
// the log echo off until TearDown. The echo is a static setting, so leaving it off would carry
// over into later tests.
class HouseAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        ads.Initialize("nebula-inn-desktop", true, game);
        ads.Tick(0);
        EXPECT_EQ(game.Take(), Events{"init"});
    }
    void TearDown() override { Log::SetEcho(true); }

    // Leaves an advert on screen with its full time left: Tick(0) delivers the waiting callbacks
    // without using up any of the five seconds.
    void LoadAndShow() {
        ads.Load(kPlacement, game);
        ads.Tick(0);
        EXPECT_EQ(game.Take(), Events{"loaded Rewarded_Android"});
        ads.Show(kPlacement, game);
        ads.Tick(0);
        EXPECT_EQ(game.Take(), Events{"start Rewarded_Android"});
    }

    HouseAdService ads;
    Recorder game;
};

TEST_F(HouseAdsTest, AnAdvertWatchedToTheEndCompletes) {
    LoadAndShow();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_DOUBLE_EQ(ads.SecondsLeft(), 5.0);
    ads.Tick(2.0);
    EXPECT_DOUBLE_EQ(ads.SecondsLeft(), 3.0);
    // 2.0 + 2.9 makes 4.9 of the 5 seconds, so no completion is due yet; the next 0.1 brings it.
    ads.Tick(2.9);
    EXPECT_EQ(game.Take(), Events{});
    ads.Tick(0.1);
    EXPECT_EQ(game.Take(), Events{"complete Rewarded_Android COMPLETED"});
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(HouseAdsTest, ClosingEarlyIsASkip) {
    LoadAndShow();
    ads.Tick(1.0);
    // The advert leaves the screen at once, but the SKIPPED line still waits for the next Tick,
    // like the other callbacks.
    ads.CloseEarly();
    EXPECT_FALSE(ads.IsShowing());
    ads.Tick(0.016);
    EXPECT_EQ(game.Take(), Events{"complete Rewarded_Android SKIPPED"});
}

TEST_F(HouseAdsTest, AShowNeedsItsOwnLoadedAdvertAndNoOtherShowing) {
    ads.Show(kPlacement, game);
    ads.Tick(0);
    EXPECT_EQ(game.Take(), Events{"show failed Rewarded_Android NOT_READY"});

    LoadAndShow();
    // Loading is allowed while an advert plays, showing a second one is not. The refused show must
    // not use up the new advert, because the show further down depends on it.
    ads.Load(kPlacement, game);
    ads.Show(kPlacement, game);
    ads.Tick(0);
    EXPECT_EQ(game.Take(),
              (Events{"loaded Rewarded_Android", "show failed Rewarded_Android ALREADY_SHOWING"}));

    ads.Tick(5);
    EXPECT_EQ(game.Take(), Events{"complete Rewarded_Android COMPLETED"});
    ads.Show(kPlacement, game);  // takes the advert loaded during the first show
    ads.Tick(0);
    EXPECT_EQ(game.Take(), Events{"start Rewarded_Android"});
    ads.CloseEarly();
    ads.Tick(0);
    EXPECT_EQ(game.Take(), Events{"complete Rewarded_Android SKIPPED"});
    // The previous show spent the only loaded advert even though it was closed early, so another
    // Load would be needed first.
    ads.Show(kPlacement, game);
    ads.Tick(0);
    EXPECT_EQ(game.Take(), Events{"show failed Rewarded_Android NOT_READY"});
}

}  // namespace
}  // namespace nebula
