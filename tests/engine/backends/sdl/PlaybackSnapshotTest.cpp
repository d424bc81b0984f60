/*
 * Checks what the frame loop hands over for sound output: for each playing source a clip, a start
 * position, a gain and a generation number that changes on a restart. Sources advance during a
 * step, and the snapshot is then taken from the shared list of playing sources. One snapshot
 * object serves a whole test, so generations can be compared between frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/PlaybackSnapshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioSource;
using engine::sdl::PlaybackSnapshot;
using engine::sdl::VoiceState;

constexpr float kStep = engine::HeadlessBackend::kStep;

// One second at 600 Hz: 10 sample frames per 1/60 s frame.
std::shared_ptr<engine::AudioClip> OneSecond() {
    return std::make_shared<engine::AudioClip>("Hum", 600, 1, std::vector<int16_t>(600, 0));
}

class PlaybackSnapshotTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([this] {
            source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
            source->clip = OneSecond();
        });
    }
    // The frame loop's order: playback advances in the frame, then the snapshot is taken.
    VoiceState Frame() {
        Step();
        const auto& states = snapshot.Take(AudioSource::PlayingSources(), kStep);
        EXPECT_EQ(states.size(), 1u);
        // Calling front() on an empty list would be undefined, so a missing state fails the
        // expectation above and a default one is returned.
        return states.empty() ? VoiceState{} : states.front();
    }

    engine::Ref<AudioSource> source;
    PlaybackSnapshot snapshot;
};

TEST_F(PlaybackSnapshotTest, ASoundStartedThisFrameStartsAtItsBeginningThenKeepsItsGeneration) {
    source->Play();
    const VoiceState first = Frame();
    // The step has already moved playback to frame 10, yet a new sound has to be reported from 0,
    // or its first 1/60 s would be skipped.
    EXPECT_NEAR(first.startFrame, 0.0, 1e-6);
    EXPECT_EQ(first.clip, source->clip);
    const VoiceState second = Frame();
    EXPECT_EQ(second.generation, first.generation);
    EXPECT_NEAR(second.startFrame, 20.0, 1e-3);  // where the frame loop stands now
}

TEST_F(PlaybackSnapshotTest, PlayingAgainStartsANewGeneration) {
    source->Play();
    Frame();
    const VoiceState before = Frame();
    source->Play();
    const VoiceState after = Frame();
    EXPECT_NE(after.generation, before.generation);
    EXPECT_NEAR(after.startFrame, 0.0, 1e-6);
}

TEST_F(PlaybackSnapshotTest, ALoopWrappingAroundIsNoRestart) {
    source->loop = true;
    source->Play();
    const uint64_t generation = Frame().generation;
    // With the frame above that makes 71 steps or 710 sample frames, so the 600-frame clip wraps
    // once on the way.
    for (int i = 0; i < 70; ++i) EXPECT_EQ(Frame().generation, generation) << "frame " << i;
}

TEST_F(PlaybackSnapshotTest, GainIsTheVolumeTimesTheGroupLevel) {
    auto mixer = std::make_shared<engine::AudioMixer>("Master");
    mixer->ExposeParameter("SEVolume", -6.0f);
    source->outputAudioMixerGroup = mixer->AddGroup("SE", "SEVolume");
    source->SetVolume(0.5f);
    source->Play();
    // -6 dB is a factor of 10^(-6/20) = 0.501187, and the -80 dB below is 10^(-4).
    EXPECT_NEAR(Frame().gain, 0.5f * 0.501187f, 1e-5f);
    mixer->SetFloat("SEVolume", -80.0f);
    EXPECT_NEAR(Frame().gain, 0.5f * 1e-4f, 1e-8f);
}

TEST_F(PlaybackSnapshotTest, AStoppedSourceIsNoLongerListed) {
    source->Play();
    Frame();
    source->Stop();
    Step();
    // Taken directly, because Frame() expects exactly one state.
    EXPECT_TRUE(snapshot.Take(AudioSource::PlayingSources(), kStep).empty());
}

}  // namespace
