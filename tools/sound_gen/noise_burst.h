#pragma once

#include "tools/sound_gen/envelope.h"
#include "tools/sound_gen/state_variable_filter.h"

namespace fw::tools {

// Filtered noise: whooshes, impacts, hats and explosions.
struct NoiseBurst {
    double start = 0.0;
    double length = 0.1;
    double gain = 0.5;
    Envelope env;
    FilterMode mode = FilterMode::Low;
    double cutoff = 2000.0;
    double cutoffEnd = 0.0;  // 0 keeps the cutoff; otherwise an exponential sweep over `length`
    double q = 0.7;
};

}  // namespace fw::tools
