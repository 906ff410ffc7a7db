#include "engine/app/random.h"

namespace fw {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{kStartSeed};
    return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Draw over the closed range: a double in [0, 1] scaled, so either end can come out.
    const double unit = static_cast<double>(Engine()()) / static_cast<double>(std::mt19937_64::max());
    return static_cast<float>(min + (max - min) * unit);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace fw
