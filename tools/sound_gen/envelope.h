#pragma once

namespace fw::tools {

// Attack, decay towards a sustain level while the note is held, then a linear release to exactly zero,
// so that no note ever ends on a step.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.0;
    double release = 0.05;

    double level(double t, double held) const;
};

}  // namespace fw::tools
