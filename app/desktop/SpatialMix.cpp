#include "app/desktop/SpatialMix.h"

#include <algorithm>
#include <cmath>

namespace nebula {

EarGains Spatialize(const PlayParams& p, float volume, ListenerPoint l) {
    const float blend = std::clamp(p.spatialBlend, 0.0f, 1.0f);
    const float dx = p.x - l.x, dy = p.y - l.y, dz = p.z - l.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float range = std::max(p.maxDistance, 1e-3f);
    const float rolloff = std::clamp(1.0f - distance / range, 0.0f, 1.0f);
    const float gain = std::clamp(volume, 0.0f, 1.0f) * (1.0f - blend + blend * rolloff);
    // Left of the listener sounds in the left ear; the side with the sound keeps full level.
    const float pan = std::clamp(dx / range, -1.0f, 1.0f) * blend;
    return {gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan)};
}

}  // namespace nebula
