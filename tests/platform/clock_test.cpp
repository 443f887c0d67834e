/*
 * Checks the scripted clock, whose time and zone offset change only by explicit calls, and the
 * system clock, whose local time must follow the zone of the process.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "platform/Clock.h"

namespace nebula {
namespace {

TEST(ScriptedClock, MovesOnlyWhenTold) {
    ScriptedClock clock;
    EXPECT_EQ(clock.Now().ToDisplayText(), "2026-01-01 12:00:00");
    EXPECT_EQ(clock.UtcOffset(), TimeSpan{});
    clock.Advance(TimeSpan::Hours(13));
    EXPECT_EQ(clock.Now().ToDisplayText(), "2026-01-02 01:00:00");
    clock.Set(*DateTime::ParseDisplayText("2026-12-23 11:56:12"));
    // The offset is stored apart from the time: setting it leaves Now at 11:56:12.
    clock.SetUtcOffset(TimeSpan::Hours(-5));
    EXPECT_EQ(clock.Now().ToDisplayText(), "2026-12-23 11:56:12");
    EXPECT_EQ(clock.UtcOffset(), TimeSpan::Hours(-5));
}

// With a fixed zone three hours east of Greenwich, local time is universal time plus three hours.
TEST(SystemClock, GivesLocalTimeInTheMachinesZone) {
    std::optional<std::string> oldTz;
    if (const char* tz = getenv("TZ")) oldTz = tz;
    // In a POSIX TZ string the sign counts westward, so "XYZ-3" lies three hours ahead of
    // universal time.
    setenv("TZ", "XYZ-3", 1);
    tzset();

    SystemClock clock;
    const DateTime utcNow = DateTime::FromUnixSeconds(time(nullptr));
    const TimeSpan offset = clock.UtcOffset();
    const TimeSpan ahead = clock.Now() - utcNow;

    if (oldTz)
        setenv("TZ", oldTz->c_str(), 1);
    else
        unsetenv("TZ");
    // The old zone is back in force before the checks, so later tests in this process do not
    // inherit the changed one.
    tzset();

    EXPECT_EQ(offset, TimeSpan::Hours(3));
    // The universal time was read earlier and in whole seconds, so the difference can come out
    // somewhat above three hours; the margins allow for that and for a slow run.
    EXPECT_GE(ahead, TimeSpan::Hours(3) - TimeSpan::Seconds(1));
    EXPECT_LE(ahead, TimeSpan::Hours(3) + TimeSpan::Seconds(2));
}

}  // namespace
}  // namespace nebula
