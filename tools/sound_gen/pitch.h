/*
 * Equal-tempered pitch: note 69 gives 440 Hz, note 81 gives 880.
 */
#pragma once

#include <cmath>

namespace fw::tools {

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace fw::tools
