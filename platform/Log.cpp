/*
 * Builds each log line once and hands it to stderr, the log file and a bounded queue in memory.
 * All of them sit in one shared state behind one mutex, so lines from different threads do not mix
 * and have the same order everywhere.
 */
#include "platform/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>

namespace nebula {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<std::string> kept;
    bool echo = true;
    std::ofstream file;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

// The caller holds the mutex. At the limit the oldest line goes before the new one enters, so the
// size never passes kKeptLines.
void KeepLocked(LogState& s, std::string line) {
    if (s.kept.size() == Log::kKeptLines) s.kept.pop_front();
    s.kept.push_back(std::move(line));
}

}  // namespace

void Log::Info(std::string_view text) { Write("info", text); }
void Log::Warn(std::string_view text) { Write("warn", text); }
void Log::Error(std::string_view text) { Write("error", text); }

void Log::Write(std::string_view level, std::string_view text) {
    std::string line;
    // The 3 extra characters are "[", "]" and the space.
    line.reserve(level.size() + text.size() + 3);
    line.append("[").append(level).append("] ").append(text);
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file.is_open()) {
        s.file << line << '\n';
        // Flushed per line: the log matters most right before a crash.
        s.file.flush();
    }
    KeepLocked(s, std::move(line));
}

std::vector<std::string> Log::TakeLines() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> lines(std::make_move_iterator(s.kept.begin()),
                                   std::make_move_iterator(s.kept.end()));
    // Moving the strings out leaves emptied elements behind; they have to go as well.
    s.kept.clear();
    return lines;
}

void Log::SetEcho(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

bool Log::SetFile(const std::string& path) {
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.file.is_open()) s.file.close();
        if (path.empty()) return true;
        s.file.clear();
        s.file.open(path, std::ios::out | std::ios::app);
        if (s.file.is_open()) return true;
    }
    // Warn locks the same non-recursive mutex, so the block above must have released it first.
    Warn("log: cannot open log file " + path + "; logging to stderr only");
    return false;
}

}  // namespace nebula
