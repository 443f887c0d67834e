/*
 * Uses the steady clock's raw tick count as the seed.
 */
#include "platform/Seeds.h"

#include <chrono>

namespace nebula {

uint64_t SystemSeeds::LaunchSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace nebula
