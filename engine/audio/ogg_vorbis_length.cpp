#include "engine/audio/ogg_vorbis_length.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace fw {
namespace {

constexpr std::string_view kCapture = "OggS";
// The page header: capture, version, type, granule (8 bytes at 6), serial, sequence, checksum, segments.
constexpr size_t kGranuleAt = 6;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kHeaderSize = 27;

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

double OggVorbisLength::Seconds(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, kCapture.size()) != kCapture) return -1.0;
    // The first packet, after the page's segment table: "\x01vorbis", version (4), channels (1), rate (4).
    const size_t packet = kHeaderSize + static_cast<uint8_t>(bytes[kSegmentCountAt]);
    constexpr std::string_view kIdentification = "\x01vorbis";
    if (bytes.size() < packet + 16 || bytes.substr(packet, kIdentification.size()) != kIdentification)
        return -1.0;
    const uint64_t rate = LittleEndian(bytes, packet + 12, 4);
    if (rate == 0) return -1.0;

    const size_t last = bytes.rfind(kCapture);
    if (last == std::string_view::npos || bytes.size() < last + kHeaderSize) return -1.0;
    const uint64_t granule = LittleEndian(bytes, last + kGranuleAt, 8);
    // All bits set means no packet ends on that page: the stream is cut short.
    if (granule == UINT64_MAX) return -1.0;
    return static_cast<double>(granule) / static_cast<double>(rate);
}

double OggVorbisLength::FileSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1.0;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Seconds(bytes);
}

}  // namespace fw
