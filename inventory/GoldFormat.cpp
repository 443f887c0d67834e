#include "inventory/GoldFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace nebula {
namespace {

std::string StripZeros(std::string s) {
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? std::string("0") : s;
}

// The float's shortest decimal form, cut (not rounded) after `decimals` digits.
std::string CutDecimals(float v, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    const size_t dot = s.find('.');
    if (dot != std::string::npos)
        s.erase(decimals == 0 ? dot : std::min(s.size(), dot + 1 + static_cast<size_t>(decimals)));
    return StripZeros(s);
}

// `units` / 10^decimals written with at most `decimals` decimals and no trailing zeros.
std::string Scaled(int64_t units, int decimals) {
    int64_t div = 1;
    for (int k = 0; k < decimals; ++k) div *= 10;
    std::string frac = std::to_string(units % div);
    const auto width = static_cast<size_t>(decimals);
    if (frac.size() < width) frac = std::string(width - frac.size(), '0') + frac;
    return StripZeros(std::to_string(units / div) + "." + frac);
}

}  // namespace

std::string FormatGold(float gold) {
    if (!std::isfinite(gold)) gold = 0;
    if (gold < 100) return CutDecimals(gold, 2);
    if (gold < 1000) return CutDecimals(gold, 1);
    if (gold < 100000) return CutDecimals(gold, 0);
    const double whole = std::floor(static_cast<double>(gold));
    if (gold < 1000000) return Scaled(static_cast<int64_t>(whole) / 100, 1) + "K";
    const double tenThousands = std::floor(whole / 10000);
    if (tenThousands < 1e15) return Scaled(static_cast<int64_t>(tenThousands), 2) + "M";
    return PlainNumber(static_cast<float>(tenThousands / 100)) + "M";
}

float RoundPrice(float value) {
    if (!std::isfinite(value)) return value;
    // A float times 100 is exact in double, so a half is a true half; nearbyint rounds it to even.
    const double scale = value < 100 ? 100 : (value < 1000 ? 10 : 1);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

std::string PlainNumber(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    std::string s(buf);
    return s == "-0" ? "0" : s;
}

std::string PlainSeconds(float seconds) { return PlainNumber(seconds) + " s"; }

}  // namespace nebula
