#pragma once
// With NEBULA_BENCH_SHOTS=DIR set, a drawn benchmark also writes the frame it measures as
// DIR/NAME.png, so that what was timed can be looked at (and compared across changes).
#include <cstdlib>
#include <string>

#include "app/desktop/OffscreenRenderer.h"

namespace nebula::bench {

inline bool ShotIfAsked(OffscreenRenderer& renderer, Engine& engine, const std::string& name, std::string& error) {
    const char* dir = std::getenv("NEBULA_BENCH_SHOTS");
    if (dir == nullptr || *dir == '\0') return true;
    return renderer.Screenshot(engine, std::string(dir) + "/" + name + ".png", error);
}

}  // namespace nebula::bench
