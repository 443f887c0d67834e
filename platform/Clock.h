#pragma once
// The device's local wall clock, as the phone's clock would give it: the player may set it wrong.
#include "core/DateTime.h"

namespace nebula {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() = 0;        // local wall-clock time
    virtual TimeSpan UtcOffset() = 0;  // local time minus universal time
};

// The machine's clock and time zone, to the millisecond.
class SystemClock final : public DeviceClock {
public:
    DateTime Now() override;
    TimeSpan UtcOffset() override;
};

// A clock that moves only when told to (headless runs and tests).
class ScriptedClock final : public DeviceClock {
public:
    static DateTime DefaultStart();  // 2026-01-01 12:00:00

    DateTime Now() override { return now_; }
    TimeSpan UtcOffset() override { return offset_; }

    void Set(DateTime local) { now_ = local; }
    void Advance(TimeSpan by) { now_ = now_ + by; }
    void SetUtcOffset(TimeSpan offset) { offset_ = offset; }

private:
    DateTime now_ = DefaultStart();
    TimeSpan offset_;
};

}  // namespace nebula
