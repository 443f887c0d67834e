/*
 * Converts dynamically typed values to and from text and compares them. Parse tries the literal
 * forms in a fixed order and falls back to plain text, while the As... accessors convert a value
 * or throw ReflectError. Compare gives an order where one exists; Equal adds a single-precision
 * rule on top of it, and ApproxEqual works with a tolerance instead. All three go through lists
 * element by element.
 */
#include "core/Value.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstring>

namespace nebula {

std::string FormatNumber(double v, bool single) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Whole numbers print as digits (1000000, not 1e+06); others in their shortest round-trip form.
    const bool whole = v == std::floor(v) && std::fabs(v) < 1e15;
    // A single-precision number is printed from the float, because the shortest form depends on
    // the type: 0.1f prints as 0.1, but widened to double it would print as 0.10000000149011612.
    const auto f = static_cast<float>(v);
    std::to_chars_result res{};
    if (single) res = whole ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed)
                            : std::to_chars(buf, buf + sizeof buf, f);
    else res = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                     : std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the end has to come from its result.
    return std::string(buf, res.ptr);
}

double Value::AsDouble() const {
    switch (kind) {
        case Kind::Int: return static_cast<double>(i);
        case Kind::Float: return f;
        case Kind::Bool: return b ? 1 : 0;
        case Kind::Span: return span.TotalSeconds();
        case Kind::Text: {
            Value p = Parse(s);
            // Recursing just for a parsed number guarantees an end. A text such as abc parses to
            // text again and would otherwise recurse forever.
            if (p.kind == Kind::Int || p.kind == Kind::Float) return p.AsDouble();
            break;
        }
        default: break;
    }
    throw ReflectError("expected a number, got " + ToString());
}

// Accepts what AsDouble accepts, as long as there is no fraction: 3.0 and the text 3 give 3, while
// 2.5 throws. NaN throws too, since it is unequal to itself.
int64_t Value::AsInt() const {
    const double d = AsDouble();
    if (d != std::floor(d)) throw ReflectError("expected a whole number, got " + ToString());
    return static_cast<int64_t>(d);
}

// A Float is refused even when it is 0 or 1, and a text must be exactly true or false.
bool Value::AsBool() const {
    if (kind == Kind::Bool) return b;
    if (kind == Kind::Int) return i != 0;
    if (kind == Kind::Text && (s == "true" || s == "false")) return s == "true";
    throw ReflectError("expected true or false, got " + ToString());
}

// Gives a text without the quotes and escapes that ToString adds.
std::string Value::AsText() const { return kind == Kind::Text ? s : ToString(); }

std::string Value::ToString() const {
    switch (kind) {
        case Kind::None: return "null";
        case Kind::Bool: return b ? "true" : "false";
        case Kind::Int: return std::to_string(i);
        case Kind::Float: return FormatNumber(f, single);
        case Kind::Text: {
            std::string r = "\"";
            for (char ch : s) {
                // Quotes and backslashes are escaped and a newline becomes \n, so the result stays
                // on one line and Parse can restore it.
                if (ch == '"' || ch == '\\') r += '\\';
                if (ch == '\n') { r += "\\n"; continue; }
                r += ch;
            }
            return r + "\"";
        }
        case Kind::Vec2: return "(" + FormatNumber(v.x, true) + ", " + FormatNumber(v.y, true) + ")";
        case Kind::Vec3:
            return "(" + FormatNumber(v.x, true) + ", " + FormatNumber(v.y, true) + ", " + FormatNumber(v.z, true) + ")";
        case Kind::Color:
            return "(" + FormatNumber(c.r, true) + ", " + FormatNumber(c.g, true) + ", " + FormatNumber(c.b, true) +
                   ", " + FormatNumber(c.a, true) + ")";
        case Kind::Date: return date.ToDisplayText();
        // A span prints as its seconds, so parsing that output gives a number, not a span.
        case Kind::Span: return FormatNumber(span.TotalSeconds(), false);
        case Kind::List: {
            std::string r = "[";
            for (size_t k = 0; k < list.size(); ++k) r += (k ? ", " : "") + list[k].ToString();
            return r + "]";
        }
    }
    return "?";
}

namespace {

// The casts matter because isspace is undefined for negative char values. For blank text the
// second loop stops at `a`, giving an empty string.
std::string Trim(const std::string& t) {
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
    return t.substr(a, b - a);
}

// Splits "a, b, (c, d), [e]" at top-level commas, respecting quotes and brackets.
std::vector<std::string> SplitTop(const std::string& t) {
    std::vector<std::string> parts;
    int depth = 0;
    bool quoted = false;
    std::string cur;
    for (size_t k = 0; k < t.size(); ++k) {
        const char ch = t[k];
        if (quoted) {
            cur += ch;
            // An escaped character is copied along with its backslash, so \" does not end the
            // quoted part. Decoding is left to Parse.
            if (ch == '\\' && k + 1 < t.size()) cur += t[++k];
            else if (ch == '"') quoted = false;
            continue;
        }
        if (ch == '"') quoted = true;
        if (ch == '(' || ch == '[') ++depth;
        if (ch == ')' || ch == ']') --depth;
        // In "(1, 2), 3" the first comma is at depth 1 and stays, giving "(1, 2)" and "3".
        if (ch == ',' && depth == 0) { parts.push_back(Trim(cur)); cur.clear(); continue; }
        cur += ch;
    }
    // Blank input gives no parts, which makes "[]" an empty list, but "1," gives "1" and an empty
    // part.
    if (!Trim(cur).empty() || !parts.empty()) parts.push_back(Trim(cur));
    return parts;
}

bool ParseNumber(const std::string& t, Value& out) {
    if (t.empty()) return false;
    int64_t iv = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), iv);
    // The whole text must be consumed. "3" stays an Int; "3.5" stops at the point and goes on to
    // the double, as does a whole number too large for 64 bits. "12abc" fails both, and so does a
    // leading plus sign.
    if (r.ec == std::errc() && r.ptr == t.data() + t.size()) { out = Value::Int(iv); return true; }
    double dv = 0;
    auto r2 = std::from_chars(t.data(), t.data() + t.size(), dv);
    if (r2.ec == std::errc() && r2.ptr == t.data() + t.size()) { out = Value::Double(dv); return true; }
    return false;
}

// Brackets and parentheses opened and not yet closed, at the deepest point (quotes skipped).
int NestingDepth(const std::string& t) {
    // "[(1), [2]]" gives 2. The running depth falls back to 0 in balanced text, so the maximum is
    // kept apart.
    int depth = 0, deepest = 0;
    bool quoted = false;
    for (size_t k = 0; k < t.size(); ++k) {
        const char ch = t[k];
        if (quoted) {
            if (ch == '\\') ++k;
            else if (ch == '"') quoted = false;
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == '(' || ch == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (ch == ')' || ch == ']') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Value Value::Parse(const std::string& raw) {
    const std::string t = Trim(raw);
    // Parsing recurses once per level: a bound keeps a hostile literal from exhausting the stack.
    if (t.find_first_of("([") != std::string::npos && NestingDepth(t) > kMaxNesting)
        throw ReflectError("value nested deeper than " + std::to_string(kMaxNesting) + " levels: " +
                           t.substr(0, 40) + (t.size() > 40 ? "…" : ""));
    // Tested before numbers and words, so "12" in quotes stays a text while a bare 12 becomes an
    // Int.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        std::string s;
        for (size_t k = 1; k + 1 < t.size(); ++k) {
            // The last character before the closing quote has nothing to escape, so a backslash
            // there is kept as it is.
            if (t[k] == '\\' && k + 2 < t.size()) {
                ++k;
                s += t[k] == 'n' ? '\n' : t[k];
            } else {
                s += t[k];
            }
        }
        return Text(s);
    }
    if (t == "true") return Bool(true);
    if (t == "false") return Bool(false);
    if (t == "null") return None();
    Value n;
    if (ParseNumber(t, n)) return n;
    if (auto d = DateTime::ParseDisplayText(t)) return OfDate(*d);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        std::vector<Value> items;
        for (auto& p : SplitTop(t.substr(1, t.size() - 2))) items.push_back(Parse(p));
        return List(std::move(items));
    }
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        auto parts = SplitTop(t.substr(1, t.size() - 2));
        std::vector<float> nums;
        for (auto& p : parts) {
            Value x;
            // One component that is not a number turns the whole literal into text, parentheses
            // included.
            if (!ParseNumber(p, x)) return Text(t);
            nums.push_back(static_cast<float>(x.AsDouble()));
        }
        // The count picks the type: (1, 0, 0, 1) is a colour. One number, or more than four, falls
        // through to text.
        if (nums.size() == 2) return OfVec2({nums[0], nums[1]});
        if (nums.size() == 3) return OfVec3({nums[0], nums[1], nums[2]});
        if (nums.size() == 4) return OfColor({nums[0], nums[1], nums[2], nums[3]});
    }
    return Text(t);
}

int Compare(const Value& a, const Value& b) {
    using K = Value::Kind;
    auto sign = [](auto x, auto y) { return x < y ? -1 : (x > y ? 1 : 0); };
    // One date is enough to make this a date comparison: the other side may be a text in display
    // form, and anything else throws.
    if (a.kind == K::Date || b.kind == K::Date) {
        auto toDate = [](const Value& v) -> DateTime {
            if (v.kind == K::Date) return v.date;
            if (v.kind == K::Text) {
                if (auto d = DateTime::ParseDisplayText(v.s)) return *d;
            }
            throw ReflectError("cannot compare " + v.ToString() + " with a date-time");
        };
        // Date-times compare to the second, as they print.
        return sign(toDate(a).ms / 1000, toDate(b).ms / 1000);
    }
    if (a.IsNumber() && b.IsNumber()) return sign(a.AsDouble(), b.AsDouble());
    // The first differing element decides; if there is none, the shorter list comes first, so [1,
    // 2] is below [1, 2, 3].
    if (a.kind == K::List && b.kind == K::List) {
        for (size_t k = 0; k < a.list.size() && k < b.list.size(); ++k)
            if (int c = Compare(a.list[k], b.list[k])) return c;
        return sign(a.list.size(), b.list.size());
    }
    // Vectors and colours have no order. Here 1 means just "different", whichever way round the
    // arguments are, so it cannot be used for sorting. The same holds for null below.
    if ((a.kind == K::Vec2 || a.kind == K::Vec3 || a.kind == K::Color) && a.kind == b.kind)
        return a.ToString() == b.ToString() ? 0 : 1;
    if (a.kind == K::None || b.kind == K::None) return a.kind == b.kind ? 0 : 1;
    // Texts, and a text against a number written as text.
    return sign(a.AsText(), b.AsText());
}

bool Equal(const Value& a, const Value& b) {
    using K = Value::Kind;
    // Lists are walked here and not handed to Compare, so that the single-precision rule below
    // also reaches their elements.
    if (a.kind == K::List && b.kind == K::List) {
        if (a.list.size() != b.list.size()) return false;
        for (size_t k = 0; k < a.list.size(); ++k)
            if (!Equal(a.list[k], b.list[k])) return false;
        return true;
    }
    // If either side is single, both are narrowed first. 0.1f against the double 0.1 would differ
    // in Compare, as 0.10000000149 against 0.1, but is equal here.
    const bool single = (a.kind == K::Float && a.single) || (b.kind == K::Float && b.single);
    if (single && a.IsNumber() && b.IsNumber())
        return static_cast<float>(a.AsDouble()) == static_cast<float>(b.AsDouble());
    return Compare(a, b) == 0;
}

bool ApproxEqual(const Value& a, const Value& b) {
    using K = Value::Kind;
    if (a.kind == K::List && b.kind == K::List) {
        if (a.list.size() != b.list.size()) return false;
        for (size_t k = 0; k < a.list.size(); ++k)
            if (!ApproxEqual(a.list[k], b.list[k])) return false;
        return true;
    }
    // Breaks a value into its components. Other kinds go through AsDouble, so a text that is not a
    // number throws instead of comparing as unequal.
    auto comps = [](const Value& v, std::vector<double>& out) {
        if (v.kind == K::Vec2) out = {v.v.x, v.v.y};
        else if (v.kind == K::Vec3) out = {v.v.x, v.v.y, v.v.z};
        else if (v.kind == K::Color) out = {v.c.r, v.c.g, v.c.b, v.c.a};
        else out = {v.AsDouble()};
    };
    std::vector<double> x, y;
    comps(a, x);
    comps(b, y);
    // A Vec2 and a Vec3 differ whatever their numbers.
    if (x.size() != y.size()) return false;
    for (size_t k = 0; k < x.size(); ++k) {
        const double scale = std::max({std::fabs(x[k]), std::fabs(y[k]), 1e-9});
        // A component fails when it exceeds both limits. 1000 and 1000.9 match, as 0.9 is within a
        // thousandth; 1000 and 1002 do not. Near zero the absolute limit takes over: 0 and
        // 0.0000005 match although their relative difference is large.
        if (std::fabs(x[k] - y[k]) > 1e-3 * scale && std::fabs(x[k] - y[k]) > 1e-6) return false;
    }
    return true;
}

}  // namespace nebula
