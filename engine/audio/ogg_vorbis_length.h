#pragma once
#include <string>
#include <string_view>

namespace fw {

/// The length of an Ogg Vorbis stream, read from its headers alone: the sample rate of the identification
/// header on the first page and the granule position (samples so far) of the last page. Nothing is
/// decoded; the pages' checksums are not verified (the decoder does that when the sound plays).
class OggVorbisLength {
  public:
    /// Seconds of sound in `bytes`, or a negative value when they are not an Ogg Vorbis stream.
    static double Seconds(std::string_view bytes);
    /// Seconds of sound in the file, or a negative value when it cannot be read as one.
    static double FileSeconds(const std::string& file);
};

}  // namespace fw
