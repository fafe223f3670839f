#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace levelgen {

// A seeded generator whose draws are the same on every platform, so a seed rebuilds a level exactly.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    // A uniform number in [lo, hi).
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(engine()) / 4294967296.0); }

    // A uniform integer in [lo, hi].
    int Int(int lo, int hi) { return lo + static_cast<int>(Uniform(0, 1) * (hi - lo + 1)); }

    // True with probability p.
    bool Chance(double p) { return Uniform(0, 1) < p; }

    // Reorders the items in place (Fisher-Yates from the end).
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int n = static_cast<int>(items.size()); n > 1; --n) {
            std::swap(items[n - 1], items[Int(0, n - 1)]);
        }
    }

private:
    std::mt19937 engine;
};

}  // namespace levelgen
