/*
 * Routes typed reads and writes of saved keys to one bound store, repairing catalogued values as
 * they are read. A getter asks RuleFor for the key's rule; without one it returns the store's own
 * answer, otherwise it fetches the raw entry, fits it to the rule and reports a mismatch. The
 * repair leaves the stored entry as it was, so it is repeated on each read. Bind must come before
 * any read or write, because S() throws while no store is set.
 */
#include "core/SavedGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include "core/EngineLog.h"
#include "core/Store.h"
#include "core/Value.h"

namespace nebula {
namespace {
Store*& Bound_() {
    static Store* s = nullptr;
    return s;
}
Store& S() {
    if (!Bound_()) throw std::logic_error("the saved-game store is not bound");
    return *Bound_();
}
SavedGame::Rules& Rules_() {
    static SavedGame::Rules r = nullptr;
    return r;
}

// A rule of another type counts as no rule: GetInt on a key catalogued as Float falls through to
// the store's own GetInt.
std::optional<KeyRule> RuleFor(const std::string& key, Store::Type wanted) {
    if (!Rules_()) return std::nullopt;
    auto r = Rules_()(key);
    if (!r || r->type != wanted) return std::nullopt;
    return r;
}

std::string Describe(const Store::Entry& e) {
    switch (e.type) {
    case Store::Type::Int: return "the int " + std::to_string(e.i);
    case Store::Type::Float: return "the float " + FormatNumber(e.f, true);
    case Store::Type::Text: return "the text \"" + e.s + "\"";
    }
    return {};
}

// The set holds key and value together, so a key is logged again if it later holds a different bad
// value.
void Report(const Store::Entry& e, const std::string& readAs) {
    static std::set<std::string> reported;
    if (reported.insert(e.key + "=" + Describe(e)).second)
        EngineLog::Warn("saved value of " + e.key + " is " + Describe(e) + ", which it cannot hold; it is read as " +
                        readAs);
}

// The number a wrong-typed or out-of-range value stands for, before clamping; nothing for a
// text that is not a number.
std::optional<double> AsNumber(const Store::Entry& e) {
    switch (e.type) {
    case Store::Type::Int: return e.i;
    // NaN has no order and would pass through std::clamp unchanged; infinities are kept, since
    // they clamp to an end of the range.
    case Store::Type::Float: return std::isnan(e.f) ? std::nullopt : std::optional<double>(e.f);
    case Store::Type::Text: {
        double v = 0;
        const auto [end, ec] = std::from_chars(e.s.data(), e.s.data() + e.s.size(), v);
        // The whole text must be the number: "12" gives 12, "12abc" gives nothing. from_chars also
        // accepts "nan", hence the last test.
        if (ec != std::errc() || end != e.s.data() + e.s.size() || std::isnan(v)) return std::nullopt;
        return v;
    }
    }
    return std::nullopt;
}

}  // namespace

void SavedGame::Bind(Store* store) { Bound_() = store; }
bool SavedGame::Bound() { return Bound_() != nullptr; }
void SavedGame::SetRules(Rules rules) { Rules_() = rules; }

int32_t SavedGame::GetInt(const std::string& key) {
    const auto rule = RuleFor(key, Store::Type::Int);
    if (!rule) return S().GetInt(key);
    const auto e = S().Find(key);
    if (!e) return 0;
    const double n = AsNumber(*e).value_or(0);
    // Clamping comes before the cast, as converting a double outside int32_t is undefined. With a
    // range of 1 to 5, 7.6 rounds to 8 and reads as 5; unreadable text starts as 0 and reads as 1.
    const auto v = static_cast<int32_t>(std::clamp(std::round(n), rule->min, rule->max));
    if (e->type != Store::Type::Int || v != e->i) Report(*e, std::to_string(v));
    return v;
}

float SavedGame::GetFloat(const std::string& key) {
    const auto rule = RuleFor(key, Store::Type::Float);
    if (!rule) return S().GetFloat(key);
    const auto e = S().Find(key);
    if (!e) return 0.0f;
    const double n = AsNumber(*e).value_or(0);
    const auto v = static_cast<float>(std::clamp(n, rule->min, rule->max));
    // A stored NaN is reported too, because it compares unequal to everything.
    if (e->type != Store::Type::Float || v != e->f) Report(*e, FormatNumber(v, true));
    return v;
}

std::string SavedGame::GetString(const std::string& key) {
    const auto rule = RuleFor(key, Store::Type::Text);
    if (!rule) return S().GetString(key);
    auto e = S().Find(key);
    if (!e) return {};
    if (e->type != Store::Type::Text) {
        Report(*e, "the empty text");
        return {};
    }
    return std::move(e->s);
}
void SavedGame::SetInt(const std::string& key, int32_t v) { S().SetInt(key, v); }
void SavedGame::SetFloat(const std::string& key, float v) { S().SetFloat(key, v); }
void SavedGame::SetString(const std::string& key, const std::string& v) { S().SetString(key, v); }
void SavedGame::DeleteAll() { S().DeleteAll(); }
std::vector<HistoryRow> SavedGame::History() { return S().History(); }
void SavedGame::WriteHistory(const HistoryWrite& w) { S().WriteHistory(w); }

// A missing key, an empty text and an unparsable one all return nothing; only the last is logged.
std::optional<DateTime> SavedGame::GetDate(const std::string& key) {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    if (auto d = DateTime::ParseSaveText(text)) return d;
    static std::set<std::string> reported;
    if (reported.insert(key + "=" + text).second)
        EngineLog::Error("saved date \"" + text + "\" under " + key + " does not parse; it is ignored");
    return std::nullopt;
}

void SavedGame::SetDate(const std::string& key, DateTime d) { SetString(key, d.ToSaveText()); }

}  // namespace nebula
