/*
 * Checks how a length is read from Ogg Vorbis bytes, using streams built by hand from a first page
 * that names the sample rate and later pages that carry a position. The result is the last
 * position divided by the rate, and a negative number stands for refusal. The same streams are
 * also read through a file, which must give the same answer.
 */
#include "engine/audio/ogg_vorbis_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fw {
namespace {

// An Ogg page header (checksum left zero: the length reader does not verify it) with one segment.
std::string Page(uint64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page += '\0';  // version
    page += '\0';  // type
    // The position takes eight bytes, lowest first, as Ogg stores it.
    for (int i = 0; i < 8; ++i) page += static_cast<char>((granule >> (8 * i)) & 0xff);
    page += std::string(12, '\0');  // serial, sequence, checksum
    page += '\1';                   // one segment
    // The segment's length is a single byte and 255 would mean that the packet continues, so
    // packets here must stay below 255 bytes.
    page += static_cast<char>(packet.size());
    return page + packet;
}

std::string Identification(uint32_t rate) {
    // The type byte and "vorbis", four version bytes and the channel count put the rate at byte 12
    // of the packet.
    std::string packet = std::string("\x01vorbis", 7) + std::string(4, '\0') + '\2';
    for (int i = 0; i < 4; ++i) packet += static_cast<char>((rate >> (8 * i)) & 0xff);
    return packet + std::string(15, '\0');
}

TEST(OggVorbisLengthTest, ReadsTheLastGranuleOverTheSampleRate) {
    const std::string stream = Page(0, Identification(44100)) + Page(0, "comments") + Page(441000, "audio");
    EXPECT_DOUBLE_EQ(OggVorbisLength::Seconds(stream), 10.0);
}

TEST(OggVorbisLengthTest, RefusesWhatIsNoVorbisStream) {
    const std::string good = Page(0, Identification(22050)) + Page(22050, "audio");
    // Strings with zero bytes inside are given an explicit length, as they would otherwise end at
    // the first one. The cut case removes 20 of the last page's 33 bytes, leaving 13, one short of
    // the end of its position field. A position of all ones is Ogg's mark for a page on which no
    // packet ends.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"a WAVE file", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(40, '\0')},
        {"another Ogg codec", Page(0, std::string("OpusHead") + std::string(20, '\0')) + Page(480, "audio")},
        {"a rate of zero", Page(0, Identification(0)) + Page(100, "audio")},
        {"cut inside the last page header", good.substr(0, good.size() - 20)},
        {"a last page that ends no packet", Page(0, Identification(44100)) + Page(UINT64_MAX, "audio")},
    };
    for (const auto& c : cases) EXPECT_LT(OggVorbisLength::Seconds(c.bytes), 0.0) << c.what;
    EXPECT_DOUBLE_EQ(OggVorbisLength::Seconds(good), 1.0);
}

TEST(OggVorbisLengthTest, AFileReadsAsItsBytesDo) {
    // A long piece (its last page far from its first) and a short one.
    std::string longStream = Page(0, Identification(44100));
    // 600 pages of 228 bytes make about 137 KB. The last position is 600 * 2205 = 1323000, and
    // over 44100 that gives 30 s.
    for (uint64_t page = 1; page <= 600; ++page) longStream += Page(page * 2205, std::string(200, 'a'));
    const std::string shortStream = Page(0, Identification(22050)) + Page(22050, "audio");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "fw_ogg_length_test.ogg";
    for (const std::string& stream : {longStream, shortStream}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(file, std::ios::binary) << stream;
        EXPECT_DOUBLE_EQ(OggVorbisLength::FileSeconds(file.string()), OggVorbisLength::Seconds(stream));
    }
    EXPECT_DOUBLE_EQ(OggVorbisLength::Seconds(longStream), 30.0);
    std::filesystem::remove(file);
    EXPECT_LT(OggVorbisLength::FileSeconds(file.string()), 0.0) << "no file";
}

}  // namespace
}  // namespace fw
