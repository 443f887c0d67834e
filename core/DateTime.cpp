/*
 * Converts between a millisecond count from 0001-01-01 and calendar fields, and between those
 * fields and two fixed text forms. Both parsers go through ParseWith and end in FromParts, where
 * the range checks are made; both formatters read their fields from Parts. The texts carry no
 * milliseconds, so a value written and parsed again comes back cut to its whole second.
 */
#include "core/DateTime.h"

#include <cstdio>

namespace nebula {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days from 0001-01-01 for a proleptic Gregorian date (Howard Hinnant's civil algorithm,
// shifted from 1970-01-01).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and the
    // leap day falls at the year's end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The first constant counts from 1970-01-01, the second moves the origin to 0001-01-01. For
    // that date y is 0, doy and doe are 306, and 306 - 719468 + 719162 gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z -= 719162;
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(const DateParts& p) {
    // The month is tested before the day because DaysInMonth indexes its table with it.
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
        p.day > DaysInMonth(p.year, p.month) || p.hour < 0 || p.hour > 23 || p.minute < 0 ||
        p.minute > 59 || p.second < 0 || p.second > 59 || p.millisecond < 0 || p.millisecond > 999)
        return std::nullopt;
    const int64_t days = DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day));
    return DateTime{days * kMsPerDay + ((p.hour * 60 + p.minute) * 60 + p.second) * 1000LL + p.millisecond};
}

DateTime DateTime::FromUnixSeconds(int64_t s) { return DateTime{(s + 62135596800LL) * 1000}; }

int64_t DateTime::ToUnixSeconds() const {
    // Rounds down, also below zero: -1 ms gives -1 second, where plain division would give 0.
    const int64_t whole = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return whole - 62135596800LL;
}

DateParts DateTime::Parts() const {
    DateParts p;
    int64_t day = ms / kMsPerDay;
    int64_t rest = ms % kMsPerDay;
    // Division rounds toward zero, so a negative count borrows a day: -1 ms becomes day -1 with
    // 86399999 ms left.
    if (rest < 0) { rest += kMsPerDay; --day; }
    CivilFromDays(day, p.year, p.month, p.day);
    p.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    p.second = static_cast<int>(rest % 60);
    rest /= 60;
    p.minute = static_cast<int>(rest % 60);
    p.hour = static_cast<int>(rest / 60);
    return p;
}

DateTime DateTime::Date() const { return DateTime{(ms / kMsPerDay) * kMsPerDay}; }

std::string DateTime::ToDisplayText() const {
    const DateParts p = Parts();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buf;
}

namespace {
std::optional<DateTime> ParseWith(const std::string& text, const char* fmt, bool dayFirst) {
    int a = 0, b = 0, c = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // %c after the fields catches trailing garbage.
    std::string f = std::string(fmt) + "%c";
    const int n = std::sscanf(text.c_str(), f.c_str(), &a, &b, &c, &h, &mi, &s, &tail);
    // Six means that the fields were read and nothing followed; a leftover character makes it
    // seven. Shorter numbers such as "2024-1-2 3:4:5" are accepted too.
    if (n != 6) return std::nullopt;
    DateParts p;
    if (dayFirst) { p.day = a; p.month = b; p.year = c; }
    else { p.year = a; p.month = b; p.day = c; }
    p.hour = h; p.minute = mi; p.second = s;
    return DateTime::FromParts(p);
}
}  // namespace

std::optional<DateTime> DateTime::ParseDisplayText(const std::string& text) {
    return ParseWith(text, "%4d-%2d-%2d %2d:%2d:%2d", false);
}

std::string DateTime::ToSaveText() const {
    const DateParts p = Parts();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", p.day, p.month, p.year, p.hour, p.minute,
                  p.second);
    return buf;
}

std::optional<DateTime> DateTime::ParseSaveText(const std::string& text) {
    return ParseWith(text, "%2d/%2d/%4d %2d:%2d:%2d", true);
}

}  // namespace nebula
