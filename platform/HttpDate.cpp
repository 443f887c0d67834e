/*
 * Turns the fixed-width HTTP date text into a DateTime and back. Parsing checks the length and the
 * separators first, which makes the later reads at fixed offsets valid; then it looks up names,
 * reads digits, and lets DateTime::FromParts judge the numbers before the weekday is compared.
 * Both directions share the two name tables.
 */
#include "platform/HttpDate.h"

#include <array>
#include <cstdio>

namespace nebula {
namespace {

// 0001-01-01 was a Monday.
constexpr std::array<std::string_view, 7> kWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Works as an index into kWeekdays because day 0 stands for a Monday: day 9 gives 9 % 7 = 2,
// "Wed".
int WeekdayIndex(DateTime t) { return static_cast<int>(t.DayNumber() % 7); }

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// Reads exactly `n` ASCII digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t n) {
    int value = 0;
    // There is no bounds check here, so the caller must have made sure that pos + n lies within
    // the text.
    for (size_t i = pos; i < pos + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<DateTime> ParseHttpDate(std::string_view text) {
    constexpr std::string_view kShape = "ddd, dd MMM yyyy HH:mm:ss GMT";
    if (text.size() != kShape.size()) return std::nullopt;
    // These are the offsets of the comma, spaces and colons; the letters of kShape only hold
    // places.
    for (size_t i : {3u, 4u, 7u, 11u, 16u, 19u, 22u, 25u})
        if (text[i] != kShape[i]) return std::nullopt;
    if (text.substr(26) != "GMT") return std::nullopt;

    const int weekday = IndexOf(kWeekdays, text.substr(0, 3));
    const int month = IndexOf(kMonths, text.substr(8, 3));
    const auto day = Digits(text, 5, 2), year = Digits(text, 12, 4), hour = Digits(text, 17, 2),
               minute = Digits(text, 20, 2), second = Digits(text, 23, 2);
    if (weekday < 0 || month < 0 || !day || !year || !hour || !minute || !second) return std::nullopt;

    const auto t = DateTime::FromParts({*year, month + 1, *day, *hour, *minute, *second, 0});
    // A real date with the wrong weekday fails too: "Thu, 23 Dec 2026" gives nullopt, as that day
    // is a Wednesday.
    if (!t || WeekdayIndex(*t) != weekday) return std::nullopt;
    return t;
}

std::string FormatHttpDate(DateTime utc) {
    const DateParts p = utc.Parts();
    char buf[40];
    // The precision of 3 bounds each name, since string_view::data() does not promise a
    // terminator.
    std::snprintf(buf, sizeof buf, "%.3s, %02d %.3s %04d %02d:%02d:%02d GMT",
                  kWeekdays[WeekdayIndex(utc)].data(), p.day, kMonths[p.month - 1].data(), p.year, p.hour,
                  p.minute, p.second);
    return buf;
}

}  // namespace nebula
