/*
 * Draws numbers from a seeded generator and rescales Perlin noise; an empty range returns min
 * without a draw, so the sequence does not advance.
 */
#include "core/Random.h"

#include <algorithm>
#include <cmath>

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace nebula {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, so Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Draw on a closed grid so that both ends can come out.
    const uint64_t steps = (1ULL << 24);
    std::uniform_int_distribution<uint64_t> d(0, steps);
    const double t = static_cast<double>(d(gen_)) / static_cast<double>(steps);
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

float PerlinNoise(float x, float y) {
    const float n = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
    // Maps -1 … 1 onto 0 … 1: n = -0.5 gives 0.25.
    return std::clamp((n + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace nebula
