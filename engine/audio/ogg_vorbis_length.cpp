#include "engine/audio/ogg_vorbis_length.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace fw {
namespace {

constexpr std::string_view kCapture = "OggS";
// The page header: capture, version, type, granule (8 bytes at 6), serial, sequence, checksum, segments.
constexpr size_t kGranuleAt = 6;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kHeaderSize = 27;
/// The most a page can be: its header, 255 segment sizes and 255 segments of 255 bytes. The last page
/// starts within this many bytes of the end.
constexpr size_t kLargestPage = kHeaderSize + 255 + 255 * 255;
/// The first page as far as the identification packet's rate: the header, its segment table, the packet.
constexpr size_t kFirstPageNeeded = kHeaderSize + 255 + 16;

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
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return -1.0;
    const auto size = static_cast<size_t>(in.tellg());
    // Only the first page and the last one count: a long piece of music is read at its two ends.
    const auto read = [&in](size_t from, size_t count) {
        std::string bytes(count, '\0');
        in.seekg(static_cast<std::streamoff>(from));
        in.read(bytes.data(), static_cast<std::streamsize>(count));
        bytes.resize(static_cast<size_t>(in.gcount()));
        return bytes;
    };
    if (size <= kFirstPageNeeded + kLargestPage) return Seconds(read(0, size));
    return Seconds(read(0, kFirstPageNeeded) + read(size - kLargestPage, kLargestPage));
}

}  // namespace fw
