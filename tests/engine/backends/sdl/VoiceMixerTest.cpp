/*
 * Drives VoiceMixer by hand through its two steps: Apply publishes the complete list of voices,
 * and Mix writes the next frames and moves the voices on. Source and generation together decide
 * whether a published voice continues or starts at its startFrame, and a voice missing from the
 * list stops. Output is interleaved stereo, so frame f lies at out[2 * f] on the left and out[2 *
 * f + 1] on the right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/backends/sdl/VoiceMixer.h"

namespace {

using engine::AudioClip;
using engine::sdl::VoiceMixer;
using engine::sdl::VoiceState;

// A clip whose sample at frame i is i (so positions can be read back from the output).
std::shared_ptr<const AudioClip> Ramp(int frames, int channels = 1, int rate = 44100) {
    std::vector<int16_t> data;
    // Channels after the first hold -i, so the sides of a stereo clip can be told apart. Samples
    // are 16-bit, so positions read back correctly only below 32768 frames.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) data.push_back(static_cast<int16_t>(c == 0 ? i : -i));
    return std::make_shared<AudioClip>("ramp", rate, channels, std::move(data));
}

std::shared_ptr<const AudioClip> Constant(int frames, int16_t value) {
    return std::make_shared<AudioClip>("dc", 44100, 1, std::vector<int16_t>(static_cast<size_t>(frames), value));
}

// The source serves as an identity only, so the tests pass addresses of local ints whose values
// don't matter.
VoiceState Voice(const void* source, uint64_t generation, std::shared_ptr<const AudioClip> clip, float gain = 1.0f,
                 bool loop = false, double start = 0.0) {
    VoiceState v;
    v.source = source;
    v.generation = generation;
    v.clip = std::move(clip);
    v.gain = gain;
    v.loop = loop;
    v.startFrame = start;
    return v;
}

std::vector<float> Mix(VoiceMixer& mixer, int frames) {
    // 99 lies far outside the range of a mixed sample, so an entry that Mix skips or merely adds
    // to shows up.
    std::vector<float> out(static_cast<size_t>(2 * frames), 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

float Sample(int16_t v) { return static_cast<float>(v) / 32768.0f; }

TEST(DecibelsToGain, FollowsTenToTheDbOverTwenty) {
    EXPECT_FLOAT_EQ(engine::sdl::DecibelsToGain(0.0f), 1.0f);
    EXPECT_NEAR(engine::sdl::DecibelsToGain(-6.0f), 0.501187f, 1e-5f);
    EXPECT_NEAR(engine::sdl::DecibelsToGain(-20.0f), 0.1f, 1e-6f);
    EXPECT_NEAR(engine::sdl::DecibelsToGain(-80.0f), 1e-4f, 1e-9f);
}

TEST(VoiceMixer, SilenceWithoutVoicesOverwritesTheBuffer) {
    VoiceMixer mixer(44100);
    for (float s : Mix(mixer, 16)) EXPECT_EQ(s, 0.0f);
}

TEST(VoiceMixer, VoicesAddUpWithTheirGainsAndMonoPlaysOnBothSides) {
    VoiceMixer mixer(44100);
    int a = 0, b = 0;
    mixer.Apply({Voice(&a, 1, Constant(100, 10000), 0.5f), Voice(&b, 1, Constant(100, 4000), 0.25f)});
    const auto out = Mix(mixer, 4);
    // That is 5000 / 32768 + 1000 / 32768, about 0.183. The loop below covers left and right
    // entries alike, which proves the mono clips reach both sides.
    const float expected = Sample(10000) * 0.5f + Sample(4000) * 0.25f;
    for (float s : out) EXPECT_NEAR(s, expected, 1e-6f);
}

TEST(VoiceMixer, StereoClipsKeepTheirSides) {
    VoiceMixer mixer(44100);
    int a = 0;
    mixer.Apply({Voice(&a, 1, Ramp(100, 2))});
    const auto out = Mix(mixer, 3);
    EXPECT_NEAR(out[4], Sample(2), 1e-6f);   // frame 2, left
    EXPECT_NEAR(out[5], Sample(-2), 1e-6f);  // frame 2, right
}

TEST(VoiceMixer, TheSumIsClippedToFullScale) {
    VoiceMixer mixer(44100);
    int a = 0, b = 0;
    mixer.Apply({Voice(&a, 1, Constant(10, 30000)), Voice(&b, 1, Constant(10, 30000))});
    // Each voice alone is about 0.916, so the unclipped sum would be 1.83.
    for (float s : Mix(mixer, 4)) EXPECT_FLOAT_EQ(s, 1.0f);
}

TEST(VoiceMixer, AVoiceRepublishedWithTheSameGenerationPlaysOnWithoutRestarting) {
    VoiceMixer mixer(44100);
    int a = 0;
    const auto clip = Ramp(1000);
    mixer.Apply({Voice(&a, 7, clip)});
    Mix(mixer, 10);
    // The frame loop publishes again (its own idea of the position differs): the voice goes on.
    mixer.Apply({Voice(&a, 7, clip, 1.0f, false, 500.0)});
    // Frames 0 to 9 are used up, so frame 10 comes next. A restart would give frame 0, and obeying
    // the republished start would give frame 500.
    EXPECT_NEAR(Mix(mixer, 1)[0], Sample(10), 1e-6f);
}

TEST(VoiceMixer, ANewGenerationStartsOverAtItsStartFrame) {
    VoiceMixer mixer(44100);
    int a = 0;
    const auto clip = Ramp(1000);
    mixer.Apply({Voice(&a, 1, clip)});
    Mix(mixer, 10);
    // Source and clip stay the same, so the new generation alone causes the restart.
    mixer.Apply({Voice(&a, 2, clip, 1.0f, false, 0.0)});
    EXPECT_NEAR(Mix(mixer, 1)[0], Sample(0), 1e-6f);
    mixer.Apply({Voice(&a, 3, clip, 1.0f, false, 300.0)});
    EXPECT_NEAR(Mix(mixer, 1)[0], Sample(300), 1e-6f);
}

TEST(VoiceMixer, AOneShotEndsAndStaysSilentUntilItStartsOver) {
    VoiceMixer mixer(44100);
    int a = 0;
    const auto clip = Constant(5, 8000);
    mixer.Apply({Voice(&a, 1, clip)});
    const auto out = Mix(mixer, 8);
    // The five frames are 0 to 4, so frame 4 is the last with sound and frame 5 the first silent
    // one.
    EXPECT_NEAR(out[2 * 4], Sample(8000), 1e-6f);
    EXPECT_EQ(out[2 * 5], 0.0f);
    mixer.Apply({Voice(&a, 1, clip)});  // still listed by the frame loop for a moment
    // An ended voice published again with its old generation must not come back to life.
    EXPECT_EQ(mixer.sounding(), 0);
    EXPECT_EQ(Mix(mixer, 2)[0], 0.0f);
}

TEST(VoiceMixer, ALoopWrapsAroundToItsBeginning) {
    VoiceMixer mixer(44100);
    int a = 0;
    mixer.Apply({Voice(&a, 1, Ramp(4), 1.0f, true)});
    // Four clip frames over six output frames read 0, 1, 2, 3, 0, 1.
    const auto out = Mix(mixer, 6);
    EXPECT_NEAR(out[2 * 4], Sample(0), 1e-6f);
    EXPECT_NEAR(out[2 * 5], Sample(1), 1e-6f);
}

TEST(VoiceMixer, ClipsAtHalfTheRateAreStretchedByInterpolation) {
    VoiceMixer mixer(44100);
    int a = 0;
    mixer.Apply({Voice(&a, 1, Ramp(100, 1, 22050))});
    const auto out = Mix(mixer, 4);
    // Each output frame advances 22050 / 44100 = 0.5 clip frames. Output frame 1 falls midway
    // between clip frames 0 and 1, and frame 2 lands exactly on clip frame 1.
    EXPECT_NEAR(out[2 * 1], Sample(0) * 0.5f + Sample(1) * 0.5f, 1e-6f);
    EXPECT_NEAR(out[2 * 2], Sample(1), 1e-6f);
}

TEST(VoiceMixer, AVoiceNoLongerPublishedStops) {
    VoiceMixer mixer(44100);
    int a = 0;
    mixer.Apply({Voice(&a, 1, Constant(1000, 8000))});
    Mix(mixer, 4);
    // The clip has 996 frames left, so the silence comes from the empty list and not from the
    // clip's end.
    mixer.Apply({});
    EXPECT_EQ(Mix(mixer, 4)[0], 0.0f);
}

}  // namespace
