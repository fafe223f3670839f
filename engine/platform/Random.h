#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

// Uniform random numbers; every draw of the game goes through one seedable source.
class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) : rng_(seed) {}
    void Seed(uint64_t seed) { rng_.seed(seed); }

    // A float in [min, max] (both ends possible); min when the range is empty.
    float Range(float min, float max) {
        if (!(min < max)) return min;
        // The open upper end is moved one step up so max itself can come out; rounding
        // can land one step further, hence the clamp.
        float value = std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(rng_);
        return std::min(value, max);
    }
    // An int in [min, max) like the platform's integer range; min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(rng_);
    }
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& engine() { return rng_; }

private:
    std::mt19937_64 rng_;
};

}  // namespace engine
