#pragma once
#include <cstdint>
#include <random>

namespace fw {

/// The one seeded generator every random draw of the game goes through, so a run can be replayed
/// from its seed (`--seed`). Main thread only.
class Random {
  public:
    /// The seed of a run that was given none.
    static constexpr uint64_t kStartSeed = 0x5eedF1e7c4u;
    /// Reseeds the shared generator.
    static void Seed(uint64_t seed);
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform real in the closed range [min, max].
    static float Range(float min, float max);
    /// Uniform real in [0, 1].
    static float Value();

  private:
    static std::mt19937_64& Engine();
};

}  // namespace fw
