/*
 * Converts between 16-bit samples and the bytes of a WAV file, with numbers stored low byte first.
 * encode writes a fixed 44-byte header and then the samples; decode walks the chunks in order,
 * skips those it does not use and returns at the first data chunk. The format chunk must come
 * before that one.
 */
#include "tools/sound_gen/wav_file.h"

#include <cstring>

namespace fw::tools {

namespace {
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
uint32_t get32(const std::vector<uint8_t>& in, size_t at) {
    // Bytes promote to int, so the top one is cast first to keep its high bit out of the sign. The
    // caller checks bounds.
    return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (static_cast<uint32_t>(in[at + 3]) << 24);
}
uint16_t get16(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<uint16_t>(in[at] | (in[at + 1] << 8));
}
bool tagAt(const std::vector<uint8_t>& in, size_t at, const char* tag) {
    return at + 4 <= in.size() && std::memcmp(in.data() + at, tag, 4) == 0;
}
}  // namespace

std::vector<uint8_t> WavFile::encode(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts the bytes after this field: 100 samples make 200 data bytes and 236 here.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

std::optional<WavFile> WavFile::decode(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return std::nullopt;
    WavFile wav;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = get32(bytes, at + 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than remain fails the whole file; the reads below rely on
        // this.
        if (body + size > bytes.size()) return std::nullopt;
        if (tagAt(bytes, at, "fmt ") && size >= 16) {
            if (get16(bytes, body) != 1) return std::nullopt;
            wav.channels = get16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(get32(bytes, body + 4));
            wav.bitsPerSample = get16(bytes, body + 14);
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            if (!haveFormat || wav.bitsPerSample != 16) return std::nullopt;
            // Samples stay in file order, so several channels remain interleaved; an odd last byte
            // is dropped.
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<int16_t>(get16(bytes, body + 2 * i));
            return wav;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace fw::tools
