#include "platform/Clock.h"

#include <time.h>

namespace nebula {
namespace {

struct LocalReading {
    timespec now{};
    long gmtOffsetSeconds = 0;
};

LocalReading ReadLocal() {
    LocalReading r;
    clock_gettime(CLOCK_REALTIME, &r.now);
    tm local{};
    // The zone's offset at this instant (summer time included) turns universal time into local time.
    if (localtime_r(&r.now.tv_sec, &local) != nullptr) r.gmtOffsetSeconds = local.tm_gmtoff;
    return r;
}

}  // namespace

DateTime ScriptedClock::DefaultStart() { return *DateTime::FromParts({2026, 1, 1, 12, 0, 0, 0}); }

DateTime SystemClock::Now() {
    const LocalReading r = ReadLocal();
    return DateTime::FromUnixSeconds(r.now.tv_sec + r.gmtOffsetSeconds) + TimeSpan{r.now.tv_nsec / 1000000};
}

TimeSpan SystemClock::UtcOffset() {
    return TimeSpan::Seconds(static_cast<double>(ReadLocal().gmtOffsetSeconds));
}

}  // namespace nebula
