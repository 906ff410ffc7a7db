#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw::tools {

// 16-bit PCM mono RIFF/WAVE, the only format the game's clips use.
struct WavFile {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<int16_t> samples;

    static std::vector<uint8_t> encode(const std::vector<int16_t>& samples, int sampleRate);
    // Empty when the bytes are not a PCM WAVE file.
    static std::optional<WavFile> decode(const std::vector<uint8_t>& bytes);
};

}  // namespace fw::tools
