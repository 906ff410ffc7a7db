#pragma once

#include <cstdint>
#include <vector>

namespace fw::tools {

// A mono clip being mixed. A looping buffer wraps whatever runs past its end back to its start, so
// the tails of the last notes ring into the first bar and the loop point has no seam.
class SignalBuffer {
  public:
    SignalBuffer(int sampleRate, int64_t length, bool looping);

    int sampleRate() const { return sampleRate_; }
    int64_t length() const { return static_cast<int64_t>(samples_.size()); }
    int64_t indexOf(double seconds) const;
    void add(int64_t index, double value);

    // Fades the last `seconds` to silence, so a clip cut at its end does not stop on a step.
    void fadeOutTail(double seconds);
    // Scales the clip so its loudest sample reaches `peak` (full scale is 1).
    void normalize(double peak);
    std::vector<int16_t> toPcm16() const;

  private:
    int sampleRate_;
    bool looping_;
    std::vector<double> samples_;
};

}  // namespace fw::tools
