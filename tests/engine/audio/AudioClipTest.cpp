/*
 * Builds small WAV files in memory and checks what AudioClip reads from them or refuses. A WavSpec
 * describes the file, MakeWav turns it into bytes with the Put helpers, and FromWav decodes them.
 * The last tests go through Resources instead, with a generated sound and with a name that does
 * not exist.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;

// WAV numbers are stored low byte first whatever the machine's own order: 8000 is 0x1F40 and goes
// out as 40 1F.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, static_cast<uint16_t>(v & 0xffff));
    PutU16(out, static_cast<uint16_t>(v >> 16));
}
// Writes exactly four characters and no terminator, so a shorter tag needs its space, as in "fmt
// ".
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The defaults describe a valid mono file, so a test changes only what it is about. Format and
// bits go into the header alone; the samples are written as 16-bit whatever these say.
struct WavSpec {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    std::vector<int16_t> samples;
    std::vector<uint8_t> extraChunk;  // a chunk written before "data" (odd sizes are padded)
    bool withData = true;
};

// The body is built first because the RIFF header in front of it needs its size.
std::vector<uint8_t> MakeWav(const WavSpec& spec) {
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    // The size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    PutU32(body, 16);
    PutU16(body, spec.format);
    PutU16(body, spec.channels);
    PutU32(body, spec.rate);
    PutU32(body, spec.rate * spec.channels * 2);
    PutU16(body, static_cast<uint16_t>(spec.channels * 2));
    PutU16(body, spec.bits);
    if (!spec.extraChunk.empty()) {
        PutTag(body, "LIST");
        // The size leaves out the pad byte: three bytes of content are stored as size 3 but take
        // four, and a reader must skip the fourth to find the next tag.
        PutU32(body, static_cast<uint32_t>(spec.extraChunk.size()));
        for (uint8_t b : spec.extraChunk) body.push_back(b);
        if (spec.extraChunk.size() % 2 == 1) body.push_back(0);
    }
    if (spec.withData) {
        PutTag(body, "data");
        PutU32(body, static_cast<uint32_t>(spec.samples.size() * 2));
        for (int16_t s : spec.samples) PutU16(body, static_cast<uint16_t>(s));
    }
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // Counts what follows this field, "WAVE" included, but not the 8 bytes of the tag and the size
    // itself. Four samples give 4 + 24 + 16 = 44 here and a file of 52 bytes.
    PutU32(out, static_cast<uint32_t>(body.size()));
    for (uint8_t b : body) out.push_back(b);
    return out;
}

TEST(AudioClipTest, DecodesStereoPcmPastOtherChunks) {
    WavSpec spec;
    spec.channels = 2;
    spec.samples = {1, -1, 32767, -32768, 5, 6};
    spec.extraChunk = {'a', 'b', 'c'};  // odd size: the next chunk starts after a pad byte
    const auto clip = AudioClip::FromWav("Stereo", MakeWav(spec), "Audio/Test/Stereo");
    EXPECT_EQ(clip->name(), "Stereo");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    // Samples are counted per channel: six values in two channels make 3, and the length is 3 /
    // 8000 s. data() still holds all six, interleaved.
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 8000.0f);
    EXPECT_EQ(clip->data(), spec.samples);
    EXPECT_EQ(clip->ToString(), "Stereo (AudioClip)");
}

TEST(AudioClipTest, RefusesWhatIsNotSixteenBitPcmNamingTheSource) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    WavSpec eightBit;
    eightBit.bits = 8;
    WavSpec floats;
    floats.format = 3;
    floats.bits = 32;
    WavSpec noData;
    noData.withData = false;
    WavSpec four;
    four.samples = {1, 2, 3, 4};
    std::vector<uint8_t> cut = MakeWav(four);
    // The header still promises 8 bytes of samples but only 5 are left, so the data chunk reaches
    // beyond the file.
    cut.resize(cut.size() - 3);
    const std::vector<Case> cases = {
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a RIFF WAVE file"},
        {"8-bit", MakeWav(eightBit), "only 16-bit PCM"},
        {"float", MakeWav(floats), "only 16-bit PCM"},
        {"no data", MakeWav(noData), "no data chunk"},
        {"cut short", cut, "runs past the end"},
    };
    for (const Case& c : cases) {
        try {
            AudioClip::FromWav("X", c.bytes, "Audio/SE/X");
            // Reached only when nothing was thrown. It records the failure without stopping, so
            // the remaining cases still run.
            ADD_FAILURE() << c.name << ": expected a failure";
        } catch (const std::runtime_error& e) {
            // The message has to carry the source path as well as the reason, so that a bad file
            // can be found from the log.
            EXPECT_NE(std::string(e.what()).find("Audio/SE/X: "), std::string::npos) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

using AudioClipLoadTest = qhtest::TestWorld;

TEST_F(AudioClipLoadTest, LoadsTheSynthesisedEffectNamedAfterItsFile) {
    const auto clip = engine::Resources::Load<AudioClip>("Audio/SE/Warp");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Warp");
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    const auto fileBytes =
        std::filesystem::file_size(std::filesystem::path(QH_GENERATED_ASSETS) / "Resources/Audio/SE/Warp.wav");
    // 44 bytes come before the samples: 12 for the RIFF header, 24 for the format chunk and 8 for
    // the data chunk's tag and size. The rest is two bytes per mono sample, so 8864 bytes would
    // give 4410 samples. An extra chunk in the generated file would break this sum.
    EXPECT_EQ(clip->samples(), static_cast<int64_t>((fileBytes - 44) / 2));
    EXPECT_GT(clip->length(), 0.1f);
}

// A missing file gives null, unlike a malformed one passed to FromWav, which throws; callers of
// Load have to check.
TEST_F(AudioClipLoadTest, AMissingClipIsNull) {
    EXPECT_EQ(engine::Resources::Load<AudioClip>("Audio/SE/NoSuchSound"), nullptr);
}

}  // namespace
