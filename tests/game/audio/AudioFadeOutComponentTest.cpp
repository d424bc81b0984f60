/*
 * Checks a component that fades two music sources down to silence, once at its own start and again
 * when called, while both go on playing. Volumes are read after stepped time. The last test puts
 * the fade beside the audio manager, where a silenced track stays silent until it is stopped and
 * started again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioFadeOutComponent.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioRig.h"
#include "game/data/UserDataManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::AudioFadeOutComponent;

// Two music sources already playing a long loop at their volumes, and the fade-out component.
class AudioFadeOutComponentTest : public qhtest::TestWorld {
protected:
    void Build(float fadeOutTime) {
        BuildScene([=, this] {
            // Both sources share one clip of zero samples. Looping keeps them playing however long
            // a test steps, so a stopped source could only come from the fade.
            auto clip = std::make_shared<engine::AudioClip>("Loop", 1000, 1, std::vector<int16_t>(1000, 0));
            // Goes over the addresses of the two members, so that each pass can name its source
            // and also store it.
            for (auto* slot : {&bgm1, &bgm2}) {
                auto* s = engine::GameObject::Create(slot == &bgm1 ? "BGM1" : "BGM2")->AddComponent<engine::AudioSource>();
                s->clip = clip;
                s->loop = true;
                s->SetVolume(0.8f);
                s->Play();
                *slot = s;
            }
            fader = engine::GameObject::Create("Fader")->AddComponent<AudioFadeOutComponent>();
            fader->m_AudioSource_BGM1 = bgm1;
            fader->m_AudioSource_BGM2 = bgm2;
            // Set while the scene is being built, because the fade at the component's start
            // already uses it.
            fader->fadeOutTime = fadeOutTime;
        });
    }
    engine::Ref<engine::AudioSource> bgm1, bgm2;
    engine::Ref<AudioFadeOutComponent> fader;
};

TEST_F(AudioFadeOutComponentTest, WithNoFadeTimeBothSourcesAreSilentFromItsFirstFrame) {
    Build(0.0f);
    Step();
    EXPECT_FLOAT_EQ(bgm1->volume(), 0.0f);
    EXPECT_FLOAT_EQ(bgm2->volume(), 0.0f);
    EXPECT_TRUE(bgm1->isPlaying());
    EXPECT_TRUE(bgm2->isPlaying());
}

TEST_F(AudioFadeOutComponentTest, ItsFadeAtStartTakesTheDesignersTime) {
    Build(1.0f);
    // The first frame starts the fade; the two half seconds that follow make up its full 1 s.
    Step();
    StepSeconds(0.5f);
    EXPECT_GT(bgm1->volume(), 0.0f);
    EXPECT_LT(bgm1->volume(), 0.8f);
    EXPECT_FLOAT_EQ(bgm1->volume(), bgm2->volume());  // side by side
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bgm1->volume(), 0.0f);
}

TEST_F(AudioFadeOutComponentTest, ACalledFadeOutLeavesBothPlayingSilently) {
    Build(0.0f);
    Step();
    // The start fade has already silenced both sources, so they are raised again to give the
    // called fade something to do. Different levels show that each reaches zero from its own
    // volume.
    bgm1->SetVolume(0.5f);
    bgm2->SetVolume(0.7f);
    fader->BGMFadeOut(2.0f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(bgm1->volume(), 0.0f);
    EXPECT_FLOAT_EQ(bgm2->volume(), 0.0f);
    EXPECT_TRUE(bgm1->isPlaying());
    EXPECT_TRUE(bgm2->isPlaying());
}

TEST_F(AudioFadeOutComponentTest, TheAudioManagerOnlyFadesUpANewStart) {
    Quenhollow::UserDataManager::SyncJsonToClient(R"({"Language":0,"BGMVolume":10,"SeVolume":10,"PrivacyAccept":false})");
    engine::Ref<Quenhollow::AudioManager> manager;
    BuildScene([&] {
        manager = Quenhollow::content::BuildAudioRig();
        fader = engine::GameObject::Create("Fader")->AddComponent<AudioFadeOutComponent>();
        // The fade works on the manager's own sources, so both components now change the same
        // volumes.
        fader->m_AudioSource_BGM1 = manager->_audioSourceList[0];
        fader->m_AudioSource_BGM2 = manager->_audioSourceList[1];
        fader->fadeOutTime = 0.0f;
    }, "FadeWithManager");
    Step(2);
    engine::AudioSource& music = *manager->_audioSourceList[0];
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), 0.0f);

    manager->PlayBGM(Quenhollow::AudioInfo::BGMList::Main, 0.0f);  // the same track: stays silent
    EXPECT_FLOAT_EQ(music.volume(), 0.0f);
    // Without this stop the manager would take the call below for the track already playing and
    // leave it silent.
    manager->StopBGM(Quenhollow::AudioInfo::Source::BGM1);
    manager->PlayBGM(Quenhollow::AudioInfo::BGMList::Main, 0.0f);  // a new start is faded up
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
}

}  // namespace
