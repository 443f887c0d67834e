/*
 * Sends a log line to the installed sink, or to stderr with a level tag while none is set.
 */
#include "core/EngineLog.h"

#include <cstdio>
#include <string>

namespace nebula {
namespace {
EngineLog::Sink& CurrentSink() {
    // Built on first use, so logging works even from other static initialisers.
    static EngineLog::Sink sink;
    return sink;
}
void Emit(EngineLog::Level l, std::string_view m) {
    if (auto& s = CurrentSink()) { s(l, m); return; }
    static const char* names[] = {"info", "warn", "error"};
    // A string_view need not end in a zero, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(l)], static_cast<int>(m.size()), m.data());
}
}  // namespace

void EngineLog::SetSink(Sink s) { CurrentSink() = std::move(s); }
void EngineLog::Info(std::string_view m) { Emit(Level::Info, m); }
void EngineLog::Warn(std::string_view m) { Emit(Level::Warn, m); }
void EngineLog::Error(std::string_view m) { Emit(Level::Error, m); }

}  // namespace nebula
