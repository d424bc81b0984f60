/*
 * Drives the audio manager through a real scene and checks three views of the result: the state of
 * its audio sources, the decibel values on its mixer, and the engine's trace and log lines. The
 * fixture loads full-volume settings and builds the rig, but leaves the manager's start to the
 * first Step, so a test chooses whether it looks before or after that point. Tests that care about
 * exact calls clear the trace first and then compare the whole list, which also catches an extra
 * stop or play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioRig.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/UserDataManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::AudioInfo;
using Quenhollow::AudioManager;
using SE = AudioInfo::SEList;
using Src = AudioInfo::Source;

// A scene with the game's audio rig, the settings at full volume and clean start-up flags.
class AudioManagerTest : public qhtest::TestWorld {
protected:
    // The world comes first, then the settings, then the scene, because the manager turns the
    // stored volume steps into mixer values when it starts. Both steps are 10 here, which gives 0
    // dB.
    void SetUp() override {
        TestWorld::SetUp();
        Quenhollow::UserDataManager::SyncJsonToClient(
            R"({"Language":0,"BGMVolume":10,"SeVolume":10,"PrivacyAccept":false})");
        BuildScene([this] { manager = Quenhollow::content::BuildAudioRig(); });
    }
    engine::AudioSource& source(Src s) { return *manager->_audioSourceList.at(static_cast<size_t>(s)); }
    // An empty string covers both an idle source and one without a clip, so one comparison with a
    // clip name checks that the source plays and what it plays.
    std::string PlayingClip(Src s) {
        engine::AudioSource& src = source(s);
        return src.isPlaying() && src.clip ? src.clip->name() : "";
    }
    float Mixer(const char* name) {
        // The start value lies outside the -80 to 0 range the tests expect, so a parameter that
        // could not be read does not pass for a real level.
        float db = 1.0f;
        EXPECT_TRUE(manager->_audioMixer->GetFloat(name, db)) << name;
        return db;
    }
    int DifferentSoundLines() const {
        int n = 0;
        // Searching backwards from position 0 can match only at the very start, so this counts
        // lines that begin with the prefix and skips those that merely contain it.
        for (const auto& e : log.entries) n += e.text.rfind("違う音", 0) == 0 ? 1 : 0;
        return n;
    }

    engine::Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, TheRigHasFourNamedSourcesEachOnItsMixerGroup) {
    ASSERT_EQ(manager->_audioSourceList.size(), 4u);
    const char* names[] = {"BGM1", "BGM2", "SE1", "SE2"};
    // The index doubles as the Source value, so the order of the list is part of the contract. A
    // parameter is the source's name plus "Vol": BGM2 is driven by BGM2Vol.
    for (size_t i = 0; i < 4; ++i) {
        engine::AudioSource& s = *manager->_audioSourceList[i];
        EXPECT_EQ(s.name(), names[i]);
        EXPECT_EQ(s.transform()->parent(), manager->transform());
        ASSERT_NE(s.outputAudioMixerGroup, nullptr);
        EXPECT_EQ(s.outputAudioMixerGroup->volumeParameter(), std::string(names[i]) + "Vol");
    }
    EXPECT_EQ(manager->gameObject()->name(), "AudioManager");
    EXPECT_EQ(manager->_AISO->seClips.size(), 16u);
}

TEST_F(AudioManagerTest, AfterItsFirstActiveStepEverySourceIsSilentAndTheDesignerVolumesAreKept) {
    // No Step has run yet. The designer volumes must be remembered before the sources are
    // silenced, since later plays and fades rise to these numbers and not to the current 0.
    EXPECT_EQ(manager->defValumeList(), (std::vector<float>{0.6f, 0.6f, 1.0f, 1.0f}));
    for (Src s : {Src::BGM1, Src::BGM2, Src::SE1, Src::SE2}) EXPECT_FLOAT_EQ(source(s).volume(), 0.0f);
    EXPECT_FALSE(Quenhollow::ApplicationEntryPoint::InitializedList().at(InitItem::AudioManager));
}

TEST_F(AudioManagerTest, ItsStartSetsTheMixerPlaysTheMainTrackAndRaisesItsFlag) {
    Step();
    EXPECT_EQ(PlayingClip(Src::BGM1), "Main");
    EXPECT_FLOAT_EQ(source(Src::BGM1).volume(), 0.6f);
    EXPECT_FLOAT_EQ(source(Src::SE1).volume(), 0.0f);  // up only when something plays on it
    EXPECT_TRUE(Traced("play Main on BGM1"));
    EXPECT_TRUE(Traced("mixer BGM1Vol=0.00"));
    EXPECT_TRUE(Quenhollow::ApplicationEntryPoint::InitializedList().at(InitItem::AudioManager));
    StepSeconds(21.0f);  // the music loops
    EXPECT_EQ(PlayingClip(Src::BGM1), "Main");
}

TEST_F(AudioManagerTest, VolumeStepsBecomeMixerDecibels) {
    struct Row {
        int step;
        float db;
    };
    // Inside the range the level is 20 * log10(step / 10): step 5 gives 20 * log10(0.5) = -6.02
    // and step 1 gives -20. Step 0 has no logarithm and takes the floor of -80; steps below 0
    // share that floor, and steps above 10 stay at 0 dB.
    const Row rows[] = {{10, 0.0f},    {9, -0.92f},   {8, -1.94f},   {7, -3.10f},  {6, -4.44f},  {5, -6.02f},
                        {4, -7.96f},   {3, -10.46f},  {2, -13.98f},  {1, -20.0f},  {0, -80.0f},  {-1, -80.0f},
                        {-100, -80.0f}, {11, 0.0f},   {15, 0.0f}};
    auto& config = Quenhollow::UserDataManager::configUser();
    for (const Row& row : rows) {
        config.BGMVolume = row.step;
        // The effects step leaves the range too: a music step of -100 makes it 110, and 15 makes
        // it -5. The range check on the effects level below therefore covers both ends.
        config.SeVolume = 10 - row.step;  // the two steps are independent
        manager->SetVolToAudioMixer();
        EXPECT_NEAR(Mixer("BGM1Vol"), row.db, 0.005f) << "step " << row.step;
        EXPECT_EQ(Mixer("BGM2Vol"), Mixer("BGM1Vol"));
        EXPECT_EQ(Mixer("SE2Vol"), Mixer("SE1Vol"));
        const float effects = Mixer("SE1Vol");
        EXPECT_TRUE(effects >= -80.0f && effects <= 0.0f) << "effects at step " << 10 - row.step;
    }
}

TEST_F(AudioManagerTest, TheMixerIsSetInParameterOrder) {
    trace.clear();
    Quenhollow::UserDataManager::configUser().BGMVolume = 5;
    Quenhollow::UserDataManager::configUser().SeVolume = 1;
    manager->SetVolToAudioMixer();
    // Comparing the whole list fixes the order and also proves that one call writes each parameter
    // once.
    EXPECT_EQ(trace, (std::vector<std::string>{"mixer BGM1Vol=-6.02", "mixer BGM2Vol=-6.02", "mixer SE1Vol=-20.00",
                                               "mixer SE2Vol=-20.00"}));
}

// One row describes two PlaySE calls in a row and what SE1 shows after the second. A row where
// nothing restarts expects an empty trace and an unchanged play position.
struct PlaySECase {
    const char* name;
    SE first;  // already playing, started with immediateFlg true
    SE second;
    bool immediateFlg;
    const char* clipOnSE1;  // afterwards
    bool restarted;         // the second call started a play
    int differentLines;
};

class PlaySETest : public AudioManagerTest, public ::testing::WithParamInterface<PlaySECase> {};

TEST_P(PlaySETest, SameEffectOtherEffectOrIdle) {
    const PlaySECase& c = GetParam();
    Step();
    manager->PlaySE(c.first, 0.0f, true);
    // A few steps move the play position off 0. Without that, a restarted clip and an untouched
    // one would both read 0, which is why the assertion below stops the test if nothing has
    // advanced.
    Step(3);
    const int64_t before = source(Src::SE1).timeSamples();
    ASSERT_GT(before, 0);
    trace.clear();
    manager->PlaySE(c.second, 0.0f, c.immediateFlg);
    EXPECT_EQ(PlayingClip(Src::SE1), c.clipOnSE1);
    EXPECT_EQ(source(Src::SE1).timeSamples(), c.restarted ? 0 : before);
    EXPECT_EQ(!trace.empty(), c.restarted);
    EXPECT_EQ(DifferentSoundLines(), c.differentLines);
    // Holds for the untouched case as well: ignoring the second call must leave the volume up.
    EXPECT_FLOAT_EQ(source(Src::SE1).volume(), 1.0f);
}

// The flag matters only when the same effect is asked for again. A different effect on the same
// source cuts the old one off with either value, as the last two rows show. The case name becomes
// part of the test's name, so it may hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaySETest,
    ::testing::Values(PlaySECase{"SameEffectRestartsWhenImmediate", SE::ItemOpen, SE::ItemOpen, true, "ItemOpen", true, 0},
                      PlaySECase{"SameEffectIsLeftAloneOtherwise", SE::MapOpen, SE::MapOpen, false, "MapOpen", false, 0},
                      PlaySECase{"OtherEffectIsCutOff", SE::ItemClose, SE::NG, true, "NG", true, 1},
                      PlaySECase{"OtherEffectIsCutOffEvenWhenNotImmediate", SE::Warp, SE::MapOpen, false, "MapOpen",
                                 true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, CuttingOffAnEffectLogsTheClipThatPlayed) {
    Step();
    manager->PlaySE(SE::ItemClose, 0.0f, true);
    trace.clear();
    manager->PlaySE(SE::NG, 0.0f, true);
    // The line names the clip being cut off, ItemClose, and not the new one, so it has to be
    // written before the source gets its next clip.
    EXPECT_TRUE(log.Contains("違う音ItemClose (AudioClip)"));
    EXPECT_EQ(trace, (std::vector<std::string>{"stop SE1", "play NG on SE1"}));
}

TEST_F(AudioManagerTest, AnIdleSourceSimplyPlays) {
    Step();
    trace.clear();
    manager->PlaySE(SE::Warp, 0.0f, true);
    // No "stop SE1" comes first: a stop is traced only when something was playing.
    EXPECT_EQ(trace, (std::vector<std::string>{"play Warp on SE1"}));
    EXPECT_FLOAT_EQ(source(Src::SE1).volume(), 1.0f);
    EXPECT_EQ(DifferentSoundLines(), 0);
}

TEST_F(AudioManagerTest, TheHoverSoundHasItsOwnSource) {
    Step();
    manager->PlaySE(SE::ItemOpen, 0.0f, true);
    manager->PlaySE(SE::MouseHover, 0.0f, true);
    EXPECT_EQ(PlayingClip(Src::SE2), "MouseHover");
    EXPECT_EQ(PlayingClip(Src::SE1), "ItemOpen");
    EXPECT_TRUE(manager->PlaySEWhatChk(SE::MouseHover));
    EXPECT_TRUE(manager->PlaySEWhatChk(SE::ItemOpen));
    // Warp belongs to SE1, which is busy with ItemOpen. The check therefore has to compare the
    // clip and not just ask whether the source is playing.
    EXPECT_FALSE(manager->PlaySEWhatChk(SE::Warp));
    EXPECT_EQ(DifferentSoundLines(), 0);
}

TEST_F(AudioManagerTest, AnEffectEndsByItself) {
    Step();
    manager->PlaySE(SE::Warp, 0.0f, true);
    // The extra 0.05 s carries the clock past the end of the clip, so the result does not hang on
    // how the last frame rounds.
    StepSeconds(manager->_AISO->seClips[static_cast<size_t>(SE::Warp)]->length() + 0.05f);
    EXPECT_FALSE(source(Src::SE1).isPlaying());
    EXPECT_FALSE(manager->PlaySEWhatChk(SE::Warp));
}

TEST_F(AudioManagerTest, PlayingTheTrackThatPlaysChangesNothing) {
    Step(10);
    // A volume that differs from the designer's 0.6 makes a silent reset visible: had PlayBGM
    // restarted or raised the track, either the position or the 0.1 would change.
    source(Src::BGM1).SetVolume(0.1f);  // as after a fade-out
    const int64_t position = source(Src::BGM1).timeSamples();
    trace.clear();
    manager->PlayBGM(AudioInfo::BGMList::Main, 0.0f);
    EXPECT_EQ(source(Src::BGM1).timeSamples(), position);
    EXPECT_FLOAT_EQ(source(Src::BGM1).volume(), 0.1f);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(manager->PlayBGMWhatChk(AudioInfo::BGMList::Main));
}

TEST_F(AudioManagerTest, TheSubTrackHasNoSourceAndFailsWithoutStoppingTheMusic) {
    Step();
    // Sub has a clip but no entry in the source table, and the failed lookup surfaces as
    // std::out_of_range. It must happen before any source is touched, or the main track would
    // already be cut.
    EXPECT_THROW(manager->PlayBGM(AudioInfo::BGMList::Sub, 0.0f), std::out_of_range);
    EXPECT_THROW(manager->PlayBGMWhatChk(AudioInfo::BGMList::Sub), std::out_of_range);
    EXPECT_EQ(PlayingClip(Src::BGM1), "Main");
}

TEST_F(AudioManagerTest, StoppingMusicSilencesItButStoppingEffectsKeepsTheirVolume) {
    Step();
    source(Src::BGM2).SetVolume(0.4f);
    manager->StopBGM(Src::BGM2);  // idle: untouched
    EXPECT_FLOAT_EQ(source(Src::BGM2).volume(), 0.4f);

    // A stopped music source drops to 0 and needs a play or a fade-in to be heard again, whereas
    // StopSE below leaves the effect source at 1.
    manager->StopBGM(Src::BGM1);
    EXPECT_FALSE(source(Src::BGM1).isPlaying());
    EXPECT_FLOAT_EQ(source(Src::BGM1).volume(), 0.0f);
    EXPECT_TRUE(Traced("stop BGM1"));

    manager->PlaySE(SE::ItemOpen, 0.0f, true);
    manager->StopSE(Src::SE1);
    EXPECT_FALSE(source(Src::SE1).isPlaying());
    EXPECT_FLOAT_EQ(source(Src::SE1).volume(), 1.0f);

    manager->PlaySE(SE::MouseHover, 0.0f, true);
    manager->StopBGM(Src::SE2);  // works on any source
    EXPECT_FLOAT_EQ(source(Src::SE2).volume(), 0.0f);
}

TEST_F(AudioManagerTest, AllAudioStopStopsEverySource) {
    Step();
    manager->PlaySE(SE::ItemOpen, 0.0f, true);
    manager->PlaySE(SE::MouseHover, 0.0f, true);
    trace.clear();
    manager->AllAudioStop();
    // BGM2 is missing because it was idle; the others stop in the order of the source list. SE1
    // keeps its volume of 1, so effects are stopped here without being silenced.
    EXPECT_EQ(trace, (std::vector<std::string>{"stop BGM1", "stop SE1", "stop SE2"}));
    EXPECT_TRUE(engine::AudioSource::PlayingSources().empty());
    EXPECT_FLOAT_EQ(source(Src::SE1).volume(), 1.0f);
}

TEST_F(AudioManagerTest, AFadeOutKeepsTheMusicPlayingSilentlyAndAFadeInBringsBackTheDesignerVolume) {
    Step();
    manager->BGM1FadeOut(2.0f);
    StepSeconds(1.0f);
    const float halfway = source(Src::BGM1).volume();
    EXPECT_GT(halfway, 0.0f);
    // Half of the designer volume of 0.6 is 0.3, so a linear fade would sit at that mark after one
    // of its two seconds.
    EXPECT_LT(halfway, 0.3f);  // the default ease is past half its way at half the time
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(source(Src::BGM1).volume(), 0.0f);
    EXPECT_EQ(PlayingClip(Src::BGM1), "Main");

    // The same track again changes nothing: the music stays silent.
    manager->PlayBGM(AudioInfo::BGMList::Main, 0.0f);
    // Gives a fade wrongly started by the PlayBGM call a frame in which to show itself.
    Step();
    EXPECT_FLOAT_EQ(source(Src::BGM1).volume(), 0.0f);

    manager->BGM1FadeIn(2.0f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(source(Src::BGM1).volume(), 0.6f);
}

TEST_F(AudioManagerTest, APlayWithAFadeInTimeRisesToTheDesignerVolume) {
    Step();
    manager->PlaySE(SE::Open_Exit_Door, 1.0f, true);
    // The volume is already 0 when the call returns, so the effect cannot sound at full level for
    // a frame before the fade takes hold.
    EXPECT_FLOAT_EQ(source(Src::SE1).volume(), 0.0f);
    StepSeconds(0.5f);
    EXPECT_GT(source(Src::SE1).volume(), 0.0f);
    EXPECT_LT(source(Src::SE1).volume(), 1.0f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(source(Src::SE1).volume(), 1.0f);
}

TEST_F(AudioManagerTest, ANewFadeReplacesTheOneRunningOnItsSource) {
    Step();
    manager->BGM1FadeOut(10.0f);
    StepSeconds(1.0f);
    // A fade of 0 seconds applies at once, without a step. The ten seconds that follow outlast the
    // nine left of the old fade, which would have pulled the volume down to 0 if it were still
    // running.
    manager->BGM1FadeIn(0.0f);
    EXPECT_FLOAT_EQ(source(Src::BGM1).volume(), 0.6f);
    StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(source(Src::BGM1).volume(), 0.6f);
}

TEST_F(AudioManagerTest, AFadeOfADestroyedRigStopsQuietly) {
    Step();
    manager->BGM2FadeOut(1.0f);
    manager->BGM1FadeOut(1.0f);
    // Both fades are still under way when their sources go. Stepping 1.5 s passes the planned end
    // of each 1 s fade, so updates and completion alike must cope with the missing target.
    engine::Object::Destroy(manager->gameObject());
    StepSeconds(1.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(AudioManagerTest, AnEffectGivenAsItsNumberPlaysAtOnce) {
    Step();
    manager->PlaySE(SE::Warp, 0.0f, true);
    Step(2);
    // 7 is Warp's place in the effect enum. Warp is already playing, so the position returning to
    // 0 shows that the call restarts the same effect.
    manager->SE1PlayImmidiate(7);
    EXPECT_EQ(PlayingClip(Src::SE1), "Warp");
    EXPECT_EQ(source(Src::SE1).timeSamples(), 0);
}

TEST_F(AudioManagerTest, ASecondAudioManagerInASceneIsNotRemoved) {
    engine::Ref<AudioManager> second;
    // Building another scene replaces the single rig from SetUp. Two steps let both managers wake
    // and start, the point at which a manager that allows just one instance would remove itself.
    BuildScene([&] {
        manager = Quenhollow::content::BuildAudioRig();
        second = Quenhollow::content::BuildAudioRig();
    }, "TwoAudioManagers");
    Step(2);
    EXPECT_TRUE(manager);
    EXPECT_TRUE(second);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(AudioManagerTest, ASceneWithoutOneGivesNoneWithTheErrorLine) {
    BuildScene([] { engine::GameObject::Create("Quiet"); }, "NoAudio");
    // A missing manager is reported through a null result and a log line, not an exception, so
    // callers have to test the result.
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Quenhollow.AudioManager をアタッチしているGameObjectはありません"));
}

}  // namespace
