/*
 * Computes a note's loudness over time, with the release fading from whatever level the held part
 * had reached.
 */
#include "tools/sound_gen/envelope.h"

#include <algorithm>
#include <cmath>

namespace fw::tools {

namespace {
double heldLevel(const Envelope& e, double t) {
    if (t < e.attack) return t / e.attack;
    // The floor on decay prevents a division by zero; a zero attack skips the branch above.
    return e.sustain + (1.0 - e.sustain) * std::exp(-(t - e.attack) / std::max(e.decay, 1e-4));
}
}  // namespace

double Envelope::level(double t, double held) const {
    if (t < 0.0) return 0.0;
    if (t < held) return heldLevel(*this, t);
    const double fade = 1.0 - (t - held) / std::max(release, 1e-4);
    // A note let go early fades from where it got to: an attack of 0.02 held for 0.01 starts its
    // release at 0.5.
    return fade <= 0.0 ? 0.0 : heldLevel(*this, held) * fade;
}

}  // namespace fw::tools
