#pragma once
#include <cstdint>

namespace nebula {

// Game time stands still while the application is in the background; real time does not.
struct Time {
    double time = 0;                  // game time since the application started
    double deltaTime = 0;             // game time of this frame
    double realtimeSinceStartup = 0;  // real time since the application started
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    int64_t frameCount = 0;
};

}  // namespace nebula
