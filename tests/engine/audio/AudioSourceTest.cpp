/*
 * Exercises the playback state of one audio source: starting, restarting, looping, stopping, and
 * joining or leaving the list of playing sources. Each test begins with a speaker holding a
 * half-second clip and drives it in fixed steps of 1/60 s, so positions can be checked as exact
 * sample counts. The list is static and shared by all sources, which is why the tests check it
 * alongside the source's own state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioSource;

// Half a second at 600 Hz: 300 frames, 10 per 1/60 s frame.
std::shared_ptr<engine::AudioClip> HalfSecond(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 600, 1, std::vector<int16_t>(300, 0));
}

class AudioSourceTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([this] {
            source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
            source->clip = HalfSecond("Beep");
        });
    }
    // Compares addresses only and never dereferences the argument, so it may be asked about a
    // source that has been freed.
    static bool Listed(const AudioSource* s) {
        const auto& list = AudioSource::PlayingSources();
        return std::find(list.begin(), list.end(), s) != list.end();
    }

    engine::Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysWhileItsClipHasTimeLeftThenGoesIdle) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(Listed(source.Get()));
    EXPECT_TRUE(Traced("play Beep on Speaker"));
    Step(6);  // 0.1 s
    EXPECT_EQ(source->timeSamples(), 60);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    // 29 steps in all put playback at frame 290 of 300, the last step at which the clip still has
    // time left.
    Step(23);  // 0.483 s
    EXPECT_TRUE(source->isPlaying());
    Step(1);  // 0.5 s: the clip is over
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(Listed(source.Get()));
    EXPECT_EQ(source->timeSamples(), 0);
    EXPECT_FALSE(Traced("stop Speaker"));  // running out is not a stop
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    source->Play();
    Step(12);
    source->Play();
    EXPECT_EQ(source->timeSamples(), 0);
    EXPECT_EQ(std::count(AudioSource::PlayingSources().begin(), AudioSource::PlayingSources().end(), source.Get()), 1);
    // Counted from the first Play this ends at step 41, past the clip's 30; the source still plays
    // only because the position went back to 0.
    Step(29);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAround) {
    source->loop = true;
    source->Play();
    Step(36);  // 0.6 s
    EXPECT_TRUE(source->isPlaying());
    // 36 steps advance 360 frames, and 360 - 300 leaves 60.
    EXPECT_EQ(source->timeSamples(), 60);
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeNotTheGameClock) {
    engine::Time::timeScale = 0.0f;
    source->Play();
    Step(6);
    EXPECT_EQ(source->timeSamples(), 60);
}

TEST_F(AudioSourceTest, StopIsTracedOnlyWhenSomethingPlayed) {
    source->Stop();
    EXPECT_FALSE(Traced("stop Speaker"));
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(Listed(source.Get()));
    EXPECT_EQ(CountTrace("stop Speaker"), 1);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileDisabled) {
    source->clip.reset();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = HalfSecond("Beep");
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioSource::PlayingSources().empty());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingAPlayingSourceTakesItOffTheList) {
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(Listed(source.Get()));

    source->gameObject()->SetActive(true);
    source->Play();
    // The Ref turns false once the object is destroyed, so the address is kept apart for the list
    // check.
    AudioSource* raw = source.Get();
    engine::Object::Destroy(source->gameObject());
    Step();
    EXPECT_FALSE(source);
    EXPECT_FALSE(Listed(raw));
    Step();  // the audio phase must not touch the freed source
}

TEST_F(AudioSourceTest, ReassigningTheClipWhilePlayingKeepsThePlayingOnesLength) {
    source->Play();
    // Six frames last 0.01 s, less than one step. Six steps reach frame 60, so the source can
    // still be playing only if it measures against the 300 frames of the clip it started with.
    source->clip = std::make_shared<engine::AudioClip>("Short", 600, 1, std::vector<int16_t>(6, 0));
    Step(6);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeStaysBetweenZeroAndOne) {
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    source->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
}

TEST_F(AudioSourceTest, ASceneChangeStopsItsSourcesWithoutStopLines) {
    source->Play();
    engine::SceneManager::RegisterScene("AudioSourceNext", [] {});
    LoadSceneNow("AudioSourceNext");
    EXPECT_TRUE(AudioSource::PlayingSources().empty());
    EXPECT_FALSE(Traced("stop Speaker"));
}

}  // namespace
