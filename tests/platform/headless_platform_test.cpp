/*
 * Checks that the Platform view of a headless platform points at that object's own parts, so what
 * a test scripts there is what code using the view meets.
 */
#include <gtest/gtest.h>

#include "platform/HttpDate.h"
#include "platform/Platform.h"

namespace nebula {
namespace {

TEST(HeadlessPlatform, TheTimeServerReportsTheScriptedTrueTime) {
    HeadlessPlatform headless;
    const Platform p = headless.View();
    ASSERT_NE(p.store, nullptr);
    EXPECT_EQ(p.clock, &headless.clock);
    EXPECT_EQ(p.audio, &headless.audio);

    headless.trueTime.Set(*DateTime::ParseDisplayText("2026-12-23 11:56:12"));
    // The two-hour offset must not show in the header, which stays in GMT.
    headless.clock.SetUtcOffset(TimeSpan::Hours(2));
    EXPECT_EQ(p.http->Get(p.settings.timeServers.at(0)).headers.at("date"), "Wed, 23 Dec 2026 11:56:12 GMT");
    headless.trueTime.Advance(TimeSpan::Seconds(60));
    EXPECT_EQ(ParseHttpDate(p.http->Get("x").headers.at("date")),
              DateTime::ParseDisplayText("2026-12-23 11:57:12"));
    EXPECT_EQ(headless.http.LastUrl(), "x");

    p.store->SetInt("Primero", 1);
    EXPECT_EQ(headless.store->GetInt("Primero"), 1);
}

}  // namespace
}  // namespace nebula
