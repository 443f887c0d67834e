#pragma once
// The platform log: one line per event, "[info] text", "[warn] text" or "[error] text".
// Lines are echoed to stderr, appended to a log file once one is set, and kept in memory until
// TakeLines() hands them over (the headless driver's `log` command). Safe to call from any thread.
#include <string>
#include <string_view>
#include <vector>

namespace nebula {

class Log final {
public:
    static void Info(std::string_view text);
    static void Warn(std::string_view text);
    static void Error(std::string_view text);

    // Lines written since the last call, oldest first. At most kKeptLines are kept; older ones are
    // dropped so that a program that never takes them does not grow without bound.
    static std::vector<std::string> TakeLines();
    static constexpr size_t kKeptLines = 10000;

    static void SetEcho(bool echo);
    // Appends every later line to this file (created if missing). Returns false, with a warning on
    // stderr and in the kept lines, when it cannot be opened; logging goes on without a file.
    // An empty path closes the file.
    static bool SetFile(const std::string& path);

private:
    static void Write(std::string_view level, std::string_view text);
};

}  // namespace nebula
