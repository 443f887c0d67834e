/*
 * Walks a parsed JSON tree and checks each value as it is read, turning the first broken rule into
 * a DataError that names the file and the place. ParseFile and Parse give the tree, a DataReader
 * wraps its root, and the object and array accessors return child readers whose paths grow by one
 * token per step. The value readers at the leaves check type and range before they convert. A
 * reader keeps only a pointer to its node, so the parsed tree must outlive every reader made from
 * it.
 */
#include "scenedata/DataReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace nebula {
namespace {

// RFC 6901: "~" and "/" inside a key are escaped.
std::string PointerToken(std::string_view key) {
    // Going character by character keeps the "~" written for a slash from being escaped again:
    // "a/b~c" becomes "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string ShortNumber(float v) {
    std::string s = std::to_string(v);
    // to_string writes six decimals, so 0.5 arrives as "0.500000" and leaves as "0.5". The point
    // stops the trimming, which keeps the zero of 10: "10.000000" becomes "10.", then "10".
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

DataReader::DataReader(const std::string& file, const nlohmann::json& node, std::string path)
    : file_(file), node_(&node), path_(path.empty() ? "/" : std::move(path)) {}

nlohmann::json DataReader::ParseFile(const std::string& dir, const std::string& file) {
    std::ifstream in(dir + "/" + file, std::ios::binary);
    if (!in) throw DataError(file + ": /: cannot be read from " + dir);
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(file, ss.str());
}

nlohmann::json DataReader::Parse(const std::string& file, const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Line and column of the byte where parsing stopped.
        const size_t stop = std::min(e.byte == 0 ? 0 : e.byte - 1, text.size());
        size_t line = 1, column = 1;
        for (size_t k = 0; k < stop; ++k) {
            if (text[k] == '\n') {
                ++line;
                column = 1;
            } else
                ++column;
        }
        std::string why = e.what();
        // Drops the library's own prefix up to the first ": " after "parse error", since the
        // position is already given here. A message without that form is kept whole.
        const size_t colon = why.find(": ", why.find("parse error"));
        if (colon != std::string::npos) why = why.substr(colon + 2);
        throw DataError(file + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                        ": not valid JSON (" + why + ")");
    }
}

std::string DataReader::ChildPath(std::string_view token) const {
    // The root's "/" is dropped before joining, so its member "title" is "/title", not "//title",
    // and entry 2 of that is "/title/2".
    return (path_ == "/" ? "" : path_) + "/" + PointerToken(token);
}

// Throws and never returns, so the code after a failed check may rely on the node having the
// required type.
void DataReader::Fail(const std::string& rule) const { throw DataError(file_ + ": " + path_ + ": " + rule); }

const nlohmann::json& DataReader::Require(nlohmann::json::value_t t, const char* what) const {
    if (node_->type() != t) Fail(std::string("must be ") + what);
    return *node_;
}

void DataReader::Keys(std::initializer_list<std::string_view> known) const {
    const auto& o = Require(nlohmann::json::value_t::object, "an object");
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
        std::string list;
        for (auto k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        // The error carries the path of the unknown key itself, not of the object around it.
        DataReader(file_, it.value(), ChildPath(it.key())).Fail("unknown key (known keys: " + list + ")");
    }
}

// A node that is not an object answers false instead of failing.
bool DataReader::Has(std::string_view key) const { return node_->is_object() && node_->contains(key); }

DataReader DataReader::operator[](std::string_view key) const {
    const auto& o = Require(nlohmann::json::value_t::object, "an object");
    auto it = o.find(key);
    // A missing member has no node, so the parent's stands in; only the child's path matters for
    // the message.
    if (it == o.end()) DataReader(file_, *node_, ChildPath(key)).Fail("is required but missing");
    return DataReader(file_, *it, ChildPath(key));
}

std::vector<DataReader> DataReader::Items(size_t min, size_t max, const std::string& what) const {
    const std::string entries = what.empty() ? "" : " (" + what + ")";
    // Worded only when a check fails. Items(6, 6, "frames") on four entries reports "must be an
    // array of 6 entries (frames), not 4"; SIZE_MAX means no upper limit.
    auto count = [&] {
        if (min == max) return "an array of " + std::to_string(min) + " entries" + entries;
        if (max == SIZE_MAX) return "an array of at least " + std::to_string(min) + " entries" + entries;
        return "an array of " + std::to_string(min) + " to " + std::to_string(max) + " entries" + entries;
    };
    if (!node_->is_array()) Fail("must be " + count());
    if (node_->size() < min || node_->size() > max)
        Fail("must be " + count() + ", not " + std::to_string(node_->size()));
    std::vector<DataReader> out;
    for (size_t k = 0; k < node_->size(); ++k)
        out.emplace_back(file_, (*node_)[k], ChildPath(std::to_string(k)));
    return out;
}

std::vector<std::pair<std::string, DataReader>> DataReader::Members() const {
    const auto& o = Require(nlohmann::json::value_t::object, "an object");
    std::vector<std::pair<std::string, DataReader>> out;
    for (auto it = o.begin(); it != o.end(); ++it)
        out.emplace_back(it.key(), DataReader(file_, it.value(), ChildPath(it.key())));
    return out;
}

bool DataReader::IsText() const { return node_->is_string(); }

bool DataReader::IsArray() const { return node_->is_array(); }

bool DataReader::Flag() const {
    if (!node_->is_boolean()) Fail("must be true or false");
    return node_->get<bool>();
}

float DataReader::Number() const {
    if (!node_->is_number()) Fail("must be a number");
    // Read as a double so that the range is tested before narrowing: 1e39 is refused here instead
    // of overflowing the float.
    const double v = node_->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 3.0e38) Fail("must be a number in the range of a float");
    return static_cast<float>(v);
}

float DataReader::NumberAbove(float lo) const {
    // The type is tested before Number() so that a text in this place also gets the message with
    // the bound.
    if (!node_->is_number()) Fail("must be a number > " + ShortNumber(lo));
    const float v = Number();
    // The comparison is made on the float: 1e-50 narrows to 0 and is refused when lo is 0.
    if (!(v > lo)) Fail("must be a number > " + ShortNumber(lo));
    return v;
}

float DataReader::NumberAtLeast(float lo) const {
    if (!node_->is_number()) Fail("must be a number >= " + ShortNumber(lo));
    const float v = Number();
    if (!(v >= lo)) Fail("must be a number >= " + ShortNumber(lo));
    return v;
}

float DataReader::NumberIn(float lo, float hi) const {
    const std::string rule = "must be a number from " + ShortNumber(lo) + " to " + ShortNumber(hi);
    if (!node_->is_number()) Fail(rule);
    const float v = Number();
    if (!(v >= lo && v <= hi)) Fail(rule);
    return v;
}

int DataReader::Int(int lo, int hi) const {
    const std::string rule =
        hi == INT32_MAX ? "must be a whole number >= " + std::to_string(lo)
                        : "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    // A number written with a fraction, even 3.0, is not an integer to the parser and is refused.
    if (!node_->is_number_integer()) Fail(rule);
    const auto v = node_->get<int64_t>();
    // An unsigned value above INT64_MAX wraps when read as int64_t: 18446744073709551615 becomes
    // -1, which could pass the range check below.
    if (node_->is_number_unsigned() && node_->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) Fail(rule);
    if (v < lo || v > hi) Fail(rule);
    return static_cast<int>(v);
}

std::string DataReader::Text() const {
    // The type test comes first because get on another type would throw the library's own
    // exception, without file or path.
    if (!node_->is_string() || node_->get<std::string>().empty()) Fail("must be a non-empty text");
    return node_->get<std::string>();
}

std::string DataReader::AnyText() const {
    if (!node_->is_string()) Fail("must be a text");
    return node_->get<std::string>();
}

LanguageTexts DataReader::Languages() const {
    const char* rule =
        "must be an array of 6 non-empty texts (Spanish, English, Japanese, Korean, Russian, German)";
    if (!node_->is_array() || node_->size() != 6) Fail(rule);
    LanguageTexts out;
    for (size_t k = 0; k < 6; ++k) {
        const auto& e = (*node_)[k];
        // A bad entry is reported under its own index, while a wrong length is reported on the
        // array. Entry k stays language k.
        if (!e.is_string() || e.get<std::string>().empty())
            DataReader(file_, e, ChildPath(std::to_string(k))).Fail("must be a non-empty text");
        out[k] = e.get<std::string>();
    }
    return out;
}

Vec3 DataReader::Vector3() const {
    // Checked ahead of Items for a message that shows the expected shape; Items then gives each
    // number its own path.
    if (!node_->is_array() || node_->size() != 3) Fail("must be an array of 3 numbers [x, y, z]");
    auto items = Items(3, 3);
    return {items[0].Number(), items[1].Number(), items[2].Number()};
}

Vec2 DataReader::Vector2() const {
    if (!node_->is_array() || node_->size() != 2) Fail("must be an array of 2 numbers [x, y]");
    auto items = Items(2, 2);
    return {items[0].Number(), items[1].Number()};
}

Color DataReader::Colour() const {
    const char* rule = "must be a colour \"#rrggbb\" or \"#rrggbbaa\"";
    if (!node_->is_string()) Fail(rule);
    const std::string s = node_->get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(rule);
    float c[4] = {1, 1, 1, 1};
    // Each step takes two digits after the "#": "#ff8000" gives 255, 128 and 0, stored as 1, about
    // 0.502 and 0. Without a fourth pair, alpha keeps its 1.
    for (size_t k = 0; k + 1 < s.size(); k += 2) {
        const int hi = HexDigit(s[k + 1]), lo = HexDigit(s[k + 2]);
        if (hi < 0 || lo < 0) Fail(rule);
        c[k / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

ColorRef DataReader::ColourOrRole() const {
    if (node_->is_string()) {
        const std::string s = node_->get<std::string>();
        // "$gold" returns the name "gold" with a default colour; the name is not looked up here. A
        // plain colour returns an empty name instead.
        if (!s.empty() && s[0] == '$') {
            if (s.size() == 1) Fail("must name a palette colour after \"$\"");
            return {{}, s.substr(1)};
        }
    }
    if (!node_->is_string())
        Fail("must be a colour \"#rrggbb\", \"#rrggbbaa\" or a palette colour \"$name\"");
    return {Colour(), ""};
}

Palette DataReader::Colours() const {
    Palette p;
    // Each value goes through Colour(), so a palette entry cannot refer to another one with "$".
    for (auto& [name, value] : Members()) p[name] = value.Colour();
    return p;
}

}  // namespace nebula
