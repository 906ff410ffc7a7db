#pragma once

namespace fw::tools {

// Scale degrees to MIDI notes in one key, so tunes are written once as degrees and stay in key.
class Harmony {
  public:
    Harmony(int tonic, bool minor) : tonic_(tonic), minor_(minor) {}

    int note(int degree) const {
        static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
        static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        const int step = degree - octave * 7;
        return tonic_ + 12 * octave + (minor_ ? kMinor[step] : kMajor[step]);
    }

  private:
    int tonic_;
    bool minor_;
};

}  // namespace fw::tools
