/*
 * Splits script text into numbered lines of words and reads durations. One pass over each line
 * tracks quotes and bracket depth, so blanks split words only outside both; ParseDuration and
 * JoinWords then work on single words or runs of them.
 */
#include "driver/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace nebula {

std::vector<ScriptLine> ParseScript(const std::string& source) {
    std::vector<ScriptLine> lines;
    std::istringstream in(source);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        ScriptLine line;
        line.number = number;
        std::string word;
        bool quoted = false, inWord = false;
        int depth = 0;
        auto flush = [&] {
            // Repeated blanks find inWord false and add no empty words.
            if (inWord) line.words.push_back(word);
            word.clear();
            inWord = false;
        };
        size_t end = raw.size();
        for (size_t k = 0; k < raw.size(); ++k) {
            const char ch = raw[k];
            if (quoted) {
                word += ch;
                // An escaped character is copied with its backslash, so \" does not end the quote;
                // the quotes themselves stay in the word.
                if (ch == '\\' && k + 1 < raw.size()) word += raw[++k];
                else if (ch == '"') quoted = false;
                continue;
            }
            if (ch == '#' && depth == 0) { end = k; break; }
            if (ch == '"') { quoted = true; inWord = true; word += ch; continue; }
            if (ch == '(' || ch == '[') ++depth;
            if (ch == ')' || ch == ']') --depth;
            // With <= rather than ==, a stray closing bracket does not stop blanks from splitting.
            if ((ch == ' ' || ch == '\t') && depth <= 0) { flush(); continue; }
            inWord = true;
            word += ch;
        }
        flush();
        line.text = raw.substr(0, end);
        // Blank and comment-only lines are dropped but still counted, so numbers match the source.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<double> ParseDuration(const std::string& w) {
    if (w.empty()) return std::nullopt;
    double scale = 1;
    std::string num = w;
    auto ends = [&](const std::string& s) { return num.size() > s.size() && num.compare(num.size() - s.size(), s.size(), s) == 0; };
    // "ms" is tested before "s": otherwise 250ms would leave "250m", which is not a number. 5m
    // gives 5 × 60 = 300.
    if (ends("ms")) { scale = 0.001; num.resize(num.size() - 2); }
    else if (ends("s")) { num.pop_back(); }
    else if (ends("m")) { scale = 60; num.pop_back(); }
    else if (ends("h")) { scale = 3600; num.pop_back(); }
    else if (ends("d")) { scale = 86400; num.pop_back(); }
    double v = 0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    // The number must use up the whole text, so "5x" fails.
    if (r.ec != std::errc() || r.ptr != num.data() + num.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    // Beyond this no clock or frame count can follow (about 31,700 years).
    if (v * scale > kMaxDurationSeconds) return std::nullopt;
    return v * scale;
}

std::string JoinWords(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string s;
    for (size_t k = from; k < words.size() && k < to; ++k) s += (k > from ? " " : "") + words[k];
    return s;
}

}  // namespace nebula
