#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::sdl::SdlAudio;

// The machines that build and test the game have no sound device; the game must go on anyway.
class SdlAudioTest : public qhtest::TestWorld {
protected:
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        SDL_Quit();  // also forgets the driver SdlAudio fell back to
        TestWorld::TearDown();
    }
    int Mentions(const std::string& text) const {
        int n = 0;
        for (const auto& e : log.entries) n += e.text.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(SdlAudioTest, WhenTheDriverCannotOpenTheDummyDriverStandsInAndTheLogSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "quenhollow-no-such-driver", 1);
    SdlAudio audio;
    EXPECT_TRUE(audio.hasOutput());
    EXPECT_EQ(Mentions("using SDL's dummy audio driver, so the game is silent"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "no sound device is not an error";
}

TEST_F(SdlAudioTest, AskingForTheDummyDriverIsNotWorthALogLine) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    EXPECT_TRUE(audio.hasOutput());
    EXPECT_TRUE(log.entries.empty());
}

// The frame loop publishes while the audio thread mixes (run it under a thread sanitizer too).
TEST_F(SdlAudioTest, PublishingPlayingSourcesWhileTheCallbackMixesIsSafe) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    engine::Ref<engine::AudioSource> source;
    BuildScene([&] {
        source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->clip = std::make_shared<engine::AudioClip>("Tone", 44100, 1, std::vector<int16_t>(44100, 1000));
        source->loop = true;
    });
    source->Play();
    for (int i = 0; i < 30; ++i) {
        Step();
        audio.Update(engine::HeadlessBackend::kStep);
        SDL_Delay(1);
    }
    source->Stop();
    Step();
    audio.Update(engine::HeadlessBackend::kStep);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
