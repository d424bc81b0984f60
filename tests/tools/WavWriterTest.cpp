/*
 * Checks the bytes that synth::EncodeWav makes from float samples: the header fields, the scaling
 * to 16 bits and the byte order. The helpers put little-endian numbers together from single bytes,
 * so the expectations hold whatever the byte order of the machine that runs them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../tools/sound_synth/WavWriter.h"

namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened before its shift because a uint8_t promotes to signed int, where 128
    // << 24 does not fit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::int16_t SampleAt(const std::vector<std::uint8_t>& b, std::size_t index) {
    // Samples follow the 44 header bytes, two bytes each, so sample 1 starts at byte 46. The cast
    // turns 0xC000 back into -16384.
    return static_cast<std::int16_t>(U16At(b, 44 + 2 * index));
}

std::string TagAt(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

}  // namespace

TEST(WavWriter, HeaderDescribesMono16BitPcmAndCountsTheSamples) {
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{44100}}) {
        SCOPED_TRACE(count);
        const std::vector<std::uint8_t> b = synth::EncodeWav(std::vector<float>(count, 0.25f), 44100);
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(2 * count);
        // This has to be an ASSERT: the helpers index without bounds checks, so a buffer that is
        // too short must end the test here.
        ASSERT_EQ(b.size(), 44 + dataBytes);
        EXPECT_EQ(TagAt(b, 0), "RIFF");
        EXPECT_EQ(U32At(b, 4), 36 + dataBytes);  // everything after the size field
        EXPECT_EQ(TagAt(b, 8), "WAVE");
        EXPECT_EQ(TagAt(b, 12), "fmt ");
        EXPECT_EQ(U32At(b, 16), 16u);
        EXPECT_EQ(U16At(b, 20), 1u);  // PCM
        EXPECT_EQ(U16At(b, 22), 1u);  // mono
        EXPECT_EQ(U32At(b, 24), 44100u);
        EXPECT_EQ(U32At(b, 28), 88200u);  // byte rate
        EXPECT_EQ(U16At(b, 32), 2u);      // block align
        EXPECT_EQ(U16At(b, 34), 16u);
        EXPECT_EQ(TagAt(b, 36), "data");
        EXPECT_EQ(U32At(b, 40), dataBytes);
    }
}

TEST(WavWriter, SamplesAreScaledRoundedAndSaturatedNotWrapped) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // The scale is 32767 on both sides of zero: 0.5 gives 16383.5, which rounds away from zero to
    // 16384, and 1.0e-5 gives about 0.33, which rounds to 0. Input beyond -1 stops at -32767, not
    // -32768.
    const Case cases[] = {
        {0.0f, 0}, {1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16384}, {-0.5f, -16384},
        {1.5f, 32767}, {-7.0f, -32767}, {1.0e-5f, 0},
    };
    std::vector<float> in;
    for (const Case& c : cases) {
        in.push_back(c.in);
    }
    const std::vector<std::uint8_t> b = synth::EncodeWav(in, 44100);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].in);
        EXPECT_EQ(SampleAt(b, i), cases[i].out);
    }
}

TEST(WavWriter, SamplesAreLittleEndianInOrder) {
    const std::vector<std::uint8_t> b = synth::EncodeWav({0.5f, -0.5f}, 44100);
    // 16384 = 0x4000, -16384 = 0xC000
    EXPECT_EQ(b[44], 0x00);
    EXPECT_EQ(b[45], 0x40);
    EXPECT_EQ(b[46], 0x00);
    EXPECT_EQ(b[47], 0xC0);
}
