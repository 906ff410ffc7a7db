#pragma once
// What the benchmarks report of their timed samples.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace fletchwold::bench {

/// The sample at `fraction` (0..1) of the way through the sorted samples, by nearest rank (0.5: the
/// median); 0 without samples.
inline double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const size_t at =
        std::min(samples.size() - 1, static_cast<size_t>(fraction * (samples.size() - 1) + 0.5));
    return samples[at];
}

}  // namespace fletchwold::bench
