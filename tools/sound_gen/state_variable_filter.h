#pragma once

namespace fw::tools {

enum class FilterMode { Low, Band, High };

// Trapezoidal state-variable filter: stays stable for any cutoff below Nyquist, so sweeps can be wide.
class StateVariableFilter {
  public:
    explicit StateVariableFilter(double sampleRate) : sampleRate_(sampleRate) {}

    double process(double input, double cutoffHz, double q, FilterMode mode);

  private:
    double sampleRate_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace fw::tools
