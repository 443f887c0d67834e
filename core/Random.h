#pragma once
// The one seedable generator of the game, and 2-D Perlin noise.
#include <cstdint>
#include <random>

namespace nebula {

class Random final {
public:
    explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    float value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

// Smooth noise in 0 … 1 (0.5 at whole-number points).
float PerlinNoise(float x, float y);

}  // namespace nebula
