#pragma once
// A dynamically typed value: what reflection reads, writes and passes to operations.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Math.h"

namespace nebula {

// Raised by reflection and the driver; the message says what went wrong in the user's words.
class ReflectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Value {
    enum class Kind { None, Bool, Int, Float, Text, Vec2, Vec3, Color, Date, Span, List };
    Kind kind = Kind::None;
    bool b = false;
    int64_t i = 0;
    double f = 0;
    bool single = false;  // a 32-bit float: printed in its own shortest form
    std::string s;
    Vec3 v;
    Color c;
    DateTime date;
    TimeSpan span;
    std::vector<Value> list;

    static Value None() { return {}; }
    static Value Bool(bool x) { Value r; r.kind = Kind::Bool; r.b = x; return r; }
    static Value Int(int64_t x) { Value r; r.kind = Kind::Int; r.i = x; return r; }
    static Value Float(float x) { Value r; r.kind = Kind::Float; r.f = x; r.single = true; return r; }
    static Value Double(double x) { Value r; r.kind = Kind::Float; r.f = x; return r; }
    static Value Text(std::string x) { Value r; r.kind = Kind::Text; r.s = std::move(x); return r; }
    static Value OfVec2(Vec2 x) { Value r; r.kind = Kind::Vec2; r.v = {x.x, x.y, 0}; return r; }
    static Value OfVec3(Vec3 x) { Value r; r.kind = Kind::Vec3; r.v = x; return r; }
    static Value OfColor(Color x) { Value r; r.kind = Kind::Color; r.c = x; return r; }
    static Value OfDate(DateTime x) { Value r; r.kind = Kind::Date; r.date = x; return r; }
    static Value OfSpan(TimeSpan x) { Value r; r.kind = Kind::Span; r.span = x; return r; }
    static Value List(std::vector<Value> x) { Value r; r.kind = Kind::List; r.list = std::move(x); return r; }

    bool IsNumber() const { return kind == Kind::Int || kind == Kind::Float || kind == Kind::Bool || kind == Kind::Span; }
    double AsDouble() const;   // numbers, bools (0/1), spans (seconds); otherwise throws
    int64_t AsInt() const;     // whole numbers only; otherwise throws
    bool AsBool() const;
    std::string AsText() const;  // texts as they are; anything else in printed form

    // The driver's printed form: shortest round-trip numbers, true/false, quoted texts, [a, b].
    std::string ToString() const;

    // Reads a literal of a script: a number, true/false, a quoted or bare text, a date-time
    // "YYYY-MM-DD HH:MM:SS", (r, g, b, a), (x, y, z) or [a, b].
    // Throws ReflectError for a literal nested deeper than kMaxNesting.
    static Value Parse(const std::string& text);
    static constexpr int kMaxNesting = 64;
};

std::string FormatNumber(double v, bool single);

// Equality and order used by `expect`: numbers compare numerically, texts as texts; `approx`
// compares within 1e-3 relative.
int Compare(const Value& a, const Value& b);  // -1, 0, 1; throws when not comparable
bool ApproxEqual(const Value& a, const Value& b);
// `==`: as Compare, except that a 32-bit float equals every number that rounds to it, so a float
// equals the literal it prints as (a float printed 62.12 equals 62.12); lists element by element.
bool Equal(const Value& a, const Value& b);

}  // namespace nebula
