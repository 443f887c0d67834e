#pragma once
// Where a launch that was given no seed gets one: the seed is outside input like the clock, so it
// comes through the platform and a recording can carry it.
#include <cstdint>

namespace nebula {

class SeedSource {
public:
    virtual ~SeedSource() = default;
    virtual uint64_t LaunchSeed() = 0;
};

// A fresh seed from the machine's steady clock, different at each launch.
class SystemSeeds final : public SeedSource {
public:
    uint64_t LaunchSeed() override;
};

}  // namespace nebula
