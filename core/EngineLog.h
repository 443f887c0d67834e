#pragma once
// The engine's own log lines go through one sink, which the program points at the platform log.
#include <functional>
#include <string_view>

namespace nebula {

struct EngineLog {
    enum class Level { Info, Warn, Error };
    using Sink = std::function<void(Level, std::string_view)>;
    static void SetSink(Sink s);
    static void Info(std::string_view m);
    static void Warn(std::string_view m);
    static void Error(std::string_view m);
};

}  // namespace nebula
