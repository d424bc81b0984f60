// The clear scene: the vignette fade, the ending text and the restart into a fresh stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessEffectSettings.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Vignette.h"
#include "game/scenes/ClearSceneManager.h"
#include "game/scenes/PostProcessControllerClear.h"
#include "tests/game/play/PlayTestWorld.h"

namespace {

// CountTrace compares whole trace lines, so this must match the engine's line exactly; a part of
// it would count nothing.
constexpr const char* kStageLoaded = "scene loaded Quenhollow_Stage01";

class ClearSceneTest : public qhtest::PlayTestWorld {
protected:
    // The shipped clear scene, after the game's start-up; its start steps have not run yet.
    void LoadClear(int language = 0) {
        WriteSettings(language);
        runtime->Start("Quenhollow_Clear");
        manager = SceneSingleton<ClearSceneManager>::Instance();
        ASSERT_NE(manager, nullptr);
        vignette = manager->ppc->vnt.get();
        ASSERT_NE(vignette, nullptr);
    }
    // Both pointers are borrowed from the loaded clear scene. Once a restart or LoadSceneNow has
    // replaced that scene, a test must not follow them any more.
    ClearSceneManager* manager = nullptr;
    engine::Vignette* vignette = nullptr;
};

TEST_F(ClearSceneTest, TheVignetteStartsFullAndClearsOverTheFadeInTime) {
    LoadClear();
    // Set between the load and the first step, so the 1.0 and the active flag expected below can
    // only come from the scene's own start steps.
    vignette->intensity = 0.3f;  // whatever the profile held
    vignette->active = false;
    Step();
    EXPECT_FLOAT_EQ(vignette->intensity, 1.0f);
    EXPECT_TRUE(vignette->active);
    const float fadeIn = manager->m_GameInfo->clearFadeInTime;
    ASSERT_GT(fadeIn, 0.5f);
    // A linear fade would stand at 0.5 here, so a value below that shows that most of the way is
    // covered early. StepSeconds rounds up to whole frames, so the two halves together cover the
    // full fade.
    StepSeconds(fadeIn / 2);
    EXPECT_GT(vignette->intensity, 0.0f);
    EXPECT_LT(vignette->intensity, 0.5f);  // the default ease lands gently
    StepSeconds(fadeIn / 2);
    EXPECT_FLOAT_EQ(vignette->intensity, 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ClearSceneTest, TheFadeOutJumpsToNoneAndRisesToFullEvenWhenTheEffectWasOff) {
    LoadClear();
    // The extra 0.1 s is 6 frames, which puts the fade-in behind us before the fade-out starts to
    // write the same intensity.
    StepSeconds(manager->m_GameInfo->clearFadeInTime + 0.1f);
    vignette->active = false;
    manager->ppc->GameClearFadeOut();
    // No frame runs between the call and these two checks: the jump to 0 and the switching on must
    // happen inside GameClearFadeOut itself.
    EXPECT_FLOAT_EQ(vignette->intensity, 0.0f);
    EXPECT_TRUE(vignette->active);
    const float fadeOut = manager->m_GameInfo->clearFadeOutTime;
    StepSeconds(fadeOut / 2);
    EXPECT_GT(vignette->intensity, 0.5f);
    EXPECT_LT(vignette->intensity, 1.0f);
    StepSeconds(fadeOut / 2);
    EXPECT_FLOAT_EQ(vignette->intensity, 1.0f);
}

TEST_F(ClearSceneTest, TheEndingTextIsInThePlayersLanguage) {
    LoadClear(1);
    Step();
    EXPECT_TRUE(SceneShows("クリア"));
    EXPECT_TRUE(SceneShows("もう一度遊ぶ"));
    // Catches a scene that shows the English text beside the Japanese one.
    EXPECT_FALSE(SceneShows("Play again"));
}

TEST_F(ClearSceneTest, ARestartHidesTheButtonAtOnceAndLoadsTheStageHalfASecondLaterEvenFromTimeScaleZero) {
    LoadClear();
    Step();
    engine::Time::timeScale = 0.0f;
    manager->AdDisplayProc();
    // Checked before any step, so the time scale and the button must change within the call. If
    // the scale stayed at 0, a wait in scaled time would never end.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(Find("RestartButton"), nullptr);
    // 29 + 1 frames of 1/60 s make exactly the half second; the load must come with the 30th
    // frame, neither earlier nor later.
    Step(29);
    EXPECT_EQ(CountTrace(kStageLoaded), 0);
    Step(1);
    EXPECT_EQ(CountTrace(kStageLoaded), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Quenhollow_Stage01");
}

TEST_F(ClearSceneTest, ARestartLoadsTheStageOnceHoweverOftenItIsAskedFor) {
    LoadClear();
    Step();
    manager->AdDisplayProc();
    Step(10);
    // The first request is due at frame 30, and waits begun here at frame 10 would end at frame
    // 40. Stepping on to frame 70 would show a second load from either call.
    manager->NextSceneLoad();
    manager->AdDisplayProc();
    Step(60);
    EXPECT_EQ(CountTrace(kStageLoaded), 1);
}

TEST_F(ClearSceneTest, ARestartLoadsNothingWhenTheClearSceneIsReplacedFirst) {
    LoadClear();
    Step();
    manager->NextSceneLoad();
    // The title replaces the clear scene 10 frames into the 30-frame wait; the 60 frames after it
    // run well past the moment the stage would have loaded.
    Step(10);
    LoadSceneNow("Quenhollow_Title");
    Step(60);
    EXPECT_EQ(CountTrace(kStageLoaded), 0);
}

// A clear scene put together by hand, with one piece missing.
class BrokenClearSceneTest : public qhtest::TestWorld {
protected:
    // Builds the scene and runs one frame, so the start steps are done on return. The builder
    // captures locals by reference, which holds because BuildScene runs it before returning; the
    // scene must not be loaded again by name later. The result is null when `first` is empty or is
    // no vignette.
    engine::Vignette* Build(bool withGameInfo, std::shared_ptr<engine::PostProcessEffectSettings> first) {
        engine::Vignette* vignette = nullptr;
        BuildScene([&] {
            engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->isMain = true;
            engine::GameObject* go = engine::GameObject::Create("Volume");
            auto* volume = go->AddComponent<engine::PostProcessVolume>();
            volume->profile = std::make_shared<engine::PostProcessProfile>();
            if (first) volume->profile->settings.push_back(first);
            auto* manager = engine::GameObject::Create("Manager")->AddComponent<ClearSceneManager>();
            if (withGameInfo) {
                manager->m_GameInfo = std::make_shared<GameInfo>();
                manager->m_GameInfo->clearFadeInTime = 1.0f;
            }
            manager->ppc = go->AddComponent<PostProcessControllerClear>();
            vignette = dynamic_cast<engine::Vignette*>(first.get());
        });
        Step();
        return vignette;
    }
    // Exceptions count too, so a start that throws cannot pass for one that reports its error
    // once.
    int Errors() const { return log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception); }
};

TEST_F(BrokenClearSceneTest, WithoutAGameInfoTheStartSaysSoOnceAndTheScreenIsNotLeftDark) {
    auto vignette = std::make_shared<engine::Vignette>();
    // Begins fully dark, so the 0 expected after the single frame in Build proves that the start
    // clears the screen rather than leaving it alone.
    vignette->intensity = 1.0f;
    Build(false, vignette);
    EXPECT_EQ(Errors(), 1);
    EXPECT_FLOAT_EQ(vignette->intensity, 0.0f);
}

TEST_F(BrokenClearSceneTest, AProfileWithoutAVignetteFirstIsAnErrorAtTheStart) {
    Build(true, nullptr);
    EXPECT_EQ(Errors(), 1);
    // Emptied so that the second broken profile, one whose first effect is not a vignette, is
    // counted from zero.
    log.entries.clear();
    Build(true, std::make_shared<engine::PostProcessEffectSettings>());
    EXPECT_EQ(Errors(), 1);
    // Two seconds, twice the fade-in time set in Build: the error must not come back frame after
    // frame.
    Step(120);
    EXPECT_EQ(Errors(), 1);
}

}  // namespace
