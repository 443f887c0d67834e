#pragma once
// How loud a voice is in each ear: its volume, a linear roll-off with the distance from the
// listener up to the clip's maximum distance, blended in by spatialBlend (0 flat, 1 fully
// placed), and a stereo pan by its x offset from the listener.
#include "platform/Audio.h"

namespace nebula {

struct EarGains {
    float left = 1, right = 1;  // 0 … 1
};

struct ListenerPoint {
    float x = 0, y = 0, z = 0;
};

EarGains Spatialize(const PlayParams& p, float volume, ListenerPoint listener);

}  // namespace nebula
