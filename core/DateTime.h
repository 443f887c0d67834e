#pragma once
// Calendar date-times and spans with millisecond resolution.
// A default DateTime is the earliest representable value and means "no time".
#include <cstdint>
#include <optional>
#include <string>

namespace nebula {

struct TimeSpan {
    int64_t ms = 0;
    static TimeSpan Seconds(double s) { return TimeSpan{static_cast<int64_t>(s * 1000.0)}; }
    static TimeSpan Minutes(double m) { return Seconds(m * 60.0); }
    static TimeSpan Hours(double h) { return Seconds(h * 3600.0); }
    double TotalSeconds() const { return static_cast<double>(ms) / 1000.0; }
    double TotalDays() const { return static_cast<double>(ms) / 86400000.0; }
    TimeSpan operator-() const { return TimeSpan{-ms}; }
    TimeSpan operator+(TimeSpan o) const { return TimeSpan{ms + o.ms}; }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan{ms - o.ms}; }
    auto operator<=>(const TimeSpan&) const = default;
};

struct DateParts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Milliseconds since 0001-01-01 00:00:00 (proleptic Gregorian); no time zone of its own:
// the owner knows whether it holds local or universal time.
struct DateTime {
    int64_t ms = 0;

    static std::optional<DateTime> FromParts(const DateParts& p);
    static DateTime FromUnixSeconds(int64_t s);
    int64_t ToUnixSeconds() const;
    DateParts Parts() const;
    bool IsEmpty() const { return ms == 0; }
    DateTime Date() const;  // midnight of the same calendar day
    int64_t DayNumber() const { return ms / 86400000; }

    DateTime operator+(TimeSpan s) const { return DateTime{ms + s.ms}; }
    DateTime operator-(TimeSpan s) const { return DateTime{ms - s.ms}; }
    TimeSpan operator-(DateTime o) const { return TimeSpan{ms - o.ms}; }
    auto operator<=>(const DateTime&) const = default;

    // "YYYY-MM-DD HH:MM:SS" — the form the driver prints and reads.
    std::string ToDisplayText() const;
    static std::optional<DateTime> ParseDisplayText(const std::string& text);

    // The saved form: "DD/MM/YYYY HH:MM:SS". Keeps the second and holds no '-', so
    // compound saved texts may join fields with '-'.
    std::string ToSaveText() const;
    static std::optional<DateTime> ParseSaveText(const std::string& text);
};

}  // namespace nebula
