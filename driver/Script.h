#pragma once
// Lines of a driver script, split into words: quotes, parentheses and brackets keep their
// contents together; '#' outside quotes starts a comment.
#include <optional>
#include <string>
#include <vector>

namespace nebula {

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    std::string text;  // the line without its comment
};

std::vector<ScriptLine> ParseScript(const std::string& source);

inline constexpr double kMaxDurationSeconds = 1e12;

// "90", "90s", "5m", "2h", "250ms", "1.5s" → seconds; nullopt when malformed, not finite, or
// longer than kMaxDurationSeconds.
std::optional<double> ParseDuration(const std::string& word);

// Joins words[from…] with single spaces (for values written with spaces, like dates).
std::string JoinWords(const std::vector<std::string>& words, size_t from, size_t to = std::string::npos);

}  // namespace nebula
